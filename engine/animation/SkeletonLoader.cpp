/*
 * Turns skeleton JSON into a finished SkeletonData, resolving names to indices as it reads so that
 * the result holds bone, slot, event and attachment references as numbers. The text is parsed to a
 * JSON tree first, then one Parser walks the tree section by section, each section looking names
 * up in the ones before it. A fault anywhere in the walk is thrown with its key path and ends the
 * load; LoadString catches it and returns null data with a message, so there is no half-loaded
 * result.
 */
#include "engine/animation/SkeletonLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/ShapeMeshBuilder.h"
#include "engine/files/DataDirectory.h"
#include "engine/resources/JsonReader.h"

namespace engine {
namespace {

using nlohmann::json;

// The JSON's own format number, separate from SkeletonCache::kFormatVersion. ParseHeader accepts
// exactly this value and quotes it in the error.
constexpr int kFormatVersion = 1;

// A fault in the file: where (key path) and what; the loader adds the file.
[[noreturn]] void Fail(const std::string& path, std::string message) { throw JsonFieldError(path, std::move(message)); }

// The reader gets a null value because just its path is of use here. Going through JsonReader
// leaves the spelling of key paths to one place.
std::string Member(const std::string& path, std::string_view key) { return JsonReader(json(), path).Path(key); }

std::string Element(const std::string& path, std::size_t i) { return JsonReader(json(), path).PathAt(i); }

// Gives back the very object it was passed, not a copy. Loops below take begin() from this result
// and end() from the original value, and the two iterators must belong to the same object.
const json& AsObject(const json& v, const std::string& path) {
    JsonReader(v, path).ExpectObject();
    return v;
}

const json& AsArray(const json& v, const std::string& path) { return JsonReader(v, path).AsArray(); }

float AsNumber(const json& v, const std::string& path) { return JsonReader(v, path).AsFloat(); }

std::string AsString(const json& v, const std::string& path) { return JsonReader(v, path).AsString(); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six digits give an opaque colour, eight carry their own alpha. "ff8000" becomes 1, 0.502, 0 and
// alpha 1.
glm::vec4 AsColor(const json& v, const std::string& path) {
    const std::string kExpected = "expected colour \"rrggbb\" or \"rrggbbaa\"";
    if (!v.is_string()) Fail(path, kExpected);
    const std::string s = v.get<std::string>();
    if (s.size() != 6 && s.size() != 8) Fail(path, kExpected);
    // Starts at 1 so that alpha stays opaque when the text has six digits and the loop ends after
    // three channels.
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) Fail(path, kExpected);
        // Two hex digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {c[0], c[1], c[2], c[3]};
}

// The results of Find are dropped on purpose: asking for a key marks it as known, and
// RejectUnknownFields then reports what was not asked for. A misspelt optional key is thus an
// error instead of a silent default.
void CheckKeys(const json& obj, const std::string& path, std::initializer_list<std::string_view> allowed) {
    JsonReader reader(obj, path);
    for (std::string_view key : allowed) reader.Find(key);
    reader.RejectUnknownFields();
}

const json& Required(const json& obj, const std::string& path, std::string_view key) {
    return JsonReader(obj, path).Required(key);
}

// The fallback stands in for a missing key alone. A value that is present goes through AsNumber,
// even when it is null.
float OptionalNumber(const json& obj, const std::string& path, std::string_view key, float fallback) {
    const auto it = obj.find(key);
    return it == obj.end() ? fallback : AsNumber(*it, Member(path, key));
}

// Zero is refused as well as negative numbers; used for sizes, outline widths and durations, where
// zero would leave nothing to draw or play.
float PositiveNumber(const json& obj, const std::string& path, std::string_view key) {
    const float v = AsNumber(Required(obj, path, key), Member(path, key));
    if (v <= 0.f) Fail(Member(path, key), "must be greater than 0");
    return v;
}

// Holds the state of one load. It keeps a reference to the JSON tree, which must outlive it, and
// Parse moves the collected vectors out, so an instance serves for a single Parse call.
class Parser {
public:
    explicit Parser(const json& root) : root_(root) {}

