/*
 * Loads skeletons from JSON by way of a binary copy kept in the cache folder. With such a folder,
 * LoadFile reads the JSON every time and derives a key from its bytes; if the stored file opens
 * under that key and decodes, parsing is skipped, otherwise the JSON is parsed and a new copy
 * written over the old. WriteBody and BodyReader are two halves of one format without field tags,
 * so each value must be read in the order and width it was written.
 */
#include "engine/animation/SkeletonCache.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/CacheFile.h"
#include "engine/files/DataDirectory.h"

#ifndef AURA_SKELETON_LOADER_DIGEST
#error "AURA_SKELETON_LOADER_DIGEST (a digest of the skeleton loader's sources) is set by the build"
#endif

namespace engine {
namespace {

// Shape vertices are stored as they lie in memory: six floats, position then colour.
static_assert(std::is_trivially_copyable_v<ShapeVertex> && sizeof(ShapeVertex) == 6 * sizeof(float) &&
                  offsetof(ShapeVertex, color) == 2 * sizeof(float),
              "shape vertices are six floats, position then colour");

// The Write and Read overloads for a type must stay mirror images: same fields, same order. A vec4
// takes 16 bytes, a size the minimum counts in BodyReader rely on.
void Write(CacheWriter& out, const glm::vec4& v) {
    for (int i = 0; i < 4; ++i) out.F32(v[i]);
}

bool Read(CacheReader& in, glm::vec4& v) { return in.F32(v.x) && in.F32(v.y) && in.F32(v.z) && in.F32(v.w); }

void Write(CacheWriter& out, const Affine2& m) {
    for (const float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) out.F32(f);
}

bool Read(CacheReader& in, Affine2& m) {
    return in.F32(m.a) && in.F32(m.b) && in.F32(m.c) && in.F32(m.d) && in.F32(m.tx) && in.F32(m.ty);
}

// The four control values go out for every kind, even those that ignore them on reading, so a
// curve is always 20 bytes: a 4-byte kind and four floats.
void Write(CacheWriter& out, const Curve& c) {
    out.U32(static_cast<std::uint32_t>(c.kind()));
    for (const float f : {c.x1(), c.y1(), c.x2(), c.y2()}) out.F32(f);
}

bool Read(CacheReader& in, Curve& c) {
    std::uint32_t kind = 0;
    float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
    if (!in.U32(kind) || !in.F32(x1) || !in.F32(y1) || !in.F32(x2) || !in.F32(y2)) return false;
    // The cast may produce a value no enumerator has; such a kind matches no case and ends at the
    // final return false. Curves are rebuilt through their factory functions, and the four floats
    // are dropped unless the kind is Bezier.
    switch (static_cast<Curve::Kind>(kind)) {
        case Curve::Kind::Linear: c = Curve::Linear(); return true;
        case Curve::Kind::Stepped: c = Curve::Stepped(); return true;
        case Curve::Kind::Bezier: c = Curve::Bezier(x1, y1, x2, y2); return true;
    }
    return false;
}

void Write(CacheWriter& out, const Attachment& a) {
    out.Text(a.name);
    // Written as 1 or 0 rather than the enum's number, so reordering AttachmentType does not
    // change the format.
    out.U32(a.type == AttachmentType::Sprite ? 1u : 0u);
    out.U32(static_cast<std::uint32_t>(a.mesh.vertices.size()));
    out.Raw(a.mesh.vertices.data(), a.mesh.vertices.size() * sizeof(ShapeVertex));
    out.U32(static_cast<std::uint32_t>(a.mesh.indices.size()));
    out.Raw(a.mesh.indices.data(), a.mesh.indices.size() * sizeof(std::uint16_t));
    out.Text(a.sprite);
    Write(out, a.spriteQuad);
    Write(out, a.spriteColor);
}

bool Read(CacheReader& in, Attachment& a) {
    std::uint32_t type = 0, vertices = 0, indices = 0;
    if (!in.Text(a.name) || !in.U32(type) || type > 1 || !in.Count(vertices, sizeof(ShapeVertex))) return false;
    a.type = type == 1 ? AttachmentType::Sprite : AttachmentType::Shape;
    a.mesh.vertices.resize(vertices);
    if (!in.Raw(a.mesh.vertices.data(), vertices * sizeof(ShapeVertex))) return false;
    if (!in.Count(indices, sizeof(std::uint16_t)) || indices % 3 != 0) return false;
    a.mesh.indices.resize(indices);
    if (!in.Raw(a.mesh.indices.data(), indices * sizeof(std::uint16_t))) return false;
    // An index must point at one of the shape's own vertices: with 4 vertices, 3 is accepted and 4
    // refused. Drawing only adds an offset to these indices and relies on them being in range.
    for (const std::uint16_t index : a.mesh.indices) {
        if (index >= vertices) return false;
    }
    return in.Text(a.sprite) && Read(in, a.spriteQuad) && Read(in, a.spriteColor);
}

// The body: name; bones; slots; event names; skins with their attachments (slot, name id,
// attachment); animations with their timelines, attachment switches and events; the skins'
// animation stand-ins (skin, asked, shown). Every index is
// checked against what it points at when read back.
void WriteBody(CacheWriter& out, const SkeletonData& data) {
    out.Text(data.name());
    out.U32(static_cast<std::uint32_t>(data.bones().size()));
    for (const BoneData& bone : data.bones()) {
        out.Text(bone.name);
        out.I32(bone.parent);
        for (const float f : {bone.setup.x, bone.setup.y, bone.setup.rotation, bone.setup.scaleX, bone.setup.scaleY}) {
            out.F32(f);
        }
        out.F32(bone.length);
    }
    out.U32(static_cast<std::uint32_t>(data.slots().size()));
    for (const SlotData& slot : data.slots()) {
        out.Text(slot.name);
        out.I32(slot.bone);
        Write(out, slot.color);
        out.I32(slot.attachment);
        out.U32(slot.blend == BlendMode::Additive ? 1u : 0u);
    }
    out.U32(static_cast<std::uint32_t>(data.eventNames().size()));
    for (const std::string& name : data.eventNames()) out.Text(name);
    out.U32(static_cast<std::uint32_t>(data.skins().size()));
    for (const Skin& skin : data.skins()) {
        out.Text(skin.name());
        out.U32(static_cast<std::uint32_t>(skin.size()));
        skin.ForEach([&](int slot, int nameId, const Attachment& attachment) {
            out.I32(slot);
            out.I32(nameId);
            Write(out, attachment);
        });
    }
    out.U32(static_cast<std::uint32_t>(data.animations().size()));
    for (const Animation& animation : data.animations()) {
        out.Text(animation.name());
        out.F32(animation.duration());
        out.F32(animation.mixIn());
        out.U32(static_cast<std::uint32_t>(animation.timelines().size()));
        for (const Animation::Timeline& timeline : animation.timelines()) {
            // The property, like the curve kind, is stored as the enum's own number, so the order
            // of those enumerators is part of the format.
            out.U32(static_cast<std::uint32_t>(timeline.property));
            out.I32(timeline.target);
            out.U32(static_cast<std::uint32_t>(timeline.keys.size()));
            for (const Animation::Key& key : timeline.keys) {
                out.F32(key.time);
                Write(out, key.value);
                Write(out, key.curve);
            }
        }
        out.U32(static_cast<std::uint32_t>(animation.attachmentTimelines().size()));
        for (const Animation::AttachmentTimeline& timeline : animation.attachmentTimelines()) {
            out.I32(timeline.slot);
            out.U32(static_cast<std::uint32_t>(timeline.keys.size()));
            for (const Animation::AttachmentKey& key : timeline.keys) {
                out.F32(key.time);
                out.I32(key.nameId);
            }
        }
        out.U32(static_cast<std::uint32_t>(animation.events().size()));
        for (const Animation::EventKey& key : animation.events()) {
            out.F32(key.time);
            out.I32(key.event);
        }
    }
    std::uint32_t standIns = 0;
    for (const Skin& skin : data.skins()) standIns += static_cast<std::uint32_t>(skin.animationStandIns().size());
    out.U32(standIns);
    for (std::size_t i = 0; i < data.skins().size(); ++i) {
        for (const auto& [asked, shown] : data.skins()[i].animationStandIns()) {
            out.I32(static_cast<std::int32_t>(i));
            out.I32(asked);
            out.I32(shown);
        }
    }
}

// True for low <= value < end, where low may be negative. Negative values skip the comparison with
// end, since as size_t they would be huge: with low -1 and end 0, -1 passes and 0 fails.
bool InRange(std::int32_t value, std::int32_t low, std::size_t end) {
    return value >= low && (value < 0 || static_cast<std::size_t>(value) < end);
}

// Rebuilds SkeletonData from a body in a single pass, filling members section by section so later
// sections can check their indices against earlier ones. Reading uses up the input and moves the
// members out, so an instance serves one Read.
class BodyReader {
public:
    explicit BodyReader(std::string_view body) : in_(body) {}

