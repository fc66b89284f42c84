#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The seven-day login ladder: the days reached, a tick on each claimed one, the day-6 fighter's
// portrait and one claim button that pays the next unclaimed day.
class DialyRewardDialog : public BaseDialog {
public:
    // Asked on close so the menu can refresh its login badge; the menu's content installs it.
    static inline std::function<void()> onClosed;

    std::vector<engine::Ref<engine::GameObject>> GetGiftDAY;  // the seven day objects
    std::vector<engine::Ref<engine::GameObject>> GetV;        // their claimed ticks
    engine::Ref<engine::Image> P1Image;
    engine::Ref<engine::Text> P1Name;
    engine::Ref<engine::Button> BtnClaim;
    int indexList = -1;
    int indexRewardNow = -1;
    int CharacterReward = -1;

    void OnEnable() override;
    void Setup(const DialogParams* dialogParams) override;
    // The back key closes the dialog when it is on top.
    // The claim button.
    void GetRewardCoin();
    // Shows the ladder as the preferences hold it.
    void ResetReward();
    void OnClose();
};