    // The order of the calls matters. Slots look up bones, skins are sized by the slot count,
    // animations look up bones, slots, events and skin attachments, and skin animations need both
    // skins and animations. Moving a section ahead of one it depends on would make valid names
    // fail as unknown.
    std::shared_ptr<const SkeletonData> Parse() {
        AsObject(root_, "");
        CheckKeys(root_, "", {"skeleton", "bones", "slots", "events", "skins", "animations", "skinAnimations"});
        ParseHeader();
        ParseBones();
        ParseSlots();
        ParseEvents();
        ParseSkins();
        // Has to wait until here: slots name their attachments before a single skin has been read.
        CheckSetupAttachments();
        ParseAnimations();
        ParseSkinAnimations();
        return std::make_shared<const SkeletonData>(name_, std::move(bones_), std::move(slots_), std::move(skins_),
                                                    std::move(animations_), std::move(events_));
    }

private:
    void ParseHeader() {
        const std::string path = "skeleton";
        const json& h = AsObject(Required(root_, "", "skeleton"), path);
        CheckKeys(h, path, {"format", "name", "defaultMix"});
        const float format = AsNumber(Required(h, path, "format"), Member(path, "format"));
        // The number is compared as a float, so 1 and 1.0 both pass while 1.5 is refused instead
        // of being cut down to 1.
        if (format != static_cast<float>(kFormatVersion)) {
            Fail(Member(path, "format"), "unsupported format version (this game reads " +
                                             std::to_string(kFormatVersion) + ")");
        }
        name_ = AsString(Required(h, path, "name"), Member(path, "name"));
        // Kept for ParseAnimation, which uses it for animations without a "mixIn" of their own.
        defaultMix_ = OptionalNumber(h, path, "defaultMix", 0.f);
        if (defaultMix_ < 0.f) Fail(Member(path, "defaultMix"), "must not be negative");
    }

    void ParseBones() {
        const json& list = AsArray(Required(root_, "", "bones"), "bones");
        if (list.empty()) Fail("bones", "needs at least one bone");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string path = Element("bones", i);
            const json& b = AsObject(list[i], path);
            CheckKeys(b, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
            BoneData bone;
            bone.name = AsString(Required(b, path, "name"), Member(path, "name"));
            // The bone is not in bones_ yet, so a match here means an earlier bone has the name.
            // Bones are referred to by name throughout the file, and a second one would be out of
            // reach.
            if (FindBone(bone.name) >= 0) Fail(Member(path, "name"), "duplicate bone '" + bone.name + "'");
            if (const auto it = b.find("parent"); it != b.end()) {
                const std::string parent = AsString(*it, Member(path, "parent"));
                // The search sees the bones read so far, so a parent's index is always lower than
                // its child's: bone 2 can hang from 0 or 1, but not from itself or from 3. This
                // keeps the parents-first order BoneData promises and rules out cycles. A bone
                // without the key keeps parent -1.
                bone.parent = FindBone(parent);
                if (bone.parent < 0) Fail(Member(path, "parent"), "no bone '" + parent + "' before this one");
            }
            bone.setup.x = OptionalNumber(b, path, "x", 0.f);
            bone.setup.y = OptionalNumber(b, path, "y", 0.f);
            bone.setup.rotation = OptionalNumber(b, path, "rotation", 0.f);
            // Scale falls back to 1, not 0, so that a bone which leaves it out keeps its size.
            bone.setup.scaleX = OptionalNumber(b, path, "scaleX", 1.f);
            bone.setup.scaleY = OptionalNumber(b, path, "scaleY", 1.f);
            bone.length = OptionalNumber(b, path, "length", 0.f);
            bones_.push_back(std::move(bone));
        }
    }