    std::shared_ptr<const SkeletonData> Read(std::string& why) {
        if (!ReadAll()) {
            why = "its contents do not fit together (" + what_ + ")";
            return nullptr;
        }
        if (in_.left() != 0) {
            why = "it has bytes after its last animation stand-in";
            return nullptr;
        }
        return std::make_shared<const SkeletonData>(std::move(name_), std::move(bones_), std::move(slots_),
                                                    std::move(skins_), std::move(animations_), std::move(events_));
    }

private:
    bool Fail(std::string what) {
        what_ = std::move(what);
        return false;
    }

    bool ReadAll() {
        return in_.Text(name_) ? ReadBones() && ReadSlots() && ReadEvents() && ReadSkins() && ReadAnimations() &&
                                     ReadStandIns()
                               : Fail("name");
    }

    bool ReadStandIns() {
        std::uint32_t count = 0;
        if (!in_.Count(count, 3 * 4)) return Fail("animation stand-ins");
        for (std::uint32_t i = 0; i < count; ++i) {
            std::int32_t skin = 0, asked = 0, shown = 0;
            if (!in_.I32(skin) || !in_.I32(asked) || !in_.I32(shown) || !InRange(skin, 0, skins_.size()) ||
                !InRange(asked, 0, animations_.size()) || !InRange(shown, 0, animations_.size())) {
                return Fail("animation stand-in " + std::to_string(i + 1));
            }
            skins_[static_cast<std::size_t>(skin)].SetAnimationFor(asked, shown);
        }
        return true;
    }

