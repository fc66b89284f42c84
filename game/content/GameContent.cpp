#include "game/content/GameContent.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "game/content/battle/BattleContent.h"
#include "game/content/boot/BootScenes.h"
#include "game/content/economy/CasinoViewPrefab.h"
#include "game/content/economy/EconomyContent.h"
#include "game/content/economy/QuestDialogPrefabs.h"
#include "game/content/economy/QuestScriptCommands.h"
#include "game/content/fighters/FighterPrefabs.h"
#include "game/content/portraits/FighterPortraits.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/content/story/StoryContent.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/data/GameMode.h"

namespace content {
namespace {

constexpr std::int64_t kAwaitFrames = 1800;

}  // namespace

void InstallGame(engine::World& world) {
    EconomyContent::Register();
    BootScenes::Install(world);
    BattleContent::Install(world);
    StoryContent::Install(world);
    FighterPrefabs::Register();
    SkillPrefabs::Register();
    FighterPortraits::Install();
    CasinoViewPrefab::Register();
    QuestDialogPrefabs::Register();
    world.scenes().LoadScene(SceneIndex::BootScene);
}

void RegisterScriptCommands(engine::ScriptedInputSource& script) {
    // "click Canvas/Panel/Button": a tap at the centre of that element, exactly as a finger would.
    script.SetCommandHandler("click", [](const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "click takes one object path";
            return false;
        }
        const engine::UiPathClick result = engine::UiTestDriver::ClickPath(args[0]);
        if (!result.ok) error = result.error;
        return result.ok;
    });
    // "await Canvas/Panel/Button [FRAMES]": holds the script until a tap on that element would reach
    // it (shown, uncovered, taking presses), at most FRAMES frames (default 1800, 30 s of play).
    script.SetAwaitHandler("await", [](const std::vector<std::string>& args, std::int64_t waited, std::string& error) {
        using State = engine::ScriptedInputSource::AwaitState;
        std::int64_t limit = kAwaitFrames;
        bool limitOk = true;
        if (args.size() == 2) {
            const char* end = args[1].data() + args[1].size();
            const auto [stop, problem] = std::from_chars(args[1].data(), end, limit);
            limitOk = problem == std::errc() && stop == end && limit > 0;
        }
        if (args.empty() || args.size() > 2 || !limitOk) {
            error = "await takes an object path and a positive number of frames at most";
            return State::Failed;
        }
        std::string why;
        if (engine::UiTestDriver::Tappable(args[0], why)) return State::Ready;
        if (waited + 1 < limit) return State::NotYet;
        error = "await: " + why + " after " + std::to_string(limit) + " frames";
        return State::Failed;
    });
    // "pointer down|move|up X Y": the mouse pressed, moved or let go at that canvas point
    // (1280x720, origin at the bottom-left), one step at a time so a drag spans frames.
    script.SetCommandHandler("pointer", [](const std::vector<std::string>& args, std::string& error) {
        float xy[2] = {0.0f, 0.0f};
        bool numbers = args.size() == 3;
        for (size_t i = 1; numbers && i < 3; ++i) {
            const char* end = args[i].data() + args[i].size();
            const auto [stop, problem] = std::from_chars(args[i].data(), end, xy[i - 1]);
            numbers = problem == std::errc() && stop == end && xy[i - 1] >= 0.0f &&
                      xy[i - 1] <= (i == 1 ? engine::Canvas::kReferenceWidth : engine::Canvas::kReferenceHeight);
        }
        if (!numbers || (args[0] != "down" && args[0] != "move" && args[0] != "up")) {
            error = "pointer takes down, move or up and a canvas point X Y inside 1280x720";
            return false;
        }
        const glm::vec2 at = engine::Canvas::CanvasToScreen({xy[0], xy[1]});
        constexpr int kMouse = engine::PointerEventData::kMouse;
        if (args[0] == "down") {
            engine::EventSystem::PointerDown(kMouse, at);
        } else if (args[0] == "move") {
            engine::EventSystem::PointerMove(kMouse, at);
        } else {
            engine::EventSystem::PointerUp(kMouse, at);
        }
        return true;
    });
    // "quit": ends the run here, saving as on quit.
    script.SetCommandHandler("quit", [](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "quit takes no arguments";
            return false;
        }
        engine::World::Current()->RequestQuit();
        return true;
    });
    // "story": opens the story campaign as the mode screen's story button does (the story mode,
    // then the "LevelStory" scene by name).
    script.SetCommandHandler("story", [](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "story takes no arguments";
            return false;
        }
        GameManager::I()->gameMode = GameMode::ARCADE;
        if (!engine::World::Current()->scenes().LoadScene(SceneIndex::kLevelStory)) {
            error = "the story scene could not be loaded";
            return false;
        }
        return true;
    });
    EconomyContent::RegisterScriptCommands(script);
    // "mode VERSUS": the kind of the next match, as the mode screen sets it.
    script.SetCommandHandler("mode", [](const std::vector<std::string>& args, std::string& error) {
        constexpr std::pair<const char*, GameMode> kModes[] = {
            {"ARCADE", GameMode::ARCADE}, {"VERSUS", GameMode::VERSUS}, {"SURVIVAL", GameMode::SURVIVAL},
            {"TRANING", GameMode::TRANING}};
        for (const auto& [name, mode] : kModes) {
            if (args.size() == 1 && args[0] == name) {
                GameManager::I()->gameMode = mode;
                return true;
            }
        }
        error = "mode takes one of ARCADE, VERSUS, SURVIVAL, TRANING";
        return false;
    });
    // "battle": loads the battle with the match rules as they stand (what the fight preparation
    // screen does once it has shown the two fighters).
    script.SetCommandHandler("battle", [](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "battle takes no arguments";
            return false;
        }
        engine::World::Current()->scenes().LoadScene(SceneIndex::Battle);
        return true;
    });
    QuestScriptCommands::Register(script);
}

}  // namespace content
