/*
 * Turns the text of a command-line match into a fight that starts by itself. Parse judges the text
 * alone, and CheckSlots compares the slots with the fighter table's JSON file. Start registers a
 * scene listener, which hands the match to Apply when the main scene loads. Apply checks the slots
 * again, this time against the loaded table, then fills the shared GameManager and moves on to the
 * battle scene.
 */
#include "game/sim/QuickFight.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/resources/JsonReader.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/CurrencyType.h"
#include "game/core/GlobalGUI.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/ui/ViewManager.h"

namespace content {
namespace {

constexpr const char* kFormat = "MODE,P1,P2,DIFFICULTY";

// Set by Start and not cleared when the scene listener is removed.
bool quickFightActive = false;

// Empty pieces are kept, so "VERSUS,0,1," gives four parts with the last one empty, and an empty
// text gives one empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// The whole text must be the number: "3x", " 3" and "+3" fail, as does a value too large for int.
// A refused text can still have changed slot ("3x" leaves 3 in it), so use slot only after true.
bool ReadSlot(std::string_view text, int& slot) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    return error == std::errc() && end == text.data() + text.size() && slot >= 0;
}

// Why the slot cannot fight, or empty when it can.
std::string SlotProblem(int slot) {
    const auto& table = ConfigDataManager::configFighter;
    if (!table) return "the fighter table is not loaded";
    // Only the upper end is checked before the row is indexed, so the slot must not be negative;
    // ReadSlot has already refused such slots for a parsed match.
    if (slot >= static_cast<int>(table->records.size())) {
        return "slot " + std::to_string(slot) + " is not in the fighter table (0 ... " +
               std::to_string(table->records.size() - 1) + ")";
    }
    if (table->records[static_cast<size_t>(slot)].price_type == CurrencyType::COMMING_SOON) {
        return "slot " + std::to_string(slot) + " is not playable yet";
    }
    return {};
}

}  // namespace

QuickFightParse QuickFight::Parse(std::string_view text) {
    QuickFightParse result;
    const std::vector<std::string_view> parts = Split(text);
    // "VERSUS,0,3,HARD" gives the four parts needed. Nothing is trimmed and case counts, so a
    // space after a comma makes that field fail below.
    if (parts.size() != 4) {
        result.error = "--quick-fight \"" + std::string(text) + "\": expected " + kFormat;
        return result;
    }
    const std::string_view mode = parts[0];
    if (mode == "VERSUS") {
        result.match.mode = GameMode::VERSUS;
    } else if (mode == "SURVIVAL") {
        result.match.mode = GameMode::SURVIVAL;
    } else if (mode == "TRAINING" || mode == "TRANING") {
        result.match.mode = GameMode::TRANING;
    } else {
        result.error = "--quick-fight: MODE \"" + std::string(mode) + "\" is not VERSUS, SURVIVAL or TRAINING";
        return result;
    }
    if (!ReadSlot(parts[1], result.match.player)) {
        result.error = "--quick-fight: P1 \"" + std::string(parts[1]) + "\" is not a roster slot number";
        return result;
    }
    if (!ReadSlot(parts[2], result.match.npc)) {
        result.error = "--quick-fight: P2 \"" + std::string(parts[2]) + "\" is not a roster slot number";
        return result;
    }
    const std::string_view difficulty = parts[3];
    if (difficulty == "EASY") {
        result.match.difficulty = GameDifficult::EASY;
    } else if (difficulty == "MEDIUM") {
        result.match.difficulty = GameDifficult::MEDIUM;
    } else if (difficulty == "HARD") {
        result.match.difficulty = GameDifficult::HARD;
    } else if (difficulty == "HELL") {
        result.match.difficulty = GameDifficult::HELL;
    } else {
        result.error = "--quick-fight: DIFFICULTY \"" + std::string(difficulty) + "\" is not EASY, MEDIUM, HARD or HELL";
        return result;
    }
    // Set last, so each early return leaves ok false, possibly with a match that is already partly
    // filled.
    result.ok = true;
    return result;
}