    bool ReadBones() {
        std::uint32_t count = 0;
        // The second argument is the fewest bytes one bone takes: 4 for the name without its
        // characters, 4 for the parent and 24 for six floats, 32 in all. It has to change with the
        // fields written per bone.
        if (!in_.Count(count, 4 + 4 + 6 * 4)) return Fail("bones");
        bones_.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            BoneData& bone = bones_[i];
            BoneTransform& s = bone.setup;
            // The parent is checked against i, not count, so a parent precedes its children and
            // cycles cannot occur: bone 0 accepts only -1, bone 2 accepts -1, 0 or 1.
            if (!in_.Text(bone.name) || !in_.I32(bone.parent) || !in_.F32(s.x) || !in_.F32(s.y) || !in_.F32(s.rotation) ||
                !in_.F32(s.scaleX) || !in_.F32(s.scaleY) || !in_.F32(bone.length) || !InRange(bone.parent, -1, i)) {
                return Fail("bone " + std::to_string(i + 1));
            }
        }
        return true;
    }

    bool ReadSlots() {
        std::uint32_t count = 0;
        if (!in_.Count(count, 4 + 4 + 4 * 4 + 4 + 4)) return Fail("slots");
        slots_.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            SlotData& slot = slots_[i];
            std::uint32_t blend = 0;
            if (!in_.Text(slot.name) || !in_.I32(slot.bone) || !engine::Read(in_, slot.color) || !in_.I32(slot.attachment) ||
                !in_.U32(blend) || blend > 1 || !InRange(slot.bone, 0, bones_.size()) || slot.attachment < -1) {
                return Fail("slot " + std::to_string(i + 1));
            }
            slot.blend = blend == 1 ? BlendMode::Additive : BlendMode::Normal;
        }
        return true;
    }

