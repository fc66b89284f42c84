#pragma once

#include <string>
#include <vector>

struct CharacterInfo;

// A fighter form's moves as its records have them: what each is called, the damage of its hits,
// its KI cost and what it gets through. Shown by the move list of the training room and the
// pause screen.
class MoveList {
public:
    struct Move {
        std::string name;   // "ATTACK 1"
        std::string input;  // what the player presses, by the on-screen buttons' names ("ATK x2", "BEAM")
        int damage = 0;     // HP the move's hits take together, by the records (0: none)
        int kiCost = 0;     // KI spent to start it
        std::string beats;  // "GUARD, COUNTER STANCE", "COUNTERABLE STRIKES: ...", or "-"
        bool operator==(const Move&) const = default;
    };

    // The moves of a form, in the order the help page lists the controls.
    static std::vector<Move> Of(const CharacterInfo& form);
    // One line of the list: "ATTACK 1   ATK   39 DMG   0 KI   beats: COUNTER STANCE".
    static std::string Line(const Move& move);
};
