#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}  // namespace engine

namespace content {

/// The fighters' pictures for the menus and the HUD, drawn from their skins instead of shipped
/// as art: "UI/MenuAvatar/<image>" is a square head-and-shoulders avatar, "UI/Intro/<image>" the
/// full figure in its victory pose, where <image> is a fighter table row's `image` and the
/// picture shows that row's `skin_name`. Each picture is drawn on its first load (a few
/// milliseconds), so starting the game costs nothing, and kept while something shows it: a run
/// that meets the whole roster does not hold every fighter's pictures.
class FighterPortraits {
public:
    enum class Kind { Avatar, Intro };

    static constexpr int kAvatarSize = 256;     // pixels, square
    static constexpr int kIntroWidth = 384;     // pixels
    static constexpr int kIntroHeight = 576;    // pixels
    static constexpr float kPixelsPerUnit = 100.f;
    static constexpr const char* kAvatarFolder = "UI/MenuAvatar/";
    static constexpr const char* kIntroFolder = "UI/Intro/";
    /// "UI/FormAvatar/<skin>": the avatar of one form, by the skin it is drawn with.
    static constexpr const char* kFormAvatarFolder = "UI/FormAvatar/";
    static constexpr const char* kSkeleton = "skeletons/humanoid";

    /// Lets Resources draw the pictures on demand. Call once at start-up (again after
    /// Resources::Clear).
    static void Install();
    // While UnseenPictures is on, every picture is a blank one of the right size, made once and
    // shared, and no fighter is drawn that nobody would see.
    /// Draws one picture now; nullptr, with one error naming the image, when no fighter table
    /// row has that image or its skin cannot be shown.
    static std::shared_ptr<engine::Sprite> Draw(Kind kind, std::string_view image);
};

}  // namespace content
