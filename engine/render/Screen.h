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
    /// The whole drawable output (the window, letterbox bars included) in pixels; the reference
    /// size when there is no window. Its shape tells a tall phone from a tablet.
    static int outputWidth() { return outputWidth_; }
    static int outputHeight() { return outputHeight_; }
    /// Set by the back-end with the view size.
    static void SetOutputSize(int width, int height);
    /// Back to the reference size.
    static void Reset() {
        SetSize(kReferenceWidth, kReferenceHeight);
        SetOutputSize(kReferenceWidth, kReferenceHeight);
    }

private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
    static inline int outputWidth_ = kReferenceWidth;
    static inline int outputHeight_ = kReferenceHeight;
};

}  // namespace engine
