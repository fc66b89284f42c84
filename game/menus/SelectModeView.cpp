/*
 * Lets the player pick a game mode and a difficulty and passes the pair on to the match rules. The
 * picks live in currentGameMode and currentDifficult; the handlers change one of them and call
 * ShowMode, which redraws the labels and markers from both. GameManager learns of the choice only
 * in OnGo, which copies both values before it opens the story or a fighter selection. A new
 * difficulty is also written to the save data at once, while the mode is kept only in this view.
 */
#include "game/menus/SelectModeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/SceneIndex.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/TableKey.h"
#include "game/match/GameManager.h"
#include "game/menus/ArcadeView.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/VersusView.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

// The switch covers the four named values; the return after it catches a number cast to
// GameDifficult that matches none of them.
std::string SelectModeView::DifficultName(GameDifficult difficult) {
    switch (difficult) {
        case GameDifficult::EASY: return "EASY";
        case GameDifficult::MEDIUM: return "MEDIUM";
        case GameDifficult::HARD: return "HARD";
        case GameDifficult::HELL: return "HELL";
    }
    return "EASY";
}

std::string SelectModeView::RewardText(GameMode mode, GameDifficult difficult) {
    switch (mode) {
        case GameMode::VERSUS:
            // The reward grows linearly with the difficulty's numeric value, so reordering the
            // enum would change the rewards shown.
            return std::to_string(GameManager::kVersusBaseReward +
                                  GameManager::kVersusRewardStep * static_cast<int>(difficult));
        case GameMode::TRANING: return "0";
        default: return "???";
    }
}

void SelectModeView::Setup(const ViewParams* /*viewParams*/) {
    Write(LBL_ZENIE, std::to_string(DataManager::I()->zeni()));
    Write(txt_bar, "SELECT MODE");
    // Only the difficulty is restored from the save; currentGameMode keeps the value it already
    // had.
    currentDifficult = DataManager::I()->saveData.gameDifficult();
    ShowMode();
}

void SelectModeView::WalkedIn() { MenuLinks::LowerCurtain(); }

void SelectModeView::OnSelectMode(int mode) {
    AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_MODE);
    // The number becomes a GameMode by a plain cast, so anything outside the enum is dropped here
    // and the old choice stays on screen.
    if (mode < 0 || mode > static_cast<int>(GameMode::TRANING)) return;
    currentGameMode = static_cast<GameMode>(mode);
    ShowMode();
}

void SelectModeView::OnDifficultChange() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
    // Steps to the next difficulty and wraps after the last: with a count of 4, value 3 gives (3 +
    // 1) % 4 = 0.
    currentDifficult = static_cast<GameDifficult>((static_cast<int>(currentDifficult) + 1) % kGameDifficultCount);
    DataManager* data = DataManager::I();
    data->saveData.SetGameDifficult(currentDifficult);
    data->SaveGameData();
    ShowMode();
}

void SelectModeView::ShowMode() {
    // The table holds one row per pair, four modes to each difficulty: mode 2 at difficulty 1 is
    // row 2 + 4 * 1 = 6. A fifth mode would collide, since mode 4 at difficulty 0 and mode 0 at
    // difficulty 1 both give 4.
    const int key = static_cast<int>(currentGameMode) + 4 * static_cast<int>(currentDifficult);
    const auto& table = ConfigDataManager::configGameMode;
    // A missing table or row leaves record null, and the view then shows a bare "MODE" and an
    // empty rule.
    const ConfigGameModeRecord* record = table ? table->GetRecord(TableKey(key)) : nullptr;
    Write(LBL_MODE_NAME, record ? record->name + " MODE" : std::string("MODE"));
    Write(LBL_RULE, record ? record->rule : std::string());
    Write(LBL_DIFFICULT, "DIFFICULTY: " + DifficultName(currentDifficult));
    Write(LBL_REWARD, RewardText(currentGameMode, currentDifficult));
    // Replaces the name written from the table above, so it has to stay after that write.
    if (currentGameMode == GameMode::ARCADE) Write(LBL_MODE_NAME, "STORY MODE");
    // The story offers no difficulty button, yet OnGo still passes on the difficulty chosen
    // earlier.
    Show(BTN_DIFFICULT, currentGameMode != GameMode::ARCADE);
    // Markers are switched off before one is lit, so that the previous choice does not stay
    // marked.
    for (size_t i = 0; i < BTN_MODES.size() && i < Selectmode.size(); ++i) {
        Show(Selectmode[i], false);
    }
    const size_t shown = static_cast<size_t>(currentGameMode);
    if (shown < Selectmode.size()) {
        Show(Selectmode[shown], true);
    }
}

void SelectModeView::OnGo() {
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    GameManager* rules = GameManager::I();
    rules->gameMode = currentGameMode;
    rules->gameDifficult = currentDifficult;
    switch (currentGameMode) {
        case GameMode::ARCADE: {
            // An installed openStory wins over the registered scene. The story key is set to 1
            // only on the two paths that really open the story; with neither available the player
            // stays on this view and gets a message.
            if (openStory) {
                ViewManager::SwitchView(ViewIndex::EmptyView);
                openStory();
                engine::PlayerPrefs::SetInt(ViewManager::kLevelStoryKey, 1);
            } else if (engine::World::Current()->scenes().HasScene(SceneIndex::kLevelStory)) {
                ViewManager::SwitchView(ViewIndex::EmptyView);
                engine::World::Current()->scenes().LoadScene(SceneIndex::kLevelStory);
                engine::PlayerPrefs::SetInt(ViewManager::kLevelStoryKey, 1);
            } else {
                DialogManager::Show(DialogIndex::MessageDialog,
                                    MessageDialogParams(MenuLinks::ComingSoonText("The story")));
            }
            break;
        }
        case GameMode::SURVIVAL:
            // The callback refreshes the selection for the hero last chosen in the save, and does
            // nothing if the view does not exist.
            MenuLinks::OpenView(ViewIndex::ArcadeView, "Fighter selection", [] {
                if (ArcadeView* view = ArcadeView::arcadeView.Get()) {
                    view->checkhideitem(DataManager::I()->saveData.lastHeroChoose());
                    view->CheckUnlockData();
                }
            });
            break;
        case GameMode::VERSUS:
        case GameMode::TRANING:
            // Versus and training share this selection view, so the gameMode stored in GameManager
            // above is what keeps them apart.
            MenuLinks::OpenView(ViewIndex::VersusView, "Fighter selection", [] {
                if (VersusView* view = VersusView::versusView.Get()) {
                    view->checkhideitem(DataManager::I()->saveData.lastHeroChoose());
                    view->CheckUnlockData();
                }
            });
            break;
    }
}

void SelectModeView::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    MenuLinks::Curtain([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}
