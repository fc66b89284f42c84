#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/data/GameDifficult.h"
#include "game/data/GameMode.h"
#include "game/ui/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The mode selection: one of the four modes and a difficulty, the mode's name, rules and reward
// from the game-mode table, and GO, which hands over to the story or to a fighter selection.
class SelectModeView : public View {
public:
    static constexpr engine::Color sSelectedColor{241.0f / 255.0f, 1.0f, 0.0f, 1.0f};

    // Opens the story screen and refreshes it. Empty: the scene "LevelStory" is loaded when it is
    // registered, else the player is told it is coming soon. The story screens install theirs.
    static inline std::function<void()> openStory;

    engine::Ref<engine::Text> LBL_ZENIE;
    engine::Ref<engine::Text> txt_bar;
    engine::Ref<engine::Text> LBL_MODE_NAME;
    engine::Ref<engine::Text> LBL_REWARD;
    engine::Ref<engine::Text> LBL_DIFFICULT;
    engine::Ref<engine::Text> LBL_RULE;
    engine::Ref<engine::GameObject> BTN_DIFFICULT;
    std::vector<engine::Ref<engine::Button>> BTN_MODES;
    std::vector<engine::Ref<engine::GameObject>> Selectmode;
    GameMode currentGameMode = GameMode::VERSUS;
    GameDifficult currentDifficult = GameDifficult::EASY;

    // The difficulty's name ("EASY").
    static std::string DifficultName(GameDifficult difficult);
    // The reward text a mode shows at a difficulty ("25", "???", "0").
    static std::string RewardText(GameMode mode, GameDifficult difficult);

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;

    void OnSelectMode(int mode);
    void OnDifficultChange();
    void OnGo();
    void OnBack();
    void ShowMode();
};