    void ParseSlots() {
        const json& list = AsArray(Required(root_, "", "slots"), "slots");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string path = Element("slots", i);
            const json& s = AsObject(list[i], path);
            CheckKeys(s, path, {"name", "bone", "color", "attachment", "blend"});
            SlotData slot;
            slot.name = AsString(Required(s, path, "name"), Member(path, "name"));
            // Skins and animations find slots by name, so a repeated name would leave the later
            // slot unreachable.
            if (FindSlot(slot.name) >= 0) Fail(Member(path, "name"), "duplicate slot '" + slot.name + "'");
            const std::string bone = AsString(Required(s, path, "bone"), Member(path, "bone"));
            slot.bone = FindBone(bone);
            if (slot.bone < 0) Fail(Member(path, "bone"), "no bone '" + bone + "'");
            if (const auto it = s.find("color"); it != s.end()) slot.color = AsColor(*it, Member(path, "color"));
            // A missing key and an explicit null both leave the id at -1, an empty slot. A name
            // gets its id now, but whether a skin provides it is checked later by
            // CheckSetupAttachments.
            if (const auto it = s.find("attachment"); it != s.end() && !it->is_null()) {
                slot.attachment = Intern(AsString(*it, Member(path, "attachment")));
            }
            if (const auto it = s.find("blend"); it != s.end()) {
                const std::string blend = AsString(*it, Member(path, "blend"));
                if (blend == "normal") slot.blend = BlendMode::Normal;
                else if (blend == "additive") slot.blend = BlendMode::Additive;
                else Fail(Member(path, "blend"), "expected \"normal\" or \"additive\"");
            }
            slots_.push_back(std::move(slot));
        }
    }

    // The section is optional. An event's place in the list becomes its id in animation keys, so
    // the order here must be carried unchanged into SkeletonData.
    void ParseEvents() {
        const auto it = root_.find("events");
        if (it == root_.end()) return;
        const json& list = AsArray(*it, "events");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string name = AsString(list[i], Element("events", i));
            if (std::find(events_.begin(), events_.end(), name) != events_.end()) {
                Fail(Element("events", i), "duplicate event '" + name + "'");
            }
            events_.push_back(std::move(name));
        }
    }

    void ParseSkins() {
        const auto it = root_.find("skins");
        if (it == root_.end()) return;
        const json& skins = AsObject(*it, "skins");
        // A json object iterates in key order, not file order, so skin indices follow the sorted
        // names: "blue" comes before "red" however the file lists them.
        for (auto s = skins.begin(); s != skins.end(); ++s) {
            const std::string skinPath = Member("skins", s.key());
            // Sized by the slots already read; the slot indices passed to Add below lie within
            // that count.
            Skin skin(s.key(), static_cast<int>(slots_.size()));
            for (auto slot = AsObject(s.value(), skinPath).begin(); slot != s.value().end(); ++slot) {
                const std::string slotPath = Member(skinPath, slot.key());
                const int slotIndex = FindSlot(slot.key());
                if (slotIndex < 0) Fail(slotPath, "no slot '" + slot.key() + "'");
                for (auto a = AsObject(slot.value(), slotPath).begin(); a != slot.value().end(); ++a) {
                    // The same attachment name gets the same id in every skin. That shared id lets
                    // one slot setting show a different picture per skin: two skins that both
                    // define "hat" are asked for the same number.
                    skin.Add(slotIndex, Intern(a.key()), ParseAttachment(a.key(), a.value(), Member(slotPath, a.key())));
                }
            }
            skins_.push_back(std::move(skin));
        }
    }

