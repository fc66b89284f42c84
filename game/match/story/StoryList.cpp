/*
 * Draws the level map from the stored progress and prepares the fight for the level that is
 * pressed. A press runs through ChooseStoryLevel, which opens the panel, fills it from the fighter
 * table, stores the level and redraws the marks. The fight's settings leave by two ways: the
 * player, opponent slot and map go into GameManager, while the level number and the AI row go into
 * the preferences. The scroll bar holds the map's position, and MoveMap copies it to the strip.
 */
#include "game/match/story/StoryList.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameConfig.h"
#include "game/match/GameManager.h"
#include "game/match/story/DialogEnemyStory.h"
#include "game/match/story/StoryLevels.h"
#include "game/save/DataManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

namespace {

void ShowChild(engine::GameObject& button, int child, bool shown) {
    if (engine::Transform* t = button.transform().GetChild(child)) t->gameObject().SetActive(shown);
}

}  // namespace

void StoryList::Awake() {
    if (engine::Scrollbar* bar = scrollbar.Get()) {
        // The listener is kept by the bar, so it holds a Ref and tests it; a plain this could be
        // used after the list is gone.
        engine::Ref<StoryList> self(this);
        bar->onValueChanged().AddListener([self](float) {
            if (self) self->MoveMap();
        });
    }
}

void StoryList::Start() {
    SETUP_LEVEL();
    SETUP_IDENEMY();
    if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(StoryLevels::ScrollValue(StoryLevels::NewestLevel()));
    // Places the strip even when there is no scroll bar, in which case MoveMap takes the value as
    // 0.
    MoveMap();
}

void StoryList::OnEnable() {
    Show(DialogEnemy, false);
    CheckLevelCompile();
    // The story fight uses the fighter saved as the last choice, copied to the match rules each
    // time the map is enabled.
    GameManager::I()->player = DataManager::I()->saveData.lastHeroChoose();
}

void StoryList::SETUP_LEVEL() { indexList.assign(StoryLevels::kOpponentSlots.begin(), StoryLevels::kOpponentSlots.end()); }

void StoryList::SETUP_IDENEMY() { idenemy.assign(StoryLevels::kAiLevels.begin(), StoryLevels::kAiLevels.end()); }

void StoryList::MoveMap() {
    engine::RectTransform* strip = mapContent.Get();
    if (!strip) return;
    const float value = scrollbar ? scrollbar->value() : 0.0f;
    // The strip moves left as the value grows: with a travel of 3000, value 1/3 puts it at x =
    // -1000. Its height is kept as it was.
    strip->SetAnchoredPosition({-value * mapTravel, strip->anchoredPosition().y});
}

void StoryList::ScrollToChapterOf(int level) {
    if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(StoryLevels::ScrollValue(level));
}

void StoryList::CheckLevelCompile() {
    const int newest = StoryLevels::NewestLevel();
    const int now = StoryLevels::CurrentLevel();
    // Marks the current level even when it lies above the newest open one, where the loop below
    // does not reach.
    if (now >= 0 && now < static_cast<int>(ListLevel.size())) {
        if (engine::GameObject* b = ListLevel[static_cast<size_t>(now)].Get()) ShowChild(*b, kCurrentMarkChild, true);
    }
    // Both ends are inclusive of the newest level: with newest 3, buttons 0 to 3 are opened.
    // Buttons above it are left as they are, and the size check covers a list shorter than the
    // progress.
    for (int i = 0; i <= newest && i < static_cast<int>(ListLevel.size()); ++i) {
        engine::GameObject* button = ListLevel[static_cast<size_t>(i)].Get();
        if (!button) continue;
        // Setting the mark to false on the other open levels is what removes it from the level
        // chosen before.
        ShowChild(*button, kCurrentMarkChild, i == now);
        ShowChild(*button, kClosedChild, false);
        ShowChild(*button, kOpenChild, true);
        if (engine::Button* press = button->GetComponent<engine::Button>()) press->SetInteractable(true);
        // The stars fill from the first slot, in the order booster, health, time.
        size_t slot = 0;
        for (const char* kind : {StoryLevels::kNoBoosterStar, StoryLevels::kHealthStar, StoryLevels::kQuickStar}) {
            // The slot advances only on an earned star. With health and time earned but not
            // booster, children 7 and 8 light up and 9 is left alone. Three kinds for three slots
            // keep the index in range.
            if (engine::PlayerPrefs::HasKey(StoryLevels::StarKey(kind, i))) ShowChild(*button, kStarChildren[slot++], true);
        }
    }
}

void StoryList::ShowOpponent(int slot) {
    const auto& table = ConfigDataManager::configFighter;
    if (!table || slot < 0 || slot >= static_cast<int>(table->records.size())) {
        engine::Log::Errorf("StoryList: the fighter table has no slot {}; the opponent panel stays blank", slot);
        return;
    }
    const ConfigFighterRecord& row = table->records[static_cast<size_t>(slot)];
    Write(NameEnemy, row.DisplayName());
    if (engine::Image* portrait = P1Image.Get()) {
        portrait->SetSprite(engine::Resources::Load<engine::Sprite>(fmt::format(GameConfig::INTRO_PATH, row.image)));
        portrait->SetPreserveAspect(true);
    }
    const std::vector<std::string> forms = row.GetLevelData();
    // The first entry of the level data names the base form, whose record holds the HP and KI
    // shown; a fighter with no entries is treated like one whose record did not load.
    std::shared_ptr<const CharacterInfo> base =
        forms.empty() ? nullptr : engine::Resources::LoadRecord<CharacterInfo>(fmt::format(GameConfig::FIGHETR_CONFIG_PATH, forms.front()));
    if (!base) {
        engine::Log::Errorf("StoryList: fighter \"{}\" (slot {}) has no base form to show", row.name, slot);
        return;
    }
    Write(HP, std::to_string(base->maxHP));
    // The cast drops any fraction, so the panel shows KI as a whole number.
    Write(KI, fmt::format("{}", static_cast<int>(base->maxKI)));
}

void StoryList::ChooseStoryLevel(int num) {
    // The tables are filled on demand, so a level can be chosen before Start has run.
    if (indexList.empty()) SETUP_LEVEL();
    if (idenemy.empty()) SETUP_IDENEMY();
    if (num < 0 || num >= static_cast<int>(indexList.size())) {
        engine::Log::Errorf("StoryList: there is no story level {} (0 ... {}); nothing opens", num, indexList.size() - 1);
        return;
    }
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    Show(DialogEnemy, true);
    const int slot = indexList[static_cast<size_t>(num)];
    ShowOpponent(slot);
    // Must be stored before CheckLevelCompile, which reads the current level back from the
    // preferences to move the mark.
    engine::PlayerPrefs::SetInt(StoryLevels::kStoryNowKey, num);
    CheckLevelCompile();
    GameManager* rules = GameManager::I();
    rules->npc = slot;
    engine::PlayerPrefs::SetInt(StoryLevels::kAiEnemyKey, idenemy[static_cast<size_t>(num)]);
    rules->map = kStoryMapIndex;
}

void StoryList::CloseDialog() {
    if (engine::GameObject* dialog = DialogEnemy.Get()) {
        // The panel is asked to give back its boosters before it is hidden; a dialog object
        // without that component is just hidden.
        if (DialogEnemyStory* panel = dialog->GetComponent<DialogEnemyStory>()) panel->ReturnArmedToStock();
        dialog->SetActive(false);
    }
}
