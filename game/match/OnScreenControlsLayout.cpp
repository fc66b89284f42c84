/*
 * Holds the rules for arranging the touch controls and the path between them and the player's
 * file. Moving and resizing work on a copy of the caller's list and hand it back only when the
 * changed control covers no other. Loading parses the file into a map by device key and picks one
 * entry, or the defaults; saving reads that map again, replaces one entry and writes the whole.
 * Defaults() ties these together: it sets the order, the ids that are recognised and the values
 * for whatever is absent. Check guards both ways, so a layout it refuses is neither loaded nor
 * written.
 */
#include "game/match/OnScreenControlsLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

using Control = OnScreenControlsLayout::Control;
using Verdict = OnScreenControlsLayout::Verdict;

constexpr float kWidth = engine::Canvas::kReferenceWidth;
constexpr float kHeight = engine::Canvas::kReferenceHeight;

struct Named {
    const char* id;
    const char* caption;
};
// Building order of the HUD: the stick, the attack, the right thumb's row, the left thumb's row.
constexpr Named kNames[] = {
    {"Stick", "STICK"},       {"ATK", "ATK"},      {"BLOCK", "BLOCK"}, {"TELEPORT", "TELEPORT"}, {"PUNCH", "COUNTER"},
    {"KI", "KI"},             {"CHARGE", "CHARGE"}, {"DASK", "DASH"},  {"VORTHA", "BEAM"},
};

// Has to run before the range tests in Check: a NaN is neither below a minimum nor above a
// maximum, so a NaN size or opacity would pass them.
bool Finite(const Control& c) {
    return std::isfinite(c.centre.x) && std::isfinite(c.centre.y) && std::isfinite(c.size) && std::isfinite(c.opacity);
}

std::string CaptionOf(const Control& c) { return std::string(OnScreenControlsLayout::Caption(c.id)); }

// `what` is the verb of the sentence, so Resize gives "STICK cannot grow there: it would cover
// CHARGE." `other` must be a real index, not the -1 of CoveredBy, because it is cast to an
// unsigned type.
Verdict Refused(const std::vector<Control>& controls, size_t index, int other, const char* what) {
    return {false, fmt::format("{} cannot {} there: it would cover {}.", CaptionOf(controls[index]), what,
                               CaptionOf(controls[static_cast<size_t>(other)]))};
}

// The named aspect ratios of displays, long side over short side.
struct Shape {
    float ratio;
    const char* name;
};
constexpr Shape kShapes[] = {{4.0f / 3.0f, "4x3"},  {3.0f / 2.0f, "3x2"},   {16.0f / 10.0f, "16x10"},
                             {16.0f / 9.0f, "16x9"}, {18.0f / 9.0f, "18x9"}, {19.5f / 9.0f, "19.5x9"},
                             {20.0f / 9.0f, "20x9"}, {21.0f / 9.0f, "21x9"}};
// The bands of neighbours can overlap: 2.2 lies within 2% of both 19.5:9 (2.167) and 20:9 (2.222).
// DeviceKey takes the first match, so the order of kShapes decides, here for 19.5x9.
constexpr float kShapeTolerance = 0.02f;  // of the ratio
constexpr int kSmallBelow = 600;    // pixels on the shorter side
constexpr int kMediumBelow = 1100;  // pixels on the shorter side

}  // namespace