    // Builds one attachment of a skin. "none" and "sprite" return early; the three shape types
    // differ in how they make an outline and then share the mesh step at the end. Each branch
    // checks its own set of keys, so "radius" on an ellipse is an error.
    Attachment ParseAttachment(const std::string& name, const json& v, const std::string& path) {
        AsObject(v, path);
        const std::string type = AsString(Required(v, path, "type"), Member(path, "type"));
        Attachment a;
        a.name = name;
        const float x = OptionalNumber(v, path, "x", 0.f);
        const float y = OptionalNumber(v, path, "y", 0.f);
        const float rotation = OptionalNumber(v, path, "rotation", 0.f);
        // Turns and moves without scaling. Shapes use it on their vertices; a sprite builds its
        // own transform, which also holds its size.
        const Affine2 offset = Affine2::FromTRS(x, y, rotation, 1.f, 1.f);
        if (type == "none") {
            // Draws nothing: a skin hides a part the default skin has.
            CheckKeys(v, path, {"type"});
            return a;
        }
        if (type == "sprite") {
            CheckKeys(v, path, {"type", "x", "y", "rotation", "sprite", "width", "height", "color"});
            a.type = AttachmentType::Sprite;
            a.sprite = AsString(Required(v, path, "sprite"), Member(path, "sprite"));
            const float w = PositiveNumber(v, path, "width"), h = PositiveNumber(v, path, "height");
            // Width and height go in as scale, since the sprite starts as a unit square centred on
            // the origin. With x 3, y 0, no rotation, width 2 and height 1, the corner (0.5, 0.5)
            // lands at (4, 0.5).
            a.spriteQuad = Affine2::FromTRS(x, y, rotation, w, h);
            if (const auto it = v.find("color"); it != v.end()) a.spriteColor = AsColor(*it, Member(path, "color"));
            return a;
        }
        std::vector<glm::vec2> outline;
        if (type == "polygon") {
            CheckKeys(v, path, {"type", "x", "y", "rotation", "fill", "outline", "outlineWidth", "gradient", "points"});
            const std::string pointsPath = Member(path, "points");
            const json& pts = AsArray(Required(v, path, "points"), pointsPath);
            // Six numbers are three points, the fewest that enclose an area. The even count also
            // matters to the loop below, which reads pts[i + 1] without a further check.
            if (pts.size() < 6 || pts.size() % 2 != 0) Fail(pointsPath, "expected an even list of at least 6 numbers (x, y pairs)");
            for (std::size_t i = 0; i < pts.size(); i += 2) {
                // Error paths use the flat index of the number in the list: a bad y of the second
                // point is reported at element 3.
                outline.push_back({AsNumber(pts[i], Element(pointsPath, i)), AsNumber(pts[i + 1], Element(pointsPath, i + 1))});
            }
        } else if (type == "rect") {
            CheckKeys(v, path, {"type", "x", "y", "rotation", "fill", "outline", "outlineWidth", "gradient", "width",
                                "height", "radius"});
            const float w = PositiveNumber(v, path, "width"), h = PositiveNumber(v, path, "height");
            const float r = OptionalNumber(v, path, "radius", 0.f);
            // The small margin lets through a radius that is half the side but for float rounding.
            // For a 3 by 2 rectangle the limit is 1 plus 0.0001.
            if (r < 0.f || r > 0.5f * std::min(w, h) + 1e-4f) {
                Fail(Member(path, "radius"), "must lie between 0 and half the smaller side");
            }
            outline = ShapeMeshBuilder::RoundedRectOutline(w, h, r);
        } else if (type == "ellipse") {
            CheckKeys(v, path, {"type", "x", "y", "rotation", "fill", "outline", "outlineWidth", "gradient", "width",
                                "height"});
            outline = ShapeMeshBuilder::EllipseOutline(PositiveNumber(v, path, "width"), PositiveNumber(v, path, "height"));
        } else {
            Fail(Member(path, "type"), "expected \"polygon\", \"rect\", \"ellipse\", \"sprite\" or \"none\"");
        }
        ShapeMeshResult built = ShapeMeshBuilder::Build(outline, ParseStyle(v, path));
        // The builder reports a fault as text in its result. Passing it to Fail gives it the
        // attachment's key path like other errors.
        if (!built.error.empty()) Fail(path, "shape " + built.error);
        a.mesh = std::move(built.mesh);
        // The mesh is built around the shape's own origin, so the builder needs no knowledge of
        // the offset. Moving the vertices once here leaves just the bone and root transforms to
        // apply when drawing.
        for (ShapeVertex& vertex : a.mesh.vertices) vertex.position = offset.Apply(vertex.position);
        return a;
    }