    bool ReadEvents() {
        std::uint32_t count = 0;
        if (!in_.Count(count, 4)) return Fail("event names");
        events_.resize(count);
        for (std::string& name : events_) {
            if (!in_.Text(name)) return Fail("event names");
        }
        return true;
    }

    bool ReadSkins() {
        std::uint32_t count = 0;
        if (!in_.Count(count, 8)) return Fail("skins");
        skins_.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string name;
            std::uint32_t attachments = 0;
            if (!in_.Text(name) || !in_.Count(attachments, 8)) return Fail("skin " + std::to_string(i + 1));
            Skin& skin = skins_.emplace_back(std::move(name), static_cast<int>(slots_.size()));
            for (std::uint32_t a = 0; a < attachments; ++a) {
                std::int32_t slot = 0, nameId = 0;
                Attachment attachment;
                if (!in_.I32(slot) || !in_.I32(nameId) || !InRange(slot, 0, slots_.size()) || nameId < 0 ||
                    !engine::Read(in_, attachment)) {
                    return Fail("skin \"" + skin.name() + "\", attachment " + std::to_string(a + 1));
                }
                skin.Add(slot, nameId, std::move(attachment));
            }
        }
        return true;
    }

    bool ReadAnimations() {
        std::uint32_t count = 0;
        // An animation with an empty name and no timelines or events still takes 24 bytes: 4 for
        // the name, 8 for duration and mix-in, and 12 for three counts.
        if (!in_.Count(count, 4 + 4 + 4 + 3 * 4)) return Fail("animations");
        animations_.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!ReadAnimation()) return Fail("animation " + std::to_string(i + 1) + (what_.empty() ? "" : ": " + what_));
        }
        return true;
    }

    bool ReadAnimation() {
        std::string name;
        float duration = 0.f, mixIn = 0.f;
        std::uint32_t count = 0;
        // Written as !(duration > 0) rather than duration <= 0 so that NaN, which fails both
        // comparisons, is refused too.
        if (!in_.Text(name) || !in_.F32(duration) || !in_.F32(mixIn) || !(duration > 0.f) || !(mixIn >= 0.f)) return false;
        std::vector<Animation::Timeline> timelines;
        if (!in_.Count(count, 4 + 4 + 4)) return false;
        timelines.resize(count);
        for (Animation::Timeline& timeline : timelines) {
            std::uint32_t property = 0, keys = 0;
            // Each key takes 40 bytes: 4 for the time, 16 for the value and 20 for the curve. A
            // timeline without keys is refused. SlotColor is the highest property accepted, so one
            // added after it needs this bound moved.
            if (!in_.U32(property) || property > static_cast<std::uint32_t>(Animation::Property::SlotColor) ||
                !in_.I32(timeline.target) || !in_.Count(keys, 4 + 16 + 20) || keys == 0) {
                return false;
            }
            timeline.property = static_cast<Animation::Property>(property);
            // Slot colour timelines target a slot and all others a bone, so the same number is
            // checked against a different list.
            const bool onSlot = timeline.property == Animation::Property::SlotColor;
            if (!InRange(timeline.target, 0, onSlot ? slots_.size() : bones_.size())) return false;
            timeline.keys.resize(keys);
            for (Animation::Key& key : timeline.keys) {
                if (!in_.F32(key.time) || !engine::Read(in_, key.value) || !engine::Read(in_, key.curve)) return false;
            }
        }
        std::vector<Animation::AttachmentTimeline> attachments;
        if (!in_.Count(count, 4 + 4)) return false;
        attachments.resize(count);
        for (Animation::AttachmentTimeline& timeline : attachments) {
            std::uint32_t keys = 0;
            if (!in_.I32(timeline.slot) || !InRange(timeline.slot, 0, slots_.size()) || !in_.Count(keys, 8) || keys == 0) {
                return false;
            }
            timeline.keys.resize(keys);
            for (Animation::AttachmentKey& key : timeline.keys) {
                if (!in_.F32(key.time) || !in_.I32(key.nameId) || key.nameId < -1) return false;
            }
        }
        std::vector<Animation::EventKey> events;
        if (!in_.Count(count, 8)) return false;
        events.resize(count);
        for (Animation::EventKey& key : events) {
            if (!in_.F32(key.time) || !in_.I32(key.event) || !InRange(key.event, 0, events_.size())) return false;
        }
        animations_.emplace_back(std::move(name), duration, mixIn, std::move(timelines), std::move(attachments),
                                 std::move(events));
        return true;
    }

    CacheReader in_;
    std::string what_;
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::string> events_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
};

}  // namespace

