#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "game/data/GameMode.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine
class CharacterItem;

// What the fighter-selection screens share: the roster grid of tiles, their lock, route and
// trial markers, the zeni balance with its count-down after a purchase, and the hand-over to the
// unlock dialog and the booster dialog.
class FighterSelectView : public View {
public:
    static constexpr int kRouletteSlots = 37;  // the roulette draws slots 0 ... 36
    static constexpr int kCoinStep = 20;       // zeni per step of the count-down
    static constexpr float kCoinStepSeconds = 0.02f;
    static constexpr float kTileScale = 1.1f;

    // Hooks of the economy's dialogs (each may be empty): the unlock dialog was shown for a
    // locked fighter and takes the mode it serves; the unlock dialog's trial button is shown again;
    // the booster dialog was shown and resets its boosters.
    static inline std::function<void(GameMode)> unlockDialogShown;
    static inline std::function<void()> showUnlockTrialButton;
    static inline std::function<void()> resetBoosters;

    engine::Ref<engine::Text> LBL_ZENIE;
    engine::Ref<engine::Text> txt_bar;
    engine::Ref<engine::Text> namePlayer;
    engine::Ref<engine::RectTransform> fighterListContent;
    const engine::Prefab* characterItem = nullptr;
    std::vector<engine::Ref<CharacterItem>> fighterList;
    int currentIndex = 0;
    bool choose = true;
    int temptry = 0;
    int tempindex = 0;
    bool bltry = false;
    int temp_coin = 0;

    // The grid the tiles are laid out in (editor content).
    int gridColumns = 9;
    float tileSize = 100.0f;  // canvas units, before the tile scale
    float tileGap = 14.0f;    // canvas units

    void InitFighterList();
    void CheckUnlockData();
    virtual void OnChooseFighter(int chooseIndex) = 0;
    void checkhideitem(int num);
    // Lets the fighter the unlock dialog offered on trial be chosen, and chooses it.
    void SetTry();
    void update_coin(int findex);
    // A fighter was unlocked from the unlock dialog: it becomes the chosen one.
    void updatecharacter(int num);
    engine::Sequence AnimationXCoin(int num1);
    virtual void OnBack() = 0;

    // The tile of a slot, or nullptr.
    CharacterItem* Tile(int slot) const;

protected:
    virtual void OnOwnedTile(int slot) = 0;
    virtual void OnLockedTile(int slot) = 0;
    // The slot on trial on this screen (0: none).
    virtual int& TrialSlot() = 0;
    // Before a fighter is chosen for the player from outside the roster: a screen that draws
    // fighters at random stops drawing.
    virtual void StopRoulette() {}
    // Asks for the unlock of a locked fighter: the unlock dialog, or the coming-soon message.
    void AskUnlock(int slot, GameMode mode);
    // Confirms the match: straight in for training, else through the booster dialog (straight in
    // while that dialog is not built). True when the match started at once.
    static bool StartMatch();
    // Moves the highlight to the slot's tile.
    void Highlight(int slot);
    void ShowBalance(int zeni);
    void SetTrialFlag(int slot);
    void TrialHideFirstTiles();

    engine::SequenceHandle coins_;
};
