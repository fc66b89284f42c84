#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"

namespace engine {
class Image;
}

// A glint that sweeps across a button or a panel again and again: it fades in and out while it
// slides from one side to the other, then rests for a while.
class UIFlashFX : public engine::Component {
public:
    static constexpr const char* kFlashChildName = "UIFlashFX";
    static constexpr float kPeakAlpha = 0.8f;

    float Duration = 1.0f;  // seconds of one sweep
    float Interval = 2.0f;  // seconds of rest between sweeps
    engine::Ref<engine::Image> mFlashFX;
    glm::vec2 mFXInitPos{0.0f};

    void OnEnable() override;

private:
    engine::Sequence Flash();
};