// Reads the JSON file itself rather than ConfigDataManager's loaded table, so it does not need
// that table to be loaded. The first problem found is the one returned.
std::string QuickFight::CheckSlots(const QuickFightMatch& match, const std::filesystem::path& contentRoot) {
    const std::filesystem::path file = contentRoot / (std::string(ConfigDataManager::kFighterPath) + ".json");
    const std::string table = "--quick-fight: the fighter table " + file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return table + " could not be read (cannot be opened)";
    std::ostringstream text;
    text << in.rdbuf();
    const engine::JsonDocument doc = engine::ParseJson(text.str());
    if (!doc.ok()) return table + " could not be read (" + doc.error + ")";
    // The type and the key are tested before the const lookup, which requires the key to exist.
    // The pointer refers into doc and avoids copying the list.
    const nlohmann::json* records =
        doc.value.is_object() && doc.value.contains("records") && doc.value["records"].is_array() ? &doc.value["records"]
                                                                                                  : nullptr;
    if (!records) return table + " has no \"records\" list";
    const int count = static_cast<int>(records->size());
    // P2 is checked in survival as well, although that mode draws its own opponent.
    for (const auto& [label, slot] : {std::pair{"P1", match.player}, std::pair{"P2", match.npc}}) {
        if (slot >= count) {
            return "--quick-fight: " + std::string(label) + " slot " + std::to_string(slot) +
                   " is not in the fighter table (0 ... " + std::to_string(count - 1) + ")";
        }
        const nlohmann::json& row = (*records)[static_cast<size_t>(slot)];
        // A row without a price_type counts as playable.
        if (row.contains("price_type") && row["price_type"] == "COMMING_SOON") {
            return "--quick-fight: " + std::string(label) + " slot " + std::to_string(slot) + " is not playable yet";
        }
    }
    return {};
}

bool QuickFight::active() { return quickFightActive; }

std::uint64_t QuickFight::Start(engine::World& world, const QuickFightMatch& match) {
    quickFightActive = true;
    // The match is captured by value because the listener runs long after Start has returned. Each
    // call to Start adds one more listener.
    return world.scenes().AddSceneLoaded([match](engine::Scene& scene) {
        if (scene.buildIndex() == SceneIndex::MainScene) Apply(match);
    });
}

void QuickFight::Apply(const QuickFightMatch& match) {
    // Both slots are checked before any rule is written, so a refused match leaves the GameManager
    // as it was.
    for (const int slot : {match.player, match.npc}) {
        if (const std::string problem = SlotProblem(slot); !problem.empty()) {
            engine::Log::Errorf("quick fight: {}; the menus open instead", problem);
            return;
        }
    }
    GameManager* rules = GameManager::I();
    rules->gameMode = match.mode;
    rules->gameDifficult = match.difficulty;
    rules->player = match.player;
    rules->npc = match.npc;
    // The GameManager is shared between fights and Apply runs again after each one, so what the
    // last fight left here is reset.
    rules->currentHP = 0;
    rules->arcadeLastEnemy.clear();
    rules->RandomMap();
    // Survival replaces the chosen P2 with an opponent of its own, so this must come after npc is
    // set.
    if (match.mode == GameMode::SURVIVAL) {
        rules->RandomNewEnemy();
    } else {
        rules->RandomEnemyAI();
    }
    // The battle covers the main scene at once: no menu view (whichever of the main scene's
    // listeners runs last), and the loading screen lifts as the battle's own overlay would.
    rules->defaultViewIndex = ViewIndex::EmptyView;
    // The loading screen is looked up when the callback runs, and may be gone by then.
    ViewManager::SwitchView(ViewIndex::EmptyView, [] {
        if (LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get()) loading->HideBackground();
    });
    engine::World::Current()->scenes().LoadScene(SceneIndex::Battle);
}

}  // namespace content
