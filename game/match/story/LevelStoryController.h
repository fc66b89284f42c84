#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class StoryFighterTile;

// The story's fighter list: one tile per playable fighter, owned ones selectable, the chosen
// one's portrait, name and base stats, how many fighters are owned, and the zeni balance.
class LevelStoryController : public engine::Component {
public:
    static constexpr float kTileScale = 1.1f;

    engine::Ref<engine::Transform> fighterListContent;  // parent of the tiles
    engine::Prefab characterItem;                        // one tile
    std::vector<engine::Ref<StoryFighterTile>> fighterList;
    int currentIndex = 0;  // slot whose tile is highlighted
    engine::Ref<engine::Text> CountCharacter;
    engine::Ref<engine::Text> Name_Ct;
    engine::Ref<engine::Text> HP;
    engine::Ref<engine::Text> KI;
    int CTUnlock = 0;  // owned fighters among the tiles
    int count_Ct = 0;  // records in the fighter table
    engine::Ref<engine::Image> P1Image;
    engine::Ref<engine::Text> zenie;

    // Builds the tiles, once.
    void InitFighterList();
    // Redraws the owned and locked looks, the click handlers and the owned count.
    void CheckUnlockData();
    // Selects the fighter of this slot for the story fights.
    void OnChooseFighter(int chooseIndex);
    // The roster slot a tile position shows.
    int SlotOfTile(int tile) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowStats(int slot);
    StoryFighterTile* TileOfSlot(int slot) const;

    std::vector<int> tileSlots_;
    bool built_ = false;
};