    ShapeStyle ParseStyle(const json& v, const std::string& path) {
        ShapeStyle style;
        style.fill = AsColor(Required(v, path, "fill"), Member(path, "fill"));
        const auto outline = v.find("outline");
        const auto width = v.find("outlineWidth");
        // True when exactly one of the two is present. The error points at the absent one:
        // "outlineWidth" alone is reported at "outline".
        if ((outline == v.end()) != (width == v.end())) {
            Fail(Member(path, outline == v.end() ? "outline" : "outlineWidth"), "missing (outline and outlineWidth go together)");
        }
        if (outline != v.end()) {
            style.outline = AsColor(*outline, Member(path, "outline"));
            style.outlineWidth = PositiveNumber(v, path, "outlineWidth");
        }
        if (const auto it = v.find("gradient"); it != v.end()) {
            const std::string gp = Member(path, "gradient");
            const json& g = AsObject(*it, gp);
            // Type and colour are read before the key check because the allowed keys depend on the
            // type: "angle" belongs to linear, "x" and "y" to radial.
            const std::string type = AsString(Required(g, gp, "type"), Member(gp, "type"));
            style.gradientColor = AsColor(Required(g, gp, "color"), Member(gp, "color"));
            if (type == "linear") {
                CheckKeys(g, gp, {"type", "color", "angle"});
                style.gradient = ShapeStyle::Gradient::Linear;
                style.gradientAngle = OptionalNumber(g, gp, "angle", 0.f);
            } else if (type == "radial") {
                CheckKeys(g, gp, {"type", "color", "x", "y"});
                style.gradient = ShapeStyle::Gradient::Radial;
                style.gradientCentre = {OptionalNumber(g, gp, "x", 0.f), OptionalNumber(g, gp, "y", 0.f)};
            } else {
                Fail(Member(gp, "type"), "expected \"linear\" or \"radial\"");
            }
        }
        return style;
    }