// Built on the first call and shared from then on, so callers that want to change it take a copy.
// These places must themselves pass Check: Load hands them out unchecked, and Parse and Save fill
// gaps with them.
const std::vector<Control>& OnScreenControlsLayout::Defaults() {
    // Everything sits in one row along the floor, under the fighters' feet: with the camera
    // zoomed out the ground line is about 120 canvas units above the bottom edge, so a fighter
    // standing or flying anywhere is never behind a control. The left thumb has the stick and
    // the moves that charge or travel, the right thumb the attack and the quick answers.
    static const std::vector<Control> defaults = [] {
        constexpr float kRowY = 52.0f;   // centre of the row of small buttons above the bottom edge
        constexpr float kSmall = 86.0f;  // diameter of a small button
        constexpr float kBig = 112.0f;   // the stick's and the attack's diameter
        // With a diameter of 86 this leaves 8 units between the rims of neighbours.
        constexpr float kPitch = 94.0f;  // from one small button's centre to the next
        // The right row runs leftwards from here, BLOCK at 1090 down to KI at 808; the left row
        // runs rightwards from 196 to 384.
        constexpr float kRightStart = kWidth - 190.0f;
        constexpr float kLeftStart = 196.0f;
        return std::vector<Control>{
            {"Stick", {88.0f, 62.0f}, kBig, 1.0f},
            {"ATK", {kWidth - 76.0f, 62.0f}, kBig, 1.0f},
            {"BLOCK", {kRightStart, kRowY}, kSmall, 1.0f},
            {"TELEPORT", {kRightStart - kPitch, kRowY}, kSmall, 1.0f},
            {"PUNCH", {kRightStart - 2.0f * kPitch, kRowY}, kSmall, 1.0f},
            {"KI", {kRightStart - 3.0f * kPitch, kRowY}, kSmall, 1.0f},
            {"CHARGE", {kLeftStart, kRowY}, kSmall, 1.0f},
            {"DASK", {kLeftStart + kPitch, kRowY}, kSmall, 1.0f},
            {"VORTHA", {kLeftStart + 2.0f * kPitch, kRowY}, kSmall, 1.0f},
        };
    }();
    return defaults;
}

// Keeps the centre at least a radius from each edge: for size 86, x stays within 43..1237 and y
// within 43..677. The size may not exceed the canvas height, or std::clamp would get a lower bound
// above its upper one.
glm::vec2 OnScreenControlsLayout::KeptInside(glm::vec2 centre, float size) {
    const float r = size * 0.5f;
    return {std::clamp(centre.x, r, kWidth - r), std::clamp(centre.y, r, kHeight - r)};
}

// Treats the controls as circles and returns the first hit in list order, not the nearest. `index`
// is not tested here, so the caller must pass a valid one.
int OnScreenControlsLayout::CoveredBy(const std::vector<Control>& controls, size_t index) {
    const Control& c = controls[index];
    for (size_t i = 0; i < controls.size(); ++i) {
        if (i == index) continue;
        // Two buttons of 86 may come as close as 76 units between centres; exactly 76 is still
        // allowed, since the test below is strict.
        const float reach = (c.size + controls[i].size) * 0.5f - kOverlapMargin;
        if (glm::length(c.centre - controls[i].centre) < reach) return static_cast<int>(i);
    }
    return -1;
}

// An unknown id comes back as a view of the caller's own characters, so the result must not
// outlive them.
std::string_view OnScreenControlsLayout::Caption(std::string_view id) {
    for (const Named& n : kNames) {
        if (id == n.id) return n.caption;
    }
    return id;
}

int OnScreenControlsLayout::IndexOf(std::string_view id) {
    const std::vector<Control>& all = Defaults();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// The key names entries in the saved file, so changing a threshold or a shape name would leave
// existing layouts unfound. 2400x1080 gives "medium-20x9", and 1080x2400 gives
// "medium-20x9-portrait".
std::string OnScreenControlsLayout::DeviceKey(int widthPixels, int heightPixels) {
    // At least one pixel each way keeps the ratio below from dividing by zero.
    const int w = std::max(1, widthPixels);
    const int h = std::max(1, heightPixels);
    const int shorter = std::min(w, h);
    const char* size = shorter < kSmallBelow ? "small" : shorter < kMediumBelow ? "medium" : "large";
    const float ratio = static_cast<float>(std::max(w, h)) / static_cast<float>(shorter);
    // The fallback for a shape near none of the named ones: 1000x800 stays "1.25x1", as 4:3
    // reaches down only to about 1.31.
    std::string shape = fmt::format("{:.2f}x1", ratio);
    for (const Shape& s : kShapes) {
        if (std::abs(ratio - s.ratio) <= s.ratio * kShapeTolerance) {
            shape = s.name;
            break;
        }
    }
    return fmt::format("{}-{}{}", size, shape, h > w ? "-portrait" : "");
}

std::string OnScreenControlsLayout::CurrentDeviceKey() {
    return DeviceKey(engine::Screen::outputWidth(), engine::Screen::outputHeight());
}

// Stops at the first fault. The size is tested before KeptInside uses it, which keeps the clamp's
// bounds in order.
Verdict OnScreenControlsLayout::Check(const std::vector<Control>& controls) {
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const std::string name = CaptionOf(c);
        if (!Finite(c)) return {false, name + " has a value that is not a number"};
        if (c.size < kMinSize || c.size > kMaxSize) {
            return {false, fmt::format("{} size {} is outside {}..{}", name, c.size, kMinSize, kMaxSize)};
        }
        if (c.opacity < kMinOpacity || c.opacity > 1.0f) {
            return {false, fmt::format("{} opacity {} is outside {}..1", name, c.opacity, kMinOpacity)};
        }
        // Clamping returns a value already in range unchanged, so the exact comparison does not
        // trip over rounding.
        if (OnScreenControlsLayout::KeptInside(c.centre, c.size) != c.centre) {
            return {false, fmt::format("{} at {}, {} is not inside the screen", name, c.centre.x, c.centre.y)};
        }
        if (const int other = OnScreenControlsLayout::CoveredBy(controls, i); other >= 0) {
            return {false, fmt::format("{} covers {}", name, CaptionOf(controls[static_cast<size_t>(other)]))};
        }
    }
    return {};
}

