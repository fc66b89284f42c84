#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/data/GameDifficult.h"
#include "game/data/GameMode.h"

namespace engine {
class World;
}

namespace content {

// A match chosen on the command line: "MODE,P1,P2,DIFFICULTY".
struct QuickFightMatch {
    GameMode mode = GameMode::VERSUS;
    int player = 0;  // roster slot of the player's fighter
    int npc = 1;     // roster slot of the opponent (survival draws its own)
    GameDifficult difficulty = GameDifficult::EASY;
};

// What reading a quick-fight option gave: the match, or what was wrong with the text.
struct QuickFightParse {
    bool ok = false;
    QuickFightMatch match;
    std::string error;
};

// Straight into a fight without the menus: each time the main scene opens (after boot, and
// after a quick fight is left) the match rules are set to the chosen match and the battle scene
// loads, so leaving one quick fight starts the next.
class QuickFight {
public:
    // Reads "MODE,P1,P2,DIFFICULTY": MODE is VERSUS, SURVIVAL or TRAINING (TRANING, the table's
    // own spelling, too), P1 and P2 roster slots (whole numbers), DIFFICULTY is EASY, MEDIUM, HARD
    // or HELL.
    static QuickFightParse Parse(std::string_view text);
    // Why a parsed match cannot be played with the fighter table in this content folder (a slot
    // out of the table or not playable, or the table unreadable), or empty when it can.
    static std::string CheckSlots(const QuickFightMatch& match, const std::filesystem::path& contentRoot);
    // Plays this match whenever the main scene opens. Call after InstallGame, before the first
    // frame. Slots that are not in the fighter table (or not playable) are reported when the
    // match is set up, and the menus open instead. Returns the id of the scene listener that
    // does it (SceneManager::RemoveSceneLoaded stops it: a world that plays one fight after
    // another sets each one up once).
    static std::uint64_t Start(engine::World& world, const QuickFightMatch& match);
    // True once Start has been called in this run.
    static bool active();

private:
    static void Apply(const QuickFightMatch& match);
};

}  // namespace content
