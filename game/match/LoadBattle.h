#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AsyncOperation;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// The battle's loading overlay of the global interface: it fades in before the battle scene
// loads and the battle's opening fades it out again.
class LoadBattle : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;

    engine::Ref<engine::CanvasGroup> canv;
    engine::Ref<engine::Text> progressTx;
    engine::Ref<engine::Image> LoadingImage;

    // The overlay of the global interface, or null when none is built (never creates one).
    static LoadBattle* Current();

    // Fades in, then starts loading the battle scene and runs callback.
    void EnterBattle(std::function<void()> callback);
    // Fades out, then hides the overlay.
    void HideLoadBattle();

private:
    engine::Sequence PollLoad(std::shared_ptr<engine::AsyncOperation> load);
};