// The centre is clamped before the overlap test, so a drag past the edge stops at the edge: a
// control of size 112 sent to x = -20 lands at 56.
Verdict OnScreenControlsLayout::Move(std::vector<Control>& controls, size_t index, glm::vec2 centre) {
    if (index >= controls.size()) return {false, "There is no such control."};
    std::vector<Control> next = controls;
    next[index].centre = OnScreenControlsLayout::KeptInside(centre, next[index].size);
    if (const int other = OnScreenControlsLayout::CoveredBy(next, index); other >= 0) return Refused(next, index, other, "go");
    controls = std::move(next);
    return {};
}

// Growing near an edge also pushes the centre inwards. The default stick at (88, 62) grown to 160
// moves up to y = 80; CHARGE is then about 111.6 away where 113 is needed, so the change is
// refused.
Verdict OnScreenControlsLayout::Resize(std::vector<Control>& controls, size_t index, float size) {
    if (index >= controls.size()) return {false, "There is no such control."};
    std::vector<Control> next = controls;
    next[index].size = std::clamp(size, kMinSize, kMaxSize);
    next[index].centre = OnScreenControlsLayout::KeptInside(next[index].centre, next[index].size);
    if (const int other = OnScreenControlsLayout::CoveredBy(next, index); other >= 0) return Refused(next, index, other, "grow");
    controls = std::move(next);
    return {};
}

// Opacity cannot cause an overlap, so this changes the list in place; an index out of range does
// nothing.
void OnScreenControlsLayout::SetOpacity(std::vector<Control>& controls, size_t index, float opacity) {
    if (index < controls.size()) controls[index].opacity = std::clamp(opacity, kMinOpacity, 1.0f);
}

std::string OnScreenControlsLayout::Serialize(const std::map<std::string, std::vector<Control>>& layouts) {
    nlohmann::json doc = {{"version", kVersion}, {"layouts", nlohmann::json::object()}};
    for (const auto& [key, controls] : layouts) {
        nlohmann::json layout = nlohmann::json::object();
        for (const Control& c : controls) {
            // Floats widen to double here and narrow again in Parse, which restores the same
            // value, so an opacity saved at exactly kMinOpacity still passes Check.
            layout[c.id] = {{"x", c.centre.x}, {"y", c.centre.y}, {"size", c.size}, {"opacity", c.opacity}};
        }
        doc["layouts"][key] = std::move(layout);
    }
    return doc.dump(2) + "\n";
}

