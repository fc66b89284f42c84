/*
 * Turns the JSON text of a bindings file into lists of axes and buttons, and back again. The
 * helpers check one piece each and throw a BindingError naming the field, which Parse catches and
 * turns into an error text. Load tries the player's file first and falls back to the shipped one,
 * logging why when the player's file exists but cannot be used.
 */
#include "engine/input/KeyBindings.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/files/DataDirectory.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown by the helpers and caught in Parse, so it does not leave this code. `field` is the dotted
// path from the top of the document, such as "keyboard.axes.Horizontal.negative".
struct BindingError {
    std::string field;
    std::string what;
};

// One bad entry refuses the whole list: ["J", ""] fails rather than giving just "J". Whether a
// name is a real key is not checked here.
std::vector<std::string> KeyList(const json& j, const std::string& field) {
    if (!j.is_array() || j.empty()) throw BindingError{field, "must be a non-empty list of key names"};
    std::vector<std::string> keys;
    for (const json& k : j) {
        if (!k.is_string() || k.get<std::string>().empty()) throw BindingError{field, "holds something that is not a key name"};
        keys.push_back(k.get<std::string>());
    }
    return keys;
}

// Returns a reference into `j`, so the document must outlive it. An empty `field` means the top
// level, where a missing key is reported as "keyboard" rather than ".keyboard".
const json& Member(const json& j, const std::string& key, const std::string& field) {
    if (!j.is_object()) throw BindingError{field, "must be an object"};
    const auto it = j.find(key);
    if (it == j.end()) throw BindingError{field.empty() ? key : field + "." + key, "missing"};
    return *it;
}

// An empty object is accepted and gives no bindings. nlohmann's default object keeps its keys
// sorted, so the result is in name order and not in file order.
std::vector<ButtonBinding> Buttons(const json& j, const std::string& field) {
    if (!j.is_object()) throw BindingError{field, "must be an object of button names"};
    std::vector<ButtonBinding> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back({it.key(), KeyList(it.value(), field + "." + it.key())});
    return out;
}

}  // namespace

// When a field is wrong, `bindings` may already hold what was read before it, so a caller must
// look at `ok` first.
InputBindingsLoad KeyBindings::Parse(std::string_view text, std::string_view origin) {
    InputBindingsLoad r;
    r.bindings.origin = std::string(origin);
    JsonDocument parsed = ParseJson(text);
    if (!parsed.ok()) {
        r.error = fmt::format("{}: {}", origin, parsed.error);
        return r;
    }
    const json doc = std::move(parsed.value);
    try {
        const json& version = Member(doc, "version", "");
        // The type is tested first because get would throw the library's own exception on a
        // string, which the handler below does not catch. A version written as 1.0 is a float and
        // is refused.
        if (!version.is_number_integer() || version.get<int>() != kVersion) {
            throw BindingError{"version", fmt::format("must be {}", kVersion)};
        }
        const json& keyboard = Member(doc, "keyboard", "");
        const json& axes = Member(keyboard, "axes", "keyboard");
        if (!axes.is_object()) throw BindingError{"keyboard.axes", "must be an object of axis names"};
        for (auto it = axes.begin(); it != axes.end(); ++it) {
            const std::string f = "keyboard.axes." + it.key();
            r.bindings.keyboardAxes.push_back({it.key(), KeyList(Member(it.value(), "negative", f), f + ".negative"),
                                               KeyList(Member(it.value(), "positive", f), f + ".positive")});
        }
        r.bindings.keyboardButtons = Buttons(Member(keyboard, "buttons", "keyboard"), "keyboard.buttons");
        r.bindings.controllerButtons = Buttons(Member(Member(doc, "controller", ""), "buttons", "controller"),
                                               "controller.buttons");
    } catch (const BindingError& e) {
        r.error = fmt::format("{}: field \"{}\": {}", origin, e.field, e.what);
        return r;
    }
    r.ok = true;
    return r;
}

InputBindingsLoad KeyBindings::Load(const std::filesystem::path& contentRoot, const std::filesystem::path& dataRoot) {
    const std::filesystem::path own = dataRoot / kFileName;
    // Checking first keeps the usual case, no file from the player, from being logged as an error.
    if (DataDirectory::Exists(own)) {
        const FileReadResult f = DataDirectory::ReadAll(own, DataDirectory::kSmallFileReadCap);
        if (f.ok) {
            InputBindingsLoad r = Parse(f.data, own.string());
            if (r.ok) return r;
            Log::Errorf("{}; using the default key bindings", r.error);
        } else {
            Log::Errorf("{}; using the default key bindings", f.error);
        }
    }
    return LoadShipped(contentRoot);
}

// Nothing stands behind this file: a failure to read or parse it goes back to the caller in the
// result.
InputBindingsLoad KeyBindings::LoadShipped(const std::filesystem::path& contentRoot) {
    // Relative content roots are relative to the working directory, not the data directory.
    std::error_code ec;
    const std::filesystem::path shipped = std::filesystem::absolute(contentRoot, ec) / kFileName;
    const FileReadResult f = DataDirectory::ReadAll(shipped, DataDirectory::kSmallFileReadCap);
    if (!f.ok) {
        InputBindingsLoad r;
        r.error = f.error;
        return r;
    }
    return Parse(f.data, shipped.string());
}

std::string KeyBindings::Serialize(const InputBindings& b) {
    // Starts as an object because a default json value is null, and Parse would refuse null where
    // it expects axes. The same goes for the two button maps below.
    json axes = json::object();
    // A list of pairs that each begin with a string becomes a JSON object. If an axis name occurs
    // twice, the later entry replaces the earlier one.
    for (const AxisBinding& a : b.keyboardAxes) axes[a.axis] = {{"negative", a.negative}, {"positive", a.positive}};
    json keys = json::object();
    for (const ButtonBinding& k : b.keyboardButtons) keys[k.button] = k.keys;
    json pad = json::object();
    for (const ButtonBinding& k : b.controllerButtons) pad[k.button] = k.keys;
    const json doc{{"version", kVersion},
                   {"keyboard", {{"axes", std::move(axes)}, {"buttons", std::move(keys)}}},
                   {"controller", {{"buttons", std::move(pad)}}}};
    return doc.dump(2) + "\n";
}

}  // namespace engine
