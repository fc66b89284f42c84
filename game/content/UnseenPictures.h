#pragma once

namespace content {

/// A run that shows nothing (the simulator) turns this on: the pictures the game paints from code
/// (the fighters' portraits, the skills' art) are then blank ones of the same size, so whatever
/// measures them (a beam's width in pixels) is unchanged, and nothing is painted that nobody
/// would see.
class UnseenPictures {
public:
    static void Set(bool unseen);
    static bool on();

    /// Turns it on for a scope and back to what it was after.
    class Scope {
    public:
        Scope() : was_(on()) { Set(true); }
        ~Scope() { Set(was_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool was_;
    };
};

}  // namespace content
