#pragma once

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// How far the player is toward the advert-count rewards: "n/30" and a bar.
class AchievementDialog : public BaseDialog {
public:
    static constexpr int kGoal = 30;  // adverts

    engine::Ref<engine::Text> CurrentAdsWatched;
    engine::Ref<engine::Image> ProgressBar;

    void Setup(const DialogParams* dialogParams) override;
    // The back key closes the dialog when it is on top.
    void OnBack();
};
