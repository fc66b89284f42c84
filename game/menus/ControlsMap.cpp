/*
 * Edits an in-memory copy of the key bindings, one control at a time. InForce loads the copy, Key
 * reads a control's front key, and Assign puts a key in front, taking it away from the control
 * that held it. These go through List, which finds the keys behind an id whether it names a
 * virtual button or one side of a keyboard axis. An assignment reaches the disk and the running
 * input only when Save writes the copy and reloads. ResetToDefaults is static and does not alter a
 * copy already loaded.
 */
#include "game/menus/ControlsMap.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/resources/Resources.h"

namespace {

// Ignores case, so "escape" matches "Escape". The size test comes first because std::equal reads
// as many characters from b as a has; the casts are needed because tolower is undefined for
// negative char values.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The axis and the side of an id like "Horizontal-"; nothing for a button.
bool AxisSide(std::string_view id, std::string& axis, bool& positive) {
    if (id.empty() || (id.back() != '-' && id.back() != '+')) return false;
    // "Horizontal-" gives the axis "Horizontal" with positive false; the sign is cut off because
    // the bindings name the axis without it.
    axis = std::string(id.substr(0, id.size() - 1));
    positive = id.back() == '+';
    return true;
}

// Keys that keep their menu meaning whatever the fight controls are.
const char* Reserved(ControlsMap::Device device, std::string_view key) {
    if (device == ControlsMap::Device::Keyboard) {
        if (SameKey(key, "Escape") || SameKey(key, "AC Back")) return "Escape stays the key that goes back";
        return nullptr;
    }
    if (SameKey(key, "back")) return "the back button stays the button that goes back";
    if (SameKey(key, "start")) return "start stays the button that pauses";
    for (const char* dir : {"dpup", "dpdown", "dpleft", "dpright"}) {
        if (SameKey(key, dir)) return "the d-pad moves the fighter";
    }
    return nullptr;
}

}  // namespace

const std::vector<ControlsMap::Control>& ControlsMap::Controls() {
    static const std::vector<Control> controls{
        {"Horizontal-", "LEFT", true},  {"Horizontal+", "RIGHT", true}, {"Vertical+", "UP", true},
        {"Vertical-", "DOWN", true},    {"ATK", "ATTACK", false},       {"BLOCK", "BLOCK", false},
        {"KI", "BLAST", false},         {"CHARGE", "CHARGE KI", false}, {"TELEPORT", "TELEPORT", false},
        {"PUNCH", "PUNCH", false},      {"DASK", "DASH STRIKE", false}, {"VORTHA", "ULTIMATE", false},
    };
    return controls;
}

const ControlsMap::Control* ControlsMap::Find(std::string_view id) {
    for (const Control& c : Controls()) {
        if (id == c.id) return &c;
    }
    return nullptr;
}

ControlsMap::ControlsMap(engine::InputBindings bindings) : bindings_(std::move(bindings)) {}

ControlsMap ControlsMap::InForce() {
    engine::InputBindingsLoad load =
        engine::KeyBindings::Load(engine::Resources::contentRoot(), engine::DataDirectory::Root());
    // When loading fails the map starts from default-constructed bindings, and the caller is not
    // told.
    return ControlsMap(load.ok ? std::move(load.bindings) : engine::InputBindings{});
}

// Finds the key list of a control, or nullptr when it has none and create is false. The pointer
// leads into the vectors of bindings_, so a later call that creates an entry can invalidate it.
std::vector<std::string>* ControlsMap::List(Device device, std::string_view control, bool create) {
    std::string axis;
    bool positive = false;
    if (AxisSide(control, axis, positive)) {
        // Axis sides exist only for the keyboard here; on a controller they yield nullptr even
        // with create set.
        if (device != Device::Keyboard) return nullptr;
        for (engine::AxisBinding& a : bindings_.keyboardAxes) {
            if (a.axis == axis) return positive ? &a.positive : &a.negative;
        }
        if (!create) return nullptr;
        // The new axis starts with both sides empty, and the caller fills only the side it asked
        // for.
        bindings_.keyboardAxes.push_back({axis, {}, {}});
        return positive ? &bindings_.keyboardAxes.back().positive : &bindings_.keyboardAxes.back().negative;
    }
    auto& buttons = device == Device::Keyboard ? bindings_.keyboardButtons : bindings_.controllerButtons;
    for (engine::ButtonBinding& b : buttons) {
        if (b.button == control) return &b.keys;
    }
    if (!create) return nullptr;
    buttons.push_back({std::string(control), {}});
    return &buttons.back().keys;
}

