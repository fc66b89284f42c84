/*
 * Declares the survival run's selection screen, which fills in the hooks its base leaves open:
 * choosing a slot, clicks on owned and locked tiles, going back, and the slot on trial.
 */
#pragma once

#include "game/menus/FighterSelectView.h"

class FighterWidget;

// The fighter selection of a survival run: the player's fighter alone.
class ArcadeView : public FighterSelectView {
public:
    static inline engine::Ref<ArcadeView> arcadeView;

    engine::Ref<FighterWidget> charImage;
    int TRIAL = 0;

    static void Makecontrol(ArcadeView* view);

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    void OnChooseFighter(int chooseIndex) override;
    void OnFight();
    void OnBack() override;

protected:
    void OnOwnedTile(int slot) override;
    void OnLockedTile(int slot) override;
    // Returned by reference, so the base's SetTry writes straight into TRIAL.
    int& TrialSlot() override { return TRIAL; }
};
