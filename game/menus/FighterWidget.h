#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
}

// The large picture of a chosen fighter on the selection and preparation screens: the fighter's
// full figure ("UI/Intro/<image>", drawn from its skin) on an image that gently breathes. The
// colour tints it; black is the placeholder of a fighter still being drawn at random.
class FighterWidget : public engine::Component {
public:
    static constexpr const char* kIntroFolder = "UI/Intro/";
    static constexpr float kBreathScale = 1.03f;
    static constexpr float kBreathSeconds = 1.2f;

    engine::Ref<engine::Image> figure;

    // Shows the fighter of this roster slot (its skin in the set-up pose); false when the slot is
    // not in the fighter table.
    bool SetFighter(int slot);
    // The slot shown, or -1.
    int slot() const { return slot_; }
    void SetColor(const engine::Color& color);
    engine::Color color() const;
    // True while the placeholder colour (black) is on.
    bool isBlack() const;

    void OnEnable() override;

private:
    int slot_ = -1;
};