const std::vector<std::string>* ControlsMap::List(Device device, std::string_view control) const {
    // With create false the search adds nothing, so casting away const does not lead to a change
    // of the object.
    return const_cast<ControlsMap*>(this)->List(device, control, false);
}

std::string ControlsMap::Key(Device device, std::string_view control) const {
    const std::vector<std::string>* keys = List(device, control);
    return keys && !keys->empty() ? keys->front() : std::string();
}

// Refusals come first and leave the bindings untouched. After them the key is looked for in this
// control's own list, then in the lists of the others, and only then written to the front.
ControlsMap::Assigned ControlsMap::Assign(Device device, std::string_view control, const std::string& key) {
    Assigned result;
    const Control* mine = Find(control);
    if (!mine || (mine->keyboardOnly && device != Device::Keyboard)) {
        result.message = std::string(control) + " cannot be moved on this device";
        return result;
    }
    if (key.empty()) {
        result.message = "No key was pressed";
        return result;
    }
    if (const char* why = Reserved(device, key)) {
        result.message = key + " cannot be used: " + why + ".";
        return result;
    }
    // Not null here: the control is known, and axis sides on a controller were turned away above.
    // The reference stays valid through the loop below because the calls there pass create false
    // and add no entries.
    std::vector<std::string>& keys = *List(device, control, true);
    const std::string old = keys.empty() ? std::string() : keys.front();
    if (SameKey(old, key)) {
        result.message = std::string(mine->caption) + " stays on " + key + ".";
        return result;
    }
    // With keys A, B, C and C pressed, the list becomes C, B, A; the other controls are not
    // searched in this case.
    const auto own = std::find_if(keys.begin(), keys.end(), [&](const std::string& k) { return SameKey(k, key); });
    if (own != keys.end()) {
        // One of this control's other keys comes to the front; the old one stays behind it.
        std::iter_swap(keys.begin(), own);
        result.changed = true;
        result.message = std::string(mine->caption) + " is now " + key + ".";
        return result;
    }
    for (const Control& other : Controls()) {
        if (&other == mine) continue;
        std::vector<std::string>* theirs = List(device, other.id, false);
        if (!theirs) continue;
        const auto at = std::find_if(theirs->begin(), theirs->end(), [&](const std::string& k) { return SameKey(k, key); });
        if (at == theirs->end()) continue;
        // The old key is handed over only if there is one and the other control lacks it, which
        // avoids a duplicate in its list. If ATTACK has J and BLOCK has K, giving K to ATTACK
        // writes J in the place of K in BLOCK's list; without a key to hand over, K is just
        // removed there.
        const bool haveOld = !old.empty() && std::none_of(theirs->begin(), theirs->end(), [&](const std::string& k) {
            return SameKey(k, old);
        });
        if (haveOld) {
            *at = old;
        } else {
            theirs->erase(at);
        }
        result.swappedWith = other.id;
        result.message = key + " was " + other.caption + "'s: " + other.caption + " now has " +
                         (haveOld ? old : std::string("its other keys")) + ", " + mine->caption + " has " + key + ".";
    }
    // Only the front key is replaced; further keys of this control keep working.
    if (keys.empty()) {
        keys.push_back(key);
    } else {
        keys.front() = key;
    }
    result.changed = true;
    if (result.message.empty()) result.message = std::string(mine->caption) + " is now " + key + ".";
    return result;
}

engine::FileResult ControlsMap::Save() const {
    engine::FileResult written =
        engine::DataDirectory::WriteAtomic(std::string(engine::KeyBindings::kFileName), engine::KeyBindings::Serialize(bindings_));
    // Reloaded only after a successful write, so a failed save leaves the running input as it was.
    if (written.ok) engine::BindingCapture::Reload();
    return written;
}

engine::FileResult ControlsMap::ResetToDefaults() {
    const std::string name(engine::KeyBindings::kFileName);
    // Starts as a success, so a player who has no bindings file gets a reload and no error.
    engine::FileResult removed{true, {}};
    if (engine::DataDirectory::Exists(name)) removed = engine::DataDirectory::Delete(name);
    if (removed.ok) engine::BindingCapture::Reload();
    return removed;
}
