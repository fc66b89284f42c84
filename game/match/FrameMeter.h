#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The training room's frame meter: it watches the player's fighter one logic frame at a time and,
// when a move ends, says how it went. Frame 1 is the frame the move begins (its animation starts).
// Start-up is the move's frame on which its hit box is first out (the earliest it can hit);
// active, the frames the box is out; recovery, the frames after the last active one until the
// fighter leaves the move (a chained move ends the one before on the frame it begins). The
// advantage is the frames by which the player lets go of the move before (+) or after (-) the
// opponent lets go of what the touch put it in: on hit, the hit record's stun time counted from
// the touch; on block, nothing (a guard holds no stun). A move that touched nothing is judged as
// if it had touched on its first active frame.
class FrameMeter {
public:
    // What one frame of the fighter looked like, sampled once every fighter has run that frame.
    struct Sample {
        const void* move = nullptr;  // the move being made (its state), or null between moves
        std::string_view name;       // the move's name
        bool strikeOut = false;      // its hit box is out this frame
        bool touched = false;        // the hit box has touched the opponent (this frame or before)
        bool blocked = false;        // ... and the opponent was guarding
        bool countered = false;      // ... or in its counter stance, which answered it
        int stunFrames = 0;          // frames the hit box's hit record keeps its victim reeling
    };

    // One finished move.
    struct Reading {
        std::string move;
        int total = 0;           // frames of the move
        bool hasStrike = false;  // its hit box came out (moves without one show their length only)
        int startup = 0;
        int active = 0;
        int recovery = 0;
        int onHit = 0;
        int onBlock = 0;
        bool touched = false;
        bool blocked = false;
        bool countered = false;
        bool operator==(const Reading&) const = default;
    };

    // What the strip under the HUD shows of each frame of the last move.
    enum class Phase : char { StartUp = 'S', Active = 'A', Recovery = 'R' };

    // One logic frame of the fighter.
    void Feed(const Sample& sample);
    // The last finished move, if any.
    const std::optional<Reading>& last() const { return last_; }
    // Moves finished so far.
    int readings() const { return readings_; }
    // The phases of the last finished move, frame by frame.
    const std::vector<Phase>& phases() const { return phases_; }
    // Forgets the move under way and the last reading.
    void Clear();

    // The frames a timer of `seconds` runs until it has passed, advanced by `step` a frame as the
    // fighters' states advance theirs (the count n at which n steps first exceed the time).
    static int FramesPast(float seconds, float step);
    // "ATTACK 1  START-UP 5  ACTIVE 3  RECOVERY 4  ON HIT +6  ON BLOCK -4".
    static std::string Text(const Reading& reading);
    // "+6", "0", "-4".
    static std::string Signed(int value);

private:
    void Finish();
    void Touch(const Sample& sample, int frame);

    const void* current_ = nullptr;
    std::string name_;
    int frame_ = 0;
    int firstActive_ = 0;
    int lastActive_ = 0;
    int touchFrame_ = 0;
    bool blocked_ = false;
    bool countered_ = false;
    int stunFrames_ = 0;
    std::optional<Reading> last_;
    std::vector<Phase> phases_;
    int readings_ = 0;
};
