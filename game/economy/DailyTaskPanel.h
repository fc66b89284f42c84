#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The quest panel (dialog Quests): seven one-time quests with their progress, a claim button on
// each complete one and a "claimed" marker once paid.
class DailyTaskPanel : public BaseDialog {
public:
    // The first panel started.
    static inline engine::Ref<DailyTaskPanel> dailyTaskPanel;

    std::vector<engine::Ref<engine::Text>> Quests;           // progress texts
    std::vector<engine::Ref<engine::Button>> btn_Complete;   // claim buttons
    std::vector<engine::Ref<engine::GameObject>> btn_Wait;   // "in progress" markers
    std::vector<engine::Ref<engine::GameObject>> btn_Done;   // "claimed" markers
    engine::Ref<engine::Text> zenie;                         // the balance on the panel
    int temp_coin = 0;

    void Start() override;
    void Setup(const DialogParams* dialogParams) override;
    // The back key closes the dialog when it is on top.
    // The progress texts.
    void updatequests();
    // Claim buttons on complete quests, wait markers on the others.
    void SetQuest();
    // Claimed quests: 5/5 and the done marker.
    void setConpeteQuete();
    void reward_0() { Reward(0); }
    void reward_1() { Reward(1); }
    void reward_2() { Reward(2); }
    void reward_3() { Reward(3); }
    void reward_4() { Reward(4); }
    void reward_5() { Reward(5); }
    void reward_6() { Reward(6); }
    void OnClose();

    // Claims quest k (the claim buttons).
    void Reward(int quest);

private:
    void Refresh();
};
