#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// The full-screen loading screen in front of the main scene: fades in, loads the scene with a
// percentage and a fill bar, and fades out when the scene's first view is up.
class LoadMainMenu : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;  // game time
    static constexpr const char* kPercentFormat = "{0}%";

    engine::Ref<engine::CanvasGroup> canv;
    engine::Ref<engine::Text> progressTx;
    engine::Ref<engine::Image> LoadingImage;

    // Shows the screen, then loads the scene with that build number.
    void ShowBackground(int _insceneIndex);
    // Fades the screen out and deactivates it.
    void HideBackground();
    // Loads the scene asynchronously, showing the percentage each frame until it reaches 100.
    engine::Sequence LoadScene(int _index);

    // The percentage shown last.
    int shownPercentage() const { return shownPercentage_; }

private:
    void ShowPercentage(int percentage);

    int shownPercentage_ = 0;
};
