/*
 * Builds the story mode's list of fighters and keeps the player's choice. Tiles are made once from
 * the fighter table, then CheckUnlockData refreshes their pictures, click handlers and the
 * unlocked count whenever the list is shown again. A click on an owned tile goes to
 * OnChooseFighter, which records and saves the choice, and to ShowStats, which writes its numbers.
 * A slot is a row of the table and a tile a place in the list; the two differ once a row is
 * skipped, and tileSlots_ translates between them.
 */
#include "game/match/story/LevelStoryController.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameConfig.h"
#include "game/match/GameManager.h"
#include "game/match/story/StoryFighterTile.h"
#include "game/save/DataManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Write;

void LevelStoryController::Awake() {
    CTUnlock = 0;
    count_Ct = 0;
    Write(zenie, std::to_string(DataManager::I()->zeni()));
    // The order matters: the refresh needs the tiles, and the choice comes last so that its tile
    // is there to be highlighted.
    InitFighterList();
    CheckUnlockData();
    OnChooseFighter(DataManager::I()->saveData.lastHeroChoose());
}

void LevelStoryController::OnEnable() {
    if (!built_) return;  // waking builds and refreshes
    Write(zenie, std::to_string(DataManager::I()->zeni()));
    CheckUnlockData();
}

void LevelStoryController::Start() {
    const int slot = DataManager::I()->saveData.lastHeroChoose();
    OnChooseFighter(slot);
    // Awake's choice sets the portrait and the highlight but no stats, so they are first written
    // here.
    ShowStats(slot);
}

void LevelStoryController::InitFighterList() {
    if (built_) return;
    // Set even if the table turns out to be missing; OnEnable then still refreshes, and
    // CheckUnlockData returns by itself.
    built_ = true;
    fighterList.clear();
    tileSlots_.clear();
    const auto& table = ConfigDataManager::configFighter;
    if (!table) {
        engine::Log::Error("LevelStoryController: the fighter table is not loaded; the list stays empty");
        return;
    }
    count_Ct = static_cast<int>(table->records.size());
    for (int slot = 0; slot < count_Ct; ++slot) {
        // Skipped rows still count in count_Ct. With three rows and the middle one skipped,
        // tileSlots_ is {0, 2} and the total shown is 3.
        if (table->records[static_cast<size_t>(slot)].price_type == CurrencyType::COMMING_SOON) continue;
        engine::GameObject* tile = engine::Instantiate(characterItem, fighterListContent.Get());
        StoryFighterTile* item = tile ? tile->GetComponent<StoryFighterTile>() : nullptr;
        if (!item) {
            // The tiles made before this point stay in the list and work.
            engine::Log::Error("LevelStoryController: the tile template has no StoryFighterTile; the list stops");
            return;
        }
        tile->transform().SetLocalScale(glm::vec3(kTileScale));
        // Both lists grow together, so one index fits a tile and its slot.
        fighterList.emplace_back(item);
        tileSlots_.push_back(slot);
    }
}

int LevelStoryController::SlotOfTile(int tile) const {
    return tile >= 0 && tile < static_cast<int>(tileSlots_.size()) ? tileSlots_[static_cast<size_t>(tile)] : -1;
}

// Null for a slot without a tile, such as a skipped row or an index outside the table; callers
// must check.
StoryFighterTile* LevelStoryController::TileOfSlot(int slot) const {
    for (size_t i = 0; i < tileSlots_.size(); ++i) {
        if (tileSlots_[i] == slot) return fighterList[i].Get();
    }
    return nullptr;
}

void LevelStoryController::CheckUnlockData() {
    const auto& table = ConfigDataManager::configFighter;
    if (!table) return;
    count_Ct = static_cast<int>(table->records.size());
    // Counted afresh on every refresh, so coming back to the list never counts a fighter twice.
    CTUnlock = 0;
    // The click handlers may outlive this controller, so they hold a reference they can test
    // rather than a bare this.
    engine::Ref<LevelStoryController> self(this);
    for (size_t i = 0; i < fighterList.size(); ++i) {
        StoryFighterTile* tile = fighterList[i].Get();
        if (!tile) continue;
        const int slot = tileSlots_[i];
        const ConfigFighterRecord& row = table->records[static_cast<size_t>(slot)];
        // Every highlight is cleared here, and the current choice is lit again after the loop.
        tile->SetHighlight(false);
        const bool owned = DataManager::I()->IsUnlockCharacter(row.name);
        tile->ShowData(row.image, owned);
        if (owned) {
            ++CTUnlock;
            tile->SetClick([self, slot] {
                if (!self) return;
                AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER);
                self->OnChooseFighter(slot);
                self->ShowStats(slot);
            });
        } else {
            // A locked tile answers with the sound alone; the choice and the stats stay as they
            // are.
            tile->SetClick([] { AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER); });
        }
    }
    if (StoryFighterTile* chosen = TileOfSlot(currentIndex)) chosen->SetHighlight(true);
    Write(CountCharacter, std::to_string(CTUnlock) + " / " + std::to_string(count_Ct));
}

void LevelStoryController::ShowStats(int slot) {
    const auto& table = ConfigDataManager::configFighter;
    if (!table || slot < 0 || slot >= static_cast<int>(table->records.size())) return;
    const ConfigFighterRecord& row = table->records[static_cast<size_t>(slot)];
    Write(Name_Ct, row.DisplayName());
    const std::vector<std::string> forms = row.GetLevelData();
    // Stats come from the first form. With no forms, or no record for it, the name changes but the
    // HP and KI texts keep their earlier values.
    if (forms.empty()) return;
    if (const auto base =
            engine::Resources::LoadRecord<CharacterInfo>(fmt::format(GameConfig::FIGHETR_CONFIG_PATH, forms.front()))) {
        Write(HP, std::to_string(base->maxHP));
        Write(KI, std::to_string(static_cast<int>(base->maxKI)));
    }
}

void LevelStoryController::OnChooseFighter(int chooseIndex) {
    const auto& table = ConfigDataManager::configFighter;
    // A bad index leaves the earlier choice, portrait and save untouched.
    if (!table || chooseIndex < 0 || chooseIndex >= static_cast<int>(table->records.size())) {
        engine::Log::Errorf("LevelStoryController: there is no fighter of slot {} to choose", chooseIndex);
        return;
    }
    GameManager::I()->player = chooseIndex;
    const ConfigFighterRecord& row = table->records[static_cast<size_t>(chooseIndex)];
    if (engine::Image* portrait = P1Image.Get()) {
        portrait->SetSprite(engine::Resources::Load<engine::Sprite>(fmt::format(GameConfig::INTRO_PATH, row.image)));
        portrait->SetPreserveAspect(true);
    }
    // Saved at once, because Awake and Start read the choice back from the profile.
    DataManager::I()->saveData.SetLastHeroChoose(chooseIndex);
    DataManager::I()->SaveGameData();
    // The old tile goes dark before the new one lights up, so choosing the same fighter again
    // leaves it lit. currentIndex changes last because it is what finds the old tile.
    if (StoryFighterTile* old = TileOfSlot(currentIndex)) old->SetHighlight(false);
    if (StoryFighterTile* chosen = TileOfSlot(chooseIndex)) chosen->SetHighlight(true);
    currentIndex = chooseIndex;
}