// One bad entry fails the whole text. `layouts` may already hold the devices read before it, so
// callers must look at `ok` first.
OnScreenControlsLayout::Parsed OnScreenControlsLayout::Parse(std::string_view text) {
    Parsed out;
    // The `false` turns exceptions off; broken text gives a discarded value instead.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.error = "it is not a JSON document";
        return out;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) {
        out.error = "version: missing or not a whole number";
        return out;
    }
    if (version->get<int>() != kVersion) {
        out.error = fmt::format("version {} is not the {} this game reads", version->dump(), kVersion);
        return out;
    }
    const auto layouts = doc.find("layouts");
    if (layouts == doc.end() || !layouts->is_object()) {
        out.error = "layouts: missing or not an object";
        return out;
    }
    for (const auto& [key, layout] : layouts->items()) {
        if (!layout.is_object()) {
            out.error = fmt::format("layouts.{}: not an object", key);
            return out;
        }
        // Starting from a copy of the defaults keeps their order. Ids in the file that the
        // defaults lack are never looked up.
        std::vector<Control> controls = Defaults();
        for (Control& c : controls) {
            const auto entry = layout.find(c.id);
            if (entry == layout.end()) continue;  // a control added since: at its default place
            if (!entry->is_object()) {
                out.error = fmt::format("layouts.{}.{}: not an object", key, c.id);
                return out;
            }
            // The two arrays are matched by position. A control that is named must give all four
            // values; only a wholly absent one falls back to its default.
            float* fields[] = {&c.centre.x, &c.centre.y, &c.size, &c.opacity};
            const char* names[] = {"x", "y", "size", "opacity"};
            for (size_t f = 0; f < 4; ++f) {
                const auto value = entry->find(names[f]);
                if (value == entry->end() || !value->is_number()) {
                    out.error = fmt::format("layouts.{}.{}.{}: missing or not a number", key, c.id, names[f]);
                    return out;
                }
                *fields[f] = value->get<float>();
            }
        }
        if (const Verdict v = Check(controls); !v.ok) {
            out.error = fmt::format("layouts.{}: {}", key, v.message);
            return out;
        }
        out.layouts[key] = std::move(controls);
    }
    out.ok = true;
    return out;
}

namespace {

// The file's layouts; a damaged file is moved aside (its reason in `problem`) and reads as none.
std::map<std::string, std::vector<Control>> ReadFile(std::string& problem) {
    const char* name = OnScreenControlsLayout::kFileName;
    const engine::FileReadResult read = engine::DataDirectory::ReadAll(name, engine::DataDirectory::kSmallFileReadCap);
    if (!read.ok) {
        // No file simply means nothing was saved yet, so it is not reported. A file that exists
        // but cannot be read is logged and left where it is.
        if (!read.notFound) {
            problem = read.error;
            engine::Log::Error("touch layout: " + read.error + "; the default layout is used");
        }
        return {};
    }
    OnScreenControlsLayout::Parsed parsed = OnScreenControlsLayout::Parse(read.data);
    // A member is not moved implicitly on return, so without std::move the map would be copied.
    if (parsed.ok) return std::move(parsed.layouts);
    problem = parsed.error;
    // Save writes under this same name, so the damaged text has to be out of the way before then.
    const engine::MoveAsideResult aside = engine::DataDirectory::MoveAside(name, OnScreenControlsLayout::kDamagedTag);
    if (aside.ok) {
        engine::Log::Error(fmt::format("touch layout file {} is damaged ({}); it was kept as {} and the default "
                                       "layout is used",
                                       name, parsed.error, aside.movedTo.filename().string()));
    } else {
        engine::Log::Error(fmt::format("touch layout file {} is damaged ({}) and could not be moved aside ({}); the "
                                       "default layout is used",
                                       name, parsed.error, aside.error));
    }
    return {};
}

}  // namespace

// A good file without this device's key is no problem: the defaults come back with fromFile false
// and `problem` empty.
OnScreenControlsLayout::Loaded OnScreenControlsLayout::Load(const std::string& deviceKey) {
    Loaded out;
    std::map<std::string, std::vector<Control>> layouts = ReadFile(out.problem);
    const auto it = layouts.find(deviceKey);
    if (it != layouts.end()) {
        out.controls = std::move(it->second);
        out.fromFile = true;
    } else {
        out.controls = Defaults();
    }
    return out;
}

// Matches by id, so the caller's list may be in any order or incomplete. Missing controls get
// their defaults, unknown ids are dropped, and the first of two equal ids counts.
engine::FileResult OnScreenControlsLayout::Save(const std::string& deviceKey, const std::vector<Control>& controls) {
    std::vector<Control> ordered = Defaults();
    for (Control& c : ordered) {
        const auto it = std::find_if(controls.begin(), controls.end(), [&](const Control& o) { return o.id == c.id; });
        if (it != controls.end()) c = *it;
    }
    // Checked before the file is touched, so a refused layout leaves the disk as it was.
    if (const Verdict v = Check(ordered); !v.ok) return {false, "the layout cannot be used: " + v.message};
    std::string problem;
    // Read afresh so that the other devices' entries are written back too. ReadFile has already
    // logged any problem, so the text is not used here.
    std::map<std::string, std::vector<Control>> layouts = ReadFile(problem);
    layouts[deviceKey] = std::move(ordered);
    return engine::DataDirectory::WriteAtomic(kFileName, Serialize(layouts));
}