    // Refuses a slot whose setup attachment is in no skin, which would otherwise show up as a part
    // that is silently missing. Slots with id -1 start empty and are passed over.
    void CheckSetupAttachments() {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].attachment >= 0 && !AnySkinHas(static_cast<int>(i), slots_[i].attachment)) {
                // The index serves for the JSON path too, because ParseSlots adds exactly one slot
                // per list element.
                Fail(Member(Element("slots", i), "attachment"),
                     "no skin has an attachment '" + attachmentNames_[static_cast<std::size_t>(slots_[i].attachment)] +
                         "' for slot '" + slots_[i].name + "'");
            }
        }
    }

    void ParseAnimations() {
        const auto it = root_.find("animations");
        if (it == root_.end()) return;
        const json& all = AsObject(*it, "animations");
        // Indices follow the sorted names here as well, as the section is a json object.
        for (auto a = all.begin(); a != all.end(); ++a) animations_.push_back(ParseAnimation(a.key(), a.value()));
    }

    // "skinAnimations": {skin: {animation asked for: the skin's own}}. The stand-in must last
    // exactly as long: what the game times by the animation stays the same for every skin.
    void ParseSkinAnimations() {
        const auto it = root_.find("skinAnimations");
        if (it == root_.end()) return;
        const json& all = AsObject(*it, "skinAnimations");
        for (auto s = all.begin(); s != all.end(); ++s) {
            const std::string skinPath = Member("skinAnimations", s.key());
            // Finds skins the file itself defines. The empty default skin is added later by
            // SkeletonData's constructor, so "default" is unknown here unless the file has it.
            const auto skin = std::find_if(skins_.begin(), skins_.end(), [&](const Skin& k) { return k.name() == s.key(); });
            if (skin == skins_.end()) Fail(skinPath, "no skin '" + s.key() + "'");
            for (auto a = AsObject(s.value(), skinPath).begin(); a != s.value().end(); ++a) {
                const std::string path = Member(skinPath, a.key());
                const int asked = FindAnimation(a.key());
                if (asked < 0) Fail(path, "no animation '" + a.key() + "'");
                const std::string shownName = AsString(a.value(), path);
                const int shown = FindAnimation(shownName);
                if (shown < 0) Fail(path, "no animation '" + shownName + "'");
                const float want = animations_[static_cast<std::size_t>(asked)].duration();
                const float got = animations_[static_cast<std::size_t>(shown)].duration();
                // An exact comparison works because both durations are read straight from the file
                // with no arithmetic: 0.5 and 0.50 give the same float.
                if (got != want) {
                    std::ostringstream msg;
                    msg << "'" << shownName << "' lasts " << got << " s; standing in for '" << a.key() << "' it must last "
                        << want << " s";
                    Fail(path, msg.str());
                }
                // Written while the parser still owns the skins; after Parse they are const.
                skin->SetAnimationFor(asked, shown);
            }
        }
    }

    int FindAnimation(const std::string& name) const {
        for (std::size_t i = 0; i < animations_.size(); ++i) {
            if (animations_[i].name() == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Duration is read first since each key's time is checked against it. Bone channels and slot
    // colours go into one list of timelines, attachment changes and events into lists of their
    // own, and the whole is handed to Animation.
    Animation ParseAnimation(const std::string& name, const json& v) {
        const std::string path = Member("animations", name);
        AsObject(v, path);
        CheckKeys(v, path, {"duration", "mixIn", "bones", "slots", "events"});
        const float duration = PositiveNumber(v, path, "duration");
        const float mixIn = OptionalNumber(v, path, "mixIn", defaultMix_);
        if (mixIn < 0.f) Fail(Member(path, "mixIn"), "must not be negative");
        std::vector<Animation::Timeline> timelines;
        std::vector<Animation::AttachmentTimeline> attachments;
        std::vector<Animation::EventKey> events;
        if (const auto bones = v.find("bones"); bones != v.end()) {
            const std::string bp = Member(path, "bones");
            for (auto b = AsObject(*bones, bp).begin(); b != bones->end(); ++b) {
                const std::string bonePath = Member(bp, b.key());
                const int bone = FindBone(b.key());
                if (bone < 0) Fail(bonePath, "no bone '" + b.key() + "'");
                const json& channels = AsObject(b.value(), bonePath);
                CheckKeys(channels, bonePath, {"rotate", "translate", "scale"});
                if (const auto r = channels.find("rotate"); r != channels.end()) {
                    // What the target index means depends on the property: a bone for rotate,
                    // translate and scale, a slot for SlotColor further down.
                    timelines.push_back(ParseTimeline(*r, Member(bonePath, "rotate"), Animation::Property::Rotate, bone, duration));
                }
                if (const auto t = channels.find("translate"); t != channels.end()) {
                    timelines.push_back(ParseTimeline(*t, Member(bonePath, "translate"), Animation::Property::Translate, bone, duration));
                }
                if (const auto s = channels.find("scale"); s != channels.end()) {
                    timelines.push_back(ParseTimeline(*s, Member(bonePath, "scale"), Animation::Property::Scale, bone, duration));
                }
            }
        }
        if (const auto slots = v.find("slots"); slots != v.end()) {
            const std::string sp = Member(path, "slots");
            for (auto s = AsObject(*slots, sp).begin(); s != slots->end(); ++s) {
                const std::string slotPath = Member(sp, s.key());
                const int slot = FindSlot(s.key());
                if (slot < 0) Fail(slotPath, "no slot '" + s.key() + "'");
                const json& channels = AsObject(s.value(), slotPath);
                CheckKeys(channels, slotPath, {"color", "attachment"});
                if (const auto c = channels.find("color"); c != channels.end()) {
                    timelines.push_back(ParseTimeline(*c, Member(slotPath, "color"), Animation::Property::SlotColor, slot, duration));
                }
                if (const auto at = channels.find("attachment"); at != channels.end()) {
                    // Kept apart from the other timelines because its keys hold attachment ids,
                    // which cannot be blended as numbers can.
                    attachments.push_back(ParseAttachmentTimeline(*at, Member(slotPath, "attachment"), slot, duration));
                }
            }
        }
        if (const auto list = v.find("events"); list != v.end()) {
            const std::string ep = Member(path, "events");
            AsArray(*list, ep);
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string kp = Element(ep, i);
                const json& e = AsObject((*list)[i], kp);
                CheckKeys(e, kp, {"time", "name"});
                const float time = KeyTime(e, kp, duration);
                const std::string eventName = AsString(Required(e, kp, "name"), Member(kp, "name"));
                const auto found = std::find(events_.begin(), events_.end(), eventName);
                if (found == events_.end()) Fail(Member(kp, "name"), "event '" + eventName + "' is not declared in \"events\"");
                // The position in events_ is the id, and the list moves unchanged into
                // SkeletonData: with "step" and "hit" declared in that order, "hit" is stored as
                // 1.
                events.push_back({time, static_cast<int>(found - events_.begin())});
            }
        }
        return Animation(name, duration, mixIn, std::move(timelines), std::move(attachments), std::move(events));
    }

    // Both ends are allowed: in an animation of 1.2 s a key at 0 or at 1.2 passes, one at 1.3
    // fails. Shared by timeline, attachment and event keys.
    float KeyTime(const json& key, const std::string& path, float duration) {
        const float time = AsNumber(Required(key, path, "time"), Member(path, "time"));
        if (time < 0.f) Fail(Member(path, "time"), "must not be negative");
        if (time > duration) {
            std::ostringstream msg;
            msg << "time " << time << " is after the end of the animation (" << duration << ")";
            Fail(Member(path, "time"), msg.str());
        }
        return time;
    }

    // Reads one channel's keys. A successful result has at least one key, times that strictly
    // increase, and all times within the animation.
    Animation::Timeline ParseTimeline(const json& v, const std::string& path, Animation::Property property, int target,
                                      float duration) {
        Animation::Timeline timeline;
        timeline.property = property;
        timeline.target = target;
        const json& keys = AsArray(v, path);
        if (keys.empty()) Fail(path, "needs at least one key");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string kp = Element(path, i);
            const json& k = AsObject(keys[i], kp);
            Animation::Key key;
            // Each property fills its own part of the four-part value: rotate uses x, translate
            // and scale use x and y, a colour uses all four.
            switch (property) {
                case Animation::Property::Rotate:
                    CheckKeys(k, kp, {"time", "angle", "curve"});
                    key.value.x = AsNumber(Required(k, kp, "angle"), Member(kp, "angle"));
                    break;
                case Animation::Property::Translate:
                case Animation::Property::Scale:
                    CheckKeys(k, kp, {"time", "x", "y", "curve"});
                    key.value.x = AsNumber(Required(k, kp, "x"), Member(kp, "x"));
                    key.value.y = AsNumber(Required(k, kp, "y"), Member(kp, "y"));
                    break;
                case Animation::Property::SlotColor:
                    CheckKeys(k, kp, {"time", "color", "curve"});
                    key.value = AsColor(Required(k, kp, "color"), Member(kp, "color"));
                    break;
            }
            key.time = KeyTime(k, kp, duration);
            // Equal times are refused too, so two neighbouring keys always have a span above zero
            // between them. back() is the previous key, which exists because i is above 0.
            if (i > 0 && key.time <= timeline.keys.back().time) Fail(Member(kp, "time"), "keys must be in increasing time order");
            // A key without "curve" keeps the default curve of Animation::Key.
            if (const auto c = k.find("curve"); c != k.end()) key.curve = ParseCurve(*c, Member(kp, "curve"));
            timeline.keys.push_back(key);
        }
        return timeline;
    }

    // An unknown word or an array of another length falls through to the final Fail, which does
    // not return, so no value is needed after it.
    Curve ParseCurve(const json& v, const std::string& path) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (s == "linear") return Curve::Linear();
            if (s == "stepped") return Curve::Stepped();
        } else if (v.is_array() && v.size() == 4) {
            float c[4];
            for (std::size_t i = 0; i < 4; ++i) c[i] = AsNumber(v[i], Element(path, i));
            // The x values are time, and within [0, 1] the curve cannot run backwards in it. The y
            // values are free, so a curve may overshoot: [0.3, -0.5, 0.7, 1.5] passes, [1.2, 0,
            // 0.5, 1] does not.
            if (c[0] < 0.f || c[0] > 1.f || c[2] < 0.f || c[2] > 1.f) Fail(path, "bezier x values must lie in [0, 1]");
            return Curve::Bezier(c[0], c[1], c[2], c[3]);
        }
        Fail(path, "expected \"linear\", \"stepped\" or a bezier [x1, y1, x2, y2]");
    }

    Animation::AttachmentTimeline ParseAttachmentTimeline(const json& v, const std::string& path, int slot, float duration) {
        Animation::AttachmentTimeline timeline;
        timeline.slot = slot;
        const json& keys = AsArray(v, path);
        if (keys.empty()) Fail(path, "needs at least one key");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string kp = Element(path, i);
            const json& k = AsObject(keys[i], kp);
            CheckKeys(k, kp, {"time", "name"});
            Animation::AttachmentKey key;
            key.time = KeyTime(k, kp, duration);
            if (i > 0 && key.time <= timeline.keys.back().time) Fail(Member(kp, "time"), "keys must be in increasing time order");
            const json& name = Required(k, kp, "name");
            // "name" must be present but may be null; such a key keeps the default id and needs no
            // skin to provide it.
            if (!name.is_null()) {
                const std::string n = AsString(name, Member(kp, "name"));
                key.nameId = Intern(n);
                // Needs the skins to be read already. The slot counts as well as the name: an
                // attachment defined for another slot does not pass.
                if (!AnySkinHas(slot, key.nameId)) {
                    Fail(Member(kp, "name"), "no skin has an attachment '" + n + "' for slot '" +
                                                 slots_[static_cast<std::size_t>(slot)].name + "'");
                }
            }
            timeline.keys.push_back(key);
        }
        return timeline;
    }

    // One skin with the attachment is enough; the others may lack it. Without skins the answer is
    // false, so a file that names an attachment must have a "skins" section.
    bool AnySkinHas(int slot, int nameId) const {
        return std::any_of(skins_.begin(), skins_.end(), [&](const Skin& s) { return s.Find(slot, nameId) != nullptr; });
    }

    // Gives each distinct name its position in attachmentNames_. Names are added at the end and
    // not removed, so an id stays good for the whole load: "hat", "sword", "hat" give 0, 1, 0.
    int Intern(const std::string& name) {
        const auto it = std::find(attachmentNames_.begin(), attachmentNames_.end(), name);
        if (it != attachmentNames_.end()) return static_cast<int>(it - attachmentNames_.begin());
        attachmentNames_.push_back(name);
        return static_cast<int>(attachmentNames_.size()) - 1;
    }

    // During ParseBones this sees just the bones read so far, which the duplicate and parent
    // checks rely on.
    int FindBone(const std::string& name) const {
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            if (bones_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    int FindSlot(const std::string& name) const {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // A reference, not a copy: the document in LoadString has to stay alive while Parse runs.
    const json& root_;
    std::string name_;
    float defaultMix_ = 0.f;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::string> events_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    // Stays behind when Parse hands over the data. Slots, skins and timelines carry the ids, and
    // the text is needed here for interning and for error messages.
    std::vector<std::string> attachmentNames_;
};

}  // namespace

// The file is read by its absolute path, while messages show the path as the caller gave it.
// Failure to read comes back as null data and a message, as do faults in the content.
SkeletonLoadResult SkeletonLoader::LoadFile(const std::filesystem::path& path) {
    const FileReadResult read = DataDirectory::ReadAll(std::filesystem::absolute(path));
    if (read.notFound) return {nullptr, path.string() + ": cannot read the file"};
    if (!read.ok) return {nullptr, path.string() + ": cannot read the file (" + read.error + ")"};
    return LoadString(read.data, path.string());
}

// Broken JSON syntax is reported by ParseJson in doc.error, while faults in what the JSON says
// arrive as JsonFieldError. Both end as null data and a message that starts with the source. Other
// exceptions are not caught here.
SkeletonLoadResult SkeletonLoader::LoadString(std::string_view text, const std::string& source) {
    JsonDocument doc = ParseJson(text);
    if (!doc.ok()) return {nullptr, source + ": " + doc.error};
    try {
        // The parser copies strings and numbers out of the tree, so the result stays usable after
        // doc is destroyed on return.
        return {Parser(doc.value).Parse(), {}};
    } catch (const JsonFieldError& e) {
        return {nullptr, source + ": " + e.what()};
    }
}

}  // namespace engine
