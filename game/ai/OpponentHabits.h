#pragma once

#include <array>
#include <cstddef>

#include "game/combat/states/StateID.h"

// What the opponent keeps doing, read from the moves it began in the last few seconds: a player
// who teleports in again and again, one who starts a new combo the moment the last one ends
// (mashing attack), and one who sits behind the guard.
struct BrainHabits {
    bool teleports = false;  // teleport strikes one after another
    bool mashes = false;     // combos restarted at once, over and over
    bool guards = false;     // a guard held long, or raised again and again
    bool any() const { return teleports || mashes || guards; }
};

// The memory behind BrainHabits: the start times of the opponent's recent moves. It is told of
// every state the opponent enters and is read at a decision; all times are seconds of game time.
class OpponentHabits {
public:
    // How far back the moves are looked at, seconds.
    static constexpr double kWindow = 4.0;
    // Teleport strikes begun within the window that make a habit.
    static constexpr int kTeleports = 2;
    // A combo begun this soon after the opponent stood free again was restarted at once, seconds
    // (a player who weighs the moment first takes longer than that).
    static constexpr double kQuickRestart = 0.25;
    // Combos restarted at once within the window that make mashing.
    static constexpr int kQuickRestarts = 2;
    // A guard held this long is a habit by itself, seconds; so are this many guards raised.
    static constexpr double kLongGuard = 1.2;
    static constexpr int kGuards = 3;

    // The opponent entered this state at `now` (a combo's next step enters a state too).
    void Entered(StateID state, double now);
    // The habits seen at `now`.
    BrainHabits Read(double now) const;
    // Forgets everything (a new opponent, a new fight).
    void Clear();

private:
    // The latest start times of one kind of move, oldest overwritten first.
    class Starts {
    public:
        void Add(double at);
        int Since(double from) const;
        void Clear();

    private:
        static constexpr std::size_t kKept = 8;
        std::array<double, kKept> at_{};
        std::size_t count_ = 0;
        std::size_t next_ = 0;
    };

    Starts teleports_;
    Starts quickRestarts_;
    Starts guards_;
    StateID state_ = StateID::NullStateID;  // the state the opponent is in
    double enteredAt_ = 0.0;                // when it entered it
    double freeAt_ = -1.0;                  // when it last stood free (idle), below 0: not yet
};
