/*
 * Records when the opponent's teleport strikes, quick combo restarts and guards begin, and turns
 * those times into habit flags. Entered compares each new state with the previous one to decide
 * whether a move counts, and Read then counts the starts still inside the window.
 */
#include "game/ai/OpponentHabits.h"

#include <algorithm>

void OpponentHabits::Starts::Add(double at) {
    at_[next_] = at;
    next_ = (next_ + 1) % kKept;
    count_ = std::min(count_ + 1, kKept);
}

int OpponentHabits::Starts::Since(double from) const {
    int n = 0;
    // Slots fill from 0 upward, so the first count_ entries are valid before and after the ring
    // wraps; their order does not matter for a count.
    for (std::size_t i = 0; i < count_; ++i) n += at_[i] >= from ? 1 : 0;
    return n;
}

void OpponentHabits::Starts::Clear() {
    count_ = 0;
    next_ = 0;
}

void OpponentHabits::Entered(StateID state, double now) {
    switch (state) {
        case StateID::DashStateID:
            // A teleport strike that chains into another is one approach, not two.
            if (state_ != StateID::DashStateID) teleports_.Add(now);
            break;
        case StateID::AtkComboStateID:
            // The first step of a combo, begun the moment the opponent stood free again.
            if (state_ == StateID::IdleStateID && freeAt_ >= 0.0 && now - freeAt_ <= kQuickRestart) quickRestarts_.Add(now);
            break;
        case StateID::BlockStateID:
            if (state_ != StateID::BlockStateID) guards_.Add(now);
            break;
        case StateID::IdleStateID: freeAt_ = now; break;
        default: break;
    }
    // A block entered again out of a block keeps the first time, so a guard renewed by hits still
    // adds up to kLongGuard.
    if (state != state_ || state != StateID::BlockStateID) enteredAt_ = now;
    state_ = state;
}

BrainHabits OpponentHabits::Read(double now) const {
    const double from = now - kWindow;
    BrainHabits habits;
    habits.teleports = teleports_.Since(from) >= kTeleports;
    habits.mashes = quickRestarts_.Since(from) >= kQuickRestarts;
    habits.guards = guards_.Since(from) >= kGuards || (state_ == StateID::BlockStateID && now - enteredAt_ >= kLongGuard);
    return habits;
}

void OpponentHabits::Clear() { *this = OpponentHabits{}; }
