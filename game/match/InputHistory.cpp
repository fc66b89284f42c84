/*
 * Compresses per-frame input into counted entries: a frame without presses and with the newest
 * entry's direction only raises that entry's count, while anything else opens a new one in front.
 */
#include "game/match/InputHistory.h"

#include <limits>

std::string InputHistory::Direction(float horizontal, float vertical) {
    std::string d;
    // The threshold itself counts as pushed: horizontal 0.5 with vertical -0.5 gives "DR", while
    // 0.49 on both gives "N".
    if (vertical >= kDeadZone) d += 'U';
    if (vertical <= -kDeadZone) d += 'D';
    if (horizontal <= -kDeadZone) d += 'L';
    if (horizontal >= kDeadZone) d += 'R';
    return d.empty() ? "N" : d;
}

void InputHistory::Feed(float horizontal, float vertical, const std::vector<std::string>& pressedThisFrame) {
    const std::string direction = Direction(horizontal, vertical);
    if (!entries_.empty() && pressedThisFrame.empty() && entries_.front().direction == direction) {
        // Stops at the largest int, where another increment would overflow.
        if (entries_.front().frames < std::numeric_limits<int>::max()) ++entries_.front().frames;
        return;
    }
    entries_.push_front({direction, pressedThisFrame, 1});
    while (entries_.size() > kCapacity) entries_.pop_back();
}

std::string InputHistory::Text() const {
    std::string out;
    for (const Entry& e : entries_) {
        if (!out.empty()) out += '\n';
        out += e.direction;
        for (size_t i = 0; i < e.pressed.size(); ++i) out += (i == 0 ? " " : "+") + e.pressed[i];
        out += "  " + std::to_string(e.frames);
    }
    return out;
}
