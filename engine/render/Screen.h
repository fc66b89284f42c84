#pragma once

namespace engine {

/// The size of the game view in pixels: the letterboxed 16:9 area of the window, or the
/// reference 1280x720 when there is no window. Screen points have their origin at the view's
/// bottom-left corner with y up.
class Screen {
public:
    static constexpr int kReferenceWidth = 1280;   // pixels
    static constexpr int kReferenceHeight = 720;   // pixels

    static int width() { return width_; }
    static int height() { return height_; }
    /// Set by the back-end whenever the window size changes.
    static void SetSize(int width, int height);
    /// Back to the reference size.
    static void Reset() { SetSize(kReferenceWidth, kReferenceHeight); }

private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
};

}  // namespace engine
