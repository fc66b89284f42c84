#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/files/DataDirectory.h"
#include "engine/input/BindingCapture.h"
#include "engine/input/KeyBindings.h"

// The fight controls a player can move to other keys and controller buttons, over the bindings
// in force. Each control has a key in front (the first of its list, shown and replaced); a key
// taken from another control is swapped: that control gets the key this one had. The menu keys
// (Enter, Escape, the controller's A, B, start and back) stay where they are.
class ControlsMap {
public:
    using Device = engine::BindingCapture::Device;

    struct Control {
        const char* id;       // a virtual button ("ATK"), or an axis side ("Horizontal-")
        const char* caption;  // as the controls screen shows it
        bool keyboardOnly;    // the controller's stick and d-pad move; they are not remapped
    };
    // What Assign did.
    struct Assigned {
        bool changed = false;
        std::string swappedWith;  // the control that gave up the key; empty when none did
        std::string message;      // for the player
    };

    static const std::vector<Control>& Controls();
    static const Control* Find(std::string_view id);

    explicit ControlsMap(engine::InputBindings bindings);

    // The bindings in force: the player's file in the data directory, else the shipped one.
    static ControlsMap InForce();
    // The key in front of a control on that device; empty when it has none.
    std::string Key(Device device, std::string_view control) const;
    // Puts `key` in front of the control. A key another control holds is swapped with this
    // one's; a key kept for the menus is refused with the reason.
    Assigned Assign(Device device, std::string_view control, const std::string& key);
    const engine::InputBindings& bindings() const { return bindings_; }

    // Writes the bindings atomically to the data directory's bindings file and puts them in force.
    engine::FileResult Save() const;
    // Removes the player's bindings file, so the shipped keys are in force again.
    static engine::FileResult ResetToDefaults();

private:
    std::vector<std::string>* List(Device device, std::string_view control, bool create);
    const std::vector<std::string>* List(Device device, std::string_view control) const;

    engine::InputBindings bindings_;
};
