#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/files/DataDirectory.h"

// Where the fight's on-screen stick and buttons sit, how big they are and how opaque, for one
// kind of device. Positions are the controls' centres in canvas units (1280x720, origin at the
// bottom-left), sizes their diameters. The player's layouts live in the data directory's
// touch_layout.json, one per device key (the display's size class and shape), so a phone and a
// tablet sharing a data folder each keep their own:
//
//   {"version": 1, "layouts": {"medium-16x9": {"Stick": {"x": 88, "y": 62, "size": 112,
//                                              "opacity": 1}, "ATK": {...}, ...}}}
//
// A control a layout does not name stands where the defaults put it. A file that cannot be read
// as such a document (or one of another version) is moved aside, reported once, and the
// defaults are used; nothing the player saved is ever deleted.
class OnScreenControlsLayout {
public:
    static constexpr const char* kFileName = "touch_layout.json";
    static constexpr const char* kDamagedTag = "damaged";
    static constexpr int kVersion = 1;
    static constexpr float kMinSize = 60.0f;      // canvas units: a thumb still finds it
    static constexpr float kMaxSize = 220.0f;     // canvas units
    static constexpr float kMinOpacity = 0.15f;   // never fully invisible, or it is forgotten
    static constexpr float kOverlapMargin = 10.0f;  // canvas units two controls' rims may share

    struct Control {
        std::string id;     // "Stick", or the virtual button the button holds ("ATK", "DASK", ...)
        glm::vec2 centre{0.0f};
        float size = 0.0f;
        float opacity = 1.0f;
    };
    // What a move, a resize or a check found.
    struct Verdict {
        bool ok = true;
        std::string message;  // for the player; empty when ok
    };
    // What reading the file gave for one device.
    struct Loaded {
        std::vector<Control> controls;  // always complete: the defaults where the file says nothing
        bool fromFile = false;          // the player's saved layout for this device is in force
        std::string problem;            // why the file was set aside; empty when it was not
    };

    // Every on-screen control in building order, at its default place.
    static const std::vector<Control>& Defaults();
    // The caption the editor shows for a control id ("DASK" is "DASH").
    static std::string_view Caption(std::string_view id);
    // The index of a control in Defaults(), or -1.
    static int IndexOf(std::string_view id);

    // The key of a display of this many pixels: size class ("small", "medium", "large") by the
    // shorter side, then the shape ("16x9", "4x3", "195x90" for 19.5:9, ...).
    static std::string DeviceKey(int widthPixels, int heightPixels);
    // The key of the display the game runs on.
    static std::string CurrentDeviceKey();

    // Why these controls cannot be used as a layout (outside the screen, a size or an opacity
    // out of range, two controls on each other); ok when they can.
    static Verdict Check(const std::vector<Control>& controls);
    // A place for control `index` at `centre`, kept inside the screen; refused with the reason
    // when it would cover another control beyond the margin. The controls change only when ok.
    static Verdict Move(std::vector<Control>& controls, size_t index, glm::vec2 centre);
    // The same for a new size (kept within kMinSize..kMaxSize, then inside the screen).
    static Verdict Resize(std::vector<Control>& controls, size_t index, float size);
    // The nearest centre at which a control of this size lies wholly on the screen.
    static glm::vec2 KeptInside(glm::vec2 centre, float size);
    // The first control that control `index` covers beyond the margin, or -1.
    static int CoveredBy(const std::vector<Control>& controls, size_t index);
    // Clamped to kMinOpacity..1.
    static void SetOpacity(std::vector<Control>& controls, size_t index, float opacity);

    // The layout of this device: the saved one, else the defaults. A damaged file is moved aside
    // and reported in one log line.
    static Loaded Load(const std::string& deviceKey);
    // Writes this device's layout atomically, keeping the other devices' ones.
    static engine::FileResult Save(const std::string& deviceKey, const std::vector<Control>& controls);

    // The file's text and its reading, for the tests and the tools.
    static std::string Serialize(const std::map<std::string, std::vector<Control>>& layouts);
    struct Parsed {
        bool ok = false;
        std::map<std::string, std::vector<Control>> layouts;
        std::string error;  // names the device and the field
    };
    static Parsed Parse(std::string_view text);
};
