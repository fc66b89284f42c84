#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace engine

// The level map: 36 level buttons over four chapter pages that slide under one scroll bar, the
// opponent panel a level button opens, and the marks of every button (closed, open, the level
// being played, its stars). It shows progress and never writes it: the battle's rules open
// levels and earn stars.
class StoryList : public engine::Component {
public:
    // A level button's children by index.
    static constexpr int kCurrentMarkChild = 0;
    static constexpr int kClosedChild = 1;
    static constexpr int kOpenChild = 2;
    static constexpr std::array<int, 3> kStarChildren{7, 8, 9};
    static constexpr int kStoryMapIndex = 1;  // battle-map row every story fight is played on

    engine::Ref<engine::GameObject> DialogEnemy;   // the pre-fight panel
    engine::Ref<engine::Image> P1Image;            // the opponent's portrait
    engine::Ref<engine::Text> NameEnemy;
    std::vector<engine::Ref<engine::GameObject>> ListLevel;  // the 36 level buttons, in level order
    std::vector<int> indexList;                    // opponent slot per level
    std::vector<int> idenemy;                      // opponent AI row per level
    engine::Ref<engine::Text> HP;
    engine::Ref<engine::Text> KI;
    engine::Ref<engine::Scrollbar> scrollbar;
    // The strip of chapter pages the scroll bar slides, and how far it travels from value 0 to 1
    // (canvas units).
    engine::Ref<engine::RectTransform> mapContent;
    float mapTravel = 0.0f;

    // Level button num: opens the opponent panel for that level and makes it the current one.
    void ChooseStoryLevel(int num);
    // Closes the opponent panel, returning any armed booster to its stock.
    void CloseDialog();
    // Redraws every level button's marks from the stored progress.
    void CheckLevelCompile();
    // Places the chapter strip where the scroll bar says.
    void MoveMap();
    // Fills the level table.
    void SETUP_LEVEL();
    void SETUP_IDENEMY();
    // Scrolls so that the chapter of this level is in view.
    void ScrollToChapterOf(int level);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowOpponent(int slot);
};
