/*
 * Plays one skeleton on a game object and turns its pose into quads and meshes in the render list.
 * SetSkeletonData builds the skeleton and the animation state together from data_, so the three
 * are present or absent as one. Update only moves the track's time; Draw applies the track to the
 * skeleton if time or pose changed, has drawList_ list the attachments, then emits them in that
 * order. Subscriptions and tint live in the component because new data replaces both the skeleton
 * and the state.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/animation/SkeletonCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Render list meshes index their vertices with 16 bits.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<std::uint16_t>::max();

// Additive slots add their light whatever the skeleton's own blend.
RenderBlend SlotBlend(BlendMode slot, RenderBlend skeleton) {
    return slot == BlendMode::Additive ? RenderBlend::Additive : skeleton;
}

// The extra alpha scales only the fourth channel, so fading leaves red, green and blue as they
// are: with c.w 0.5 and alpha 0.5 the vertex gets an alpha of 0.25 before conversion to a byte.
RenderVertex ViewVertex(glm::vec2 p, glm::vec4 c, float alpha, glm::vec2 uv) {
    RenderVertex v;
    v.x = p.x;
    v.y = p.y;
    v.r = Color::ToByte(c.x);
    v.g = Color::ToByte(c.y);
    v.b = Color::ToByte(c.z);
    v.a = Color::ToByte(c.w * alpha);
    v.u = uv.x;
    v.v = uv.y;
    return v;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) {
    if (data) SetSkeletonData(std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonAnimation::LoadData(std::string_view path) {
    if (std::shared_ptr<SkeletonData> cached = Resources::Find<SkeletonData>(path)) return cached;
    std::string refused;
    const std::optional<std::filesystem::path> file = Resources::ContentFile(std::string(path) + ".json", refused);
    if (!file) {
        Log::Errorf("skeleton {}", refused);
        return nullptr;
    }
    const SkeletonLoadResult loaded = SkeletonCache::LoadFile(*file);
    if (!loaded.data) {
        Log::Error(loaded.error);
        return nullptr;
    }
    // The registry holds mutable pointers; everything reached through the data stays const.
    Resources::Register<SkeletonData>(std::string(path), std::const_pointer_cast<SkeletonData>(loaded.data));
    return loaded.data;
}

bool SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        Log::Errorf("skeleton animation on \"{}\": no skeleton data given", gameObject().name());
        return false;
    }
    data_ = std::move(data);
    skeleton_ = std::make_unique<Skeleton>(data_);
    skeleton_->SetColor(color_.vec4());
    state_ = std::make_unique<AnimationState>(data_);
    // asked_ is an index into the previous data's animations and could name an unrelated one, or
    // run past the end, in the new data.
    asked_ = -1;
    // The new state knows no listeners, so each is added again and its state id replaced; the ids
    // handed to callers stay the same.
    for (Subscription& s : subscriptions_) s.stateId = state_->AddListener(s.listener);
    // Entries are keyed by attachment address, and those addresses belong to the previous data.
    sprites_.clear();
    poseDirty_ = true;
    return true;
}

bool SkeletonAnimation::LoadSkeleton(std::string_view path) {
    std::shared_ptr<const SkeletonData> data = LoadData(path);
    return data && SetSkeletonData(std::move(data));
}

bool SkeletonAnimation::HasData(std::string_view action) const {
    if (data_) return true;
    Log::Errorf("skeleton animation on \"{}\" has no skeleton data: cannot {}", gameObject().name(), action);
    return false;
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!HasData("set a skin") || !skeleton_->SetSkin(name)) return false;
    poseDirty_ = true;
    return true;
}

const std::string& SkeletonAnimation::skinName() const {
    static const std::string kNone;
    return skeleton_ ? skeleton_->skin().name() : kNone;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    if (!HasData("reset the slots")) return;
    skeleton_->SetSlotsToSetupPose();
    poseDirty_ = true;
}

void SkeletonAnimation::SetToSetupPose() {
    if (!HasData("reset to the setup pose")) return;
    skeleton_->SetToSetupPose();
    poseDirty_ = true;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    if (!HasData("play an animation")) return false;
    const int asked = data_->FindAnimation(name);
    if (asked < 0) return state_->SetAnimation(name, loop);  // reports the unknown name
    // Set first: a listener hearing the start may ask for another animation at once.
    asked_ = asked;
    poseDirty_ = true;
    // The skin maps the asked index to the one it shows, and does so only at this moment: a later
    // SetSkin leaves the track on the index chosen here. asked_ keeps the unmapped index, which is
    // what animationName reports.
    return state_->SetAnimation(skeleton_->skin().AnimationFor(asked), loop);
}

const std::string& SkeletonAnimation::animationName() const {
    static const std::string kNone;
    if (!data_ || asked_ < 0) return kNone;
    return data_->animations()[static_cast<std::size_t>(asked_)].name();
}

SkeletonAnimation::ListenerId SkeletonAnimation::AddListener(AnimationListener listener) {
    // Callers get the component's own id rather than the state's, because the state and its ids
    // are replaced with the data. Before any data there is no state, so 0 holds the place until
    // SetSkeletonData fills it in.
    const ListenerId id = nextListenerId_++;
    const AnimationState::ListenerId stateId = state_ ? state_->AddListener(listener) : 0;
    subscriptions_.push_back({id, std::move(listener), stateId});
    return id;
}

void SkeletonAnimation::RemoveListener(ListenerId id) {
    const auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                 [id](const Subscription& s) { return s.id == id; });
    if (it == subscriptions_.end()) return;
    if (state_) state_->RemoveListener(it->stateId);
    subscriptions_.erase(it);
}

Color SkeletonAnimation::color() const { return color_; }

void SkeletonAnimation::SetColor(const Color& c) {
    color_ = c;
    if (skeleton_) skeleton_->SetColor(c.vec4());
}

// Needs both state_ and skeleton_; callers check first. It can be const because the flags are
// mutable and the skeleton is reached through a pointer, which lets Draw pose on demand.
void SkeletonAnimation::Pose() const {
    state_->Apply(*skeleton_);
    poseDirty_ = false;
    timeMoved_ = false;
}

const Skeleton* SkeletonAnimation::skeleton() const {
    if (state_ && timeMoved_) Pose();
    return skeleton_.get();
}

void SkeletonAnimation::Update() {
    if (!state_) return;
    state_->Update(Time::deltaTime());
    timeMoved_ = true;
}

const Sprite* SkeletonAnimation::SpriteFor(const Attachment& attachment) const {
    for (const SpriteEntry& e : sprites_) {
        if (e.attachment == &attachment) return e.sprite.get();
    }
    std::shared_ptr<Sprite> sprite = Resources::Find<Sprite>(attachment.sprite);
    if (!sprite) {
        Log::Errorf("skeleton '{}' on \"{}\": attachment '{}' shows sprite \"{}\", which is not registered",
                    data_->name(), gameObject().name(), attachment.name, attachment.sprite);
    }
    // A missing sprite is stored as null too, so its error is logged once and the lookup is not
    // repeated until SetSkeletonData clears the list. The returned pointer stays valid when the
    // vector grows, as the entry owns the sprite through a shared_ptr.
    sprites_.push_back({&attachment, std::move(sprite)});
    return sprites_.back().sprite.get();
}

void SkeletonAnimation::Draw(DrawContext& ctx) const {
    if (!skeleton_) return;
    if (state_ && (timeMoved_ || poseDirty_)) Pose();
    // Placing the skeleton straight into view pixels maps every vertex with one transform.
    const Affine2 toView = Affine2::FromMatrix(ctx.toView()) * Affine2::FromMatrix(transform().localToWorldMatrix());
    drawList_.Build(*skeleton_, toView);
    const std::vector<DrawItem>& items = drawList_.items();
    const float alpha = ctx.alpha();
    std::size_t i = 0;
    while (i < items.size()) {
        const Attachment& first = *items[i].attachment;
        if (first.type == AttachmentType::Sprite) {
            if (const Sprite* sprite = SpriteFor(first)) {
                const glm::vec4 c = items[i].color * first.spriteColor;
                const Affine2& m = items[i].world;
                const glm::vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
                // The corners are those of a unit square centred on the origin, which the item's
                // transform scales and places. The upper edge, y = 0.5, takes uv0.y and the lower
                // one uv1.y.
                const RenderVertex corners[4] = {
                    ViewVertex(m.Apply({-0.5f, 0.5f}), c, alpha, {uv0.x, uv0.y}),
                    ViewVertex(m.Apply({0.5f, 0.5f}), c, alpha, {uv1.x, uv0.y}),
                    ViewVertex(m.Apply({0.5f, -0.5f}), c, alpha, {uv1.x, uv1.y}),
                    ViewVertex(m.Apply({-0.5f, -0.5f}), c, alpha, {uv0.x, uv1.y}),
                };
                SortKey key = ctx.key();
                key.blend = SlotBlend(items[i].blend, ctx.key().blend);
                ctx.list().AddQuad(key, sprite->texture().get(), corners);
            }
            ++i;
            continue;
        }
        // Consecutive shapes go into one mesh, as large as 16-bit indices allow.
        std::size_t end = i;
        std::size_t vertexCount = 0, indexCount = 0;
        while (end < items.size() && items[end].attachment->type == AttachmentType::Shape &&
               items[end].blend == items[i].blend) {
            const ShapeMesh& mesh = items[end].attachment->mesh;
            // With 40000 vertices gathered, a shape of 30000 would make 70000, above the 65535
            // limit, so it starts the next mesh. The first shape is taken whatever its size;
            // otherwise end would stay at i and the outer loop would never advance.
            if (end > i && vertexCount + mesh.vertices.size() > kMaxMeshVertices) break;
            vertexCount += mesh.vertices.size();
            indexCount += mesh.indices.size();
            ++end;
        }
        SortKey key = ctx.key();
        key.blend = SlotBlend(items[i].blend, ctx.key().blend);
        const RenderList::MeshSpan out = ctx.list().AddMesh(key, nullptr, static_cast<std::uint32_t>(vertexCount),
                                                            static_cast<std::uint32_t>(indexCount));
        if (!out.vertices.empty()) {
            std::size_t v = 0, x = 0;
            for (std::size_t k = i; k < end; ++k) {
                const ShapeMesh& mesh = items[k].attachment->mesh;
                // Each shape's indices count from its own first vertex and must be shifted by the
                // vertices already copied: after a shape of 4 vertices, index 2 of the next one
                // becomes 6.
                const auto base = static_cast<std::uint16_t>(v);
                for (const ShapeVertex& sv : mesh.vertices) {
                    out.vertices[v++] = ViewVertex(items[k].world.Apply(sv.position), sv.color * items[k].color, alpha, {});
                }
                for (std::uint16_t index : mesh.indices) out.indices[x++] = static_cast<std::uint16_t>(base + index);
            }
        }
        i = end;
    }
}

}  // namespace engine