// Combines the loader digest, the JSON's length and its checksum, so an edit to the file or a
// change to the loader gives a new key, and a copy stored under the old one is refused.
std::uint64_t SkeletonCache::Key(std::string_view json) {
    std::uint64_t key = CacheFile::Mix(CacheFile::kMixStart, AURA_SKELETON_LOADER_DIGEST);
    key = CacheFile::Mix(key, std::to_string(json.size()));
    key ^= CacheFile::Checksum(json);
    return key;
}

// Only the path enters the name, not the contents, so a changed JSON overwrites its old copy
// rather than adding a file. The digest of the full path keeps apart files that share a stem, such
// as a/hero.json and b/hero.json.
std::filesystem::path SkeletonCache::FileFor(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec) full = path;
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(CacheFile::Mix(CacheFile::kMixStart, full.lexically_normal().string())));
    return CacheFile::Folder() / ("skeleton-" + path.stem().string() + "-" + digest + ".bin");
}

std::string SkeletonCache::Encode(std::uint64_t key, const SkeletonData& data) {
    CacheWriter body;
    WriteBody(body, data);
    return CacheFile::Seal(kMagic, kFormatVersion, key, body.bytes());
}

// Two stages can refuse: CacheFile::Open, which is given the key and format version, and
// BodyReader, which checks the contents. Either way the result is null and the reason comes back
// in why. The body is a view, so file must stay alive until the read is done.
std::shared_ptr<const SkeletonData> SkeletonCache::Decode(std::string_view file, std::uint64_t key, std::string& why) {
    const std::optional<std::string_view> body = CacheFile::Open(file, kMagic, kFormatVersion, key, why);
    if (!body) return nullptr;
    return BodyReader(*body).Read(why);
}

SkeletonLoadResult SkeletonCache::LoadFile(const std::filesystem::path& path) {
    if (CacheFile::Folder().empty()) return SkeletonLoader::LoadFile(path);
    // Both are read as the paths say, never against the data folder.
    const FileReadResult json = DataDirectory::ReadAll(std::filesystem::absolute(path));
    if (json.notFound) return {nullptr, path.string() + ": cannot read the file"};
    if (!json.ok) return {nullptr, path.string() + ": cannot read the file (" + json.error + ")"};
    // The key is taken from the same bytes that are parsed below, so a file edited in the meantime
    // cannot be stored under a key that does not match it.
    const std::uint64_t key = Key(json.data);
    const std::filesystem::path file = std::filesystem::absolute(FileFor(path));
    // A copy that cannot be read, as on a first load, falls through without a message; one that is
    // read but refused is logged before the JSON is parsed again.
    if (const FileReadResult kept = DataDirectory::ReadAll(file); kept.ok) {
        std::string why;
        if (std::shared_ptr<const SkeletonData> data = Decode(kept.data, key, why)) return {std::move(data), {}};
        Log::Infof("skeleton cache {}: {}; loading {} again", file.string(), why, path.string());
    }
    SkeletonLoadResult loaded = SkeletonLoader::LoadString(json.data, path.string());
    if (!loaded.data) return loaded;
    // A failed write is only a warning: the skeleton in memory is complete and is returned as
    // usual.
    if (const FileResult written = DataDirectory::WriteAtomic(file, Encode(key, *loaded.data)); !written.ok) {
        Log::Warningf("the loaded skeleton was not kept for the next start: {}", written.error);
    }
    return loaded;
}

}  // namespace engine
