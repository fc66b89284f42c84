#include "game/match/FrameMeter.h"

#include <algorithm>

void FrameMeter::Feed(const Sample& sample) {
    if (sample.move != current_) {
        // A touch that ended the move at once (a counter that struck back) came on the frame the
        // move was left, while its box was still out.
        if (current_ && sample.touched && firstActive_ != 0 && touchFrame_ == 0) Touch(sample, frame_);
        if (current_) Finish();
        current_ = sample.move;
        name_ = std::string(sample.name);
        frame_ = firstActive_ = lastActive_ = touchFrame_ = stunFrames_ = 0;
        blocked_ = countered_ = false;
    }
    if (!current_) return;
    ++frame_;
    if (sample.strikeOut) {
        if (firstActive_ == 0) firstActive_ = frame_;
        lastActive_ = frame_;
        stunFrames_ = sample.stunFrames;
    }
    // Only once this move's box has been out: the box remembers its last touch until it comes
    // out again.
    if (sample.touched && firstActive_ != 0 && touchFrame_ == 0) Touch(sample, frame_);
}

void FrameMeter::Touch(const Sample& sample, int frame) {
    touchFrame_ = frame;
    blocked_ = sample.blocked;
    countered_ = sample.countered;
}

void FrameMeter::Finish() {
    Reading r;
    r.move = name_;
    r.total = frame_;
    r.hasStrike = firstActive_ != 0;
    phases_.assign(static_cast<size_t>(frame_), Phase::StartUp);
    if (r.hasStrike) {
        r.startup = firstActive_;
        r.active = lastActive_ - firstActive_ + 1;
        r.recovery = frame_ - lastActive_;
        r.touched = touchFrame_ != 0;
        r.blocked = blocked_;
        r.countered = countered_;
        const int touch = r.touched ? touchFrame_ : firstActive_;
        // Each side lets go of what holds it on a frame: the player on the frame after the
        // move's last; the victim on the last of its stun frames, which count from the touch;
        // a guard holds no stun, so a blocker may let go on the touch's own frame.
        const int playerLetsGo = frame_ + 1;
        r.onHit = touch + std::max(stunFrames_, 1) - 1 - playerLetsGo;
        r.onBlock = touch - playerLetsGo;
        for (int f = firstActive_; f <= frame_; ++f) {
            phases_[static_cast<size_t>(f - 1)] = f <= lastActive_ ? Phase::Active : Phase::Recovery;
        }
    } else {
        std::fill(phases_.begin(), phases_.end(), Phase::Recovery);
    }
    last_ = r;
    ++readings_;
}

void FrameMeter::Clear() {
    current_ = nullptr;
    frame_ = 0;
    last_.reset();
    phases_.clear();
}

int FrameMeter::FramesPast(float seconds, float step) {
    if (!(step > 0.0f)) return 0;
    float t = 0.0f;
    int n = 0;
    // The same float sums the states make, so the count matches them to the frame.
    while (!(t > seconds) && n < 100000) {
        t += step;
        ++n;
    }
    return n;
}

std::string FrameMeter::Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

std::string FrameMeter::Text(const Reading& r) {
    if (!r.hasStrike) return r.move + "  " + std::to_string(r.total) + " FRAMES, NO HIT BOX";
    std::string text = r.move + "  START-UP " + std::to_string(r.startup) + "  ACTIVE " + std::to_string(r.active) +
                       "  RECOVERY " + std::to_string(r.recovery) + "  ON HIT " + Signed(r.onHit) + "  ON BLOCK " +
                       Signed(r.onBlock);
    if (r.touched) text += r.countered ? "  (COUNTERED)" : r.blocked ? "  (BLOCKED)" : "  (HIT)";
    return text;
}
