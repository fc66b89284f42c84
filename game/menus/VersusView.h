#pragma once

#include "game/menus/FighterSelectView.h"

namespace engine {
class Button;
}
class FighterWidget;

// The fighter selection of versus and training: the player's fighter first, then the opponent.
// Both sides start as a black "Random" placeholder while a roulette draws an owned fighter.
class VersusView : public FighterSelectView {
public:
    static constexpr int kPlaceholderSlot = 5;
    static constexpr const char* kRandomName = "Random";

    static inline engine::Ref<VersusView> versusView;

    engine::Ref<engine::Text> nameEnemy;
    bool p1Choose = true;
    engine::Ref<FighterWidget> P1Image;
    engine::Ref<FighterWidget> P2Image;
    engine::Ref<engine::GameObject> P1DoneBtn;
    engine::Ref<engine::GameObject> P2DoneBtn;
    engine::Ref<engine::Button> BtnRandom;
    engine::Ref<engine::GameObject> LOCKRANDOM;
    engine::Ref<engine::GameObject> UNLOCKRANDOM;
    int indexNPC = 0;
    bool NPCRandom = false;
    bool chooserandom = true;
    int trial_temp = 0;

    static void Makecontrol(VersusView* view);

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    void ResetData();
    void OnChooseFighter(int chooseIndex) override;
    void RandomNpc();
    engine::Sequence Random01s();
    void OnP1ChooseDone();
    void OnP2ChooseDone();
    void OnBack() override;

protected:
    void OnOwnedTile(int slot) override;
    void OnLockedTile(int slot) override;
    int& TrialSlot() override { return trial_temp; }
    void StopRoulette() override { NPCRandom = false; }

private:
    // The mode-dependent part of the set-up.
    void StartStages();
    void ShowRandomLock(bool locked);
    // Puts the keyboard and controller focus on this fighter's tile: the confirm button it was on
    // has just gone, and the focus would otherwise fall back to the first tile.
    void FocusTile(int slot);
};
