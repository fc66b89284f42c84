#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keys that push a virtual axis to -1 and to +1.
struct AxisBinding {
    std::string axis;
    std::vector<std::string> negative;
    std::vector<std::string> positive;
};

/// Keys (or controller buttons) that hold a virtual button.
struct ButtonBinding {
    std::string button;
    std::vector<std::string> keys;
};

/// Which physical keys and controller buttons feed which virtual controls. Key names are the
/// back-end's (for SDL: "A", "Left", "Space", "Return"; controller: "a", "leftshoulder",
/// "lefttrigger").
struct InputBindings {
    std::vector<AxisBinding> keyboardAxes;
    std::vector<ButtonBinding> keyboardButtons;
    std::vector<ButtonBinding> controllerButtons;
    std::string origin;  // the file they came from
};

/// What reading bindings gave: the bindings, or what was wrong with the file (file and field).
struct InputBindingsLoad {
    bool ok = false;
    InputBindings bindings;
    std::string error;
};

/// The key bindings file, input.json: read from the content directory, or from the data
/// directory when the player put one there (that one wins; a damaged one is reported and the
/// content's is used).
///
///   {"version": 1,
///    "keyboard": {"axes": {"Horizontal": {"negative": ["A"], "positive": ["D"]}, ...},
///                 "buttons": {"ATK": ["J"], ...}},
///    "controller": {"buttons": {"ATK": ["a"], ...}}}
class KeyBindings {
public:
    static constexpr std::string_view kFileName = "input.json";
    static constexpr int kVersion = 1;
    /// The virtual button the platform back key (Escape, Android back, controller back) holds.
    static constexpr std::string_view kBackButton = "BACK";
    /// The virtual button tapped for one frame when a controller in use is unplugged.
    static constexpr std::string_view kControllerLostButton = "CONTROLLER_LOST";

    /// Parses the text of a bindings file; `origin` names it in errors.
    static InputBindingsLoad Parse(std::string_view text, std::string_view origin);
    /// The player's file in dataRoot if there is a readable one, else the content's.
    static InputBindingsLoad Load(const std::filesystem::path& contentRoot, const std::filesystem::path& dataRoot);
    /// The content's own file: the defaults for every control a player's file leaves unbound.
    static InputBindingsLoad LoadShipped(const std::filesystem::path& contentRoot);
    /// The text of a bindings file holding `bindings`, which Parse reads back to the same bindings.
    static std::string Serialize(const InputBindings& bindings);
};

}  // namespace engine
