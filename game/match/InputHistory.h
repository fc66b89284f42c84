#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The training room's record of the player's last inputs: one entry per change of what is
// held, with the direction (neutral, or up/down/left/right and their diagonals), the buttons
// pressed in that frame, and for how many frames it stayed so. The newest entry comes first.
class InputHistory {
public:
    static constexpr size_t kCapacity = 20;
    static constexpr float kDeadZone = 0.5f;  // of the axes' full travel

    struct Entry {
        std::string direction;             // "N" for none, else "U", "D", "L", "R", "UL" ...
        std::vector<std::string> pressed;  // button names pressed when the entry began
        int frames = 1;                    // frames it has lasted so far
        bool operator==(const Entry&) const = default;
    };

    // The direction that axis values push.
    static std::string Direction(float horizontal, float vertical);
    // One frame: the axes and the buttons that went down in it. A new direction or any press
    // starts an entry; otherwise the newest one lasts a frame longer. Only the newest
    // kCapacity entries are kept.
    void Feed(float horizontal, float vertical, const std::vector<std::string>& pressedThisFrame);
    const std::deque<Entry>& entries() const { return entries_; }
    // One line per entry, newest first: "R ATK+BLOCK 12".
    std::string Text() const;
    void Clear() { entries_.clear(); }

private:
    std::deque<Entry> entries_;
};
