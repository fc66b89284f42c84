/*
 * Turns a path or a fighter table image into a sprite by posing the humanoid skeleton and
 * rasterizing it on the CPU. Install registers factories with Resources; they cut the name off the
 * path, look up the skin where the name is an image, and call Render, or Blank while
 * UnseenPictures is on. Draw takes the same route to Render without Resources. Render dresses and
 * poses the skeleton, measures the result and frames it by the skull or by the whole figure. The
 * factories keep pictures only while they are used, whereas the blank textures stay for good.
 */
#include "game/content/portraits/FighterPortraits.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonDrawList.h"
#include "engine/animation/TriangleBuffer.h"
#include "engine/animation/TriangleRasterizer.h"
#include "engine/core/Log.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/content/UnseenPictures.h"
#include "game/data/ConfigFighter.h"

namespace content {
namespace {

constexpr const char* kFighterTable = "DataTable/ConfigFighter";
// The avatar catches the fighter's guard; the intro picture the held end of the victory pose.
constexpr const char* kAvatarPose = "idle_3_1";
constexpr const char* kIntroPose = "Tranform_2_2";
constexpr int kAvatarSupersample = 2;  // samples per pixel along each axis: smooth outlines
constexpr int kIntroSupersample = 2;
// Applied on both sides, so the figure gets at most 0.9 of the picture's width and height.
constexpr float kIntroMargin = 0.05f;      // of the picture's size, around the figure
constexpr float kAvatarFrame = 2.3f;       // the avatar's side over the skull's height
constexpr float kAvatarHeadroom = 0.24f;   // of the avatar's side, above the skull: room for hair

// A box grown point by point. It starts inside out, with min above max, so the first Add sets both
// corners and empty() holds until then. Check empty() before using size() or centre(), which mean
// nothing on a box without points.
struct Bounds {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool empty() const { return min.x > max.x; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

// Gives the skin of the first row with this image; later rows with the same image are not reached.
// The result is empty both when the table fails to load and when no row matches, so callers cannot
// tell the two apart. The name is returned as a copy and does not depend on the table staying
// loaded.
std::optional<std::string> SkinForImage(std::string_view image) {
    const std::shared_ptr<const ConfigFighter> table = engine::Resources::LoadRecord<ConfigFighter>(kFighterTable);
    if (!table) return std::nullopt;
    for (const ConfigFighterRecord& row : table->records) {
        if (row.image == image) return row.skin_name;
    }
    return std::nullopt;
}

// The figure's outline (glows and streaks left out), or just its skull: hair, horns and hats
// vary too much to frame a face by.
Bounds FigureBounds(const engine::SkeletonData& data, const engine::SkeletonDrawList& list, bool skullOnly) {
    const int skull = data.FindSlot("head");
    Bounds b;
    for (const engine::DrawItem& item : list.items()) {
        // Items with another blend mode are still drawn, but they do not widen the frame.
        if (item.blend != engine::BlendMode::Normal) continue;
        if (skullOnly && item.slot != skull) continue;
        // Mesh points are in the attachment's own space; the item's world transform brings them
        // into the space the view rectangle uses.
        for (const engine::ShapeVertex& v : item.attachment->mesh.vertices) b.Add(item.world.Apply(v.position));
    }
    return b;
}

// Returns nullptr when the skeleton, the skin, the animation or the texture is not to be had, or
// when nothing visible is left to frame. `path` serves as the texture's name and in the error
// message.
std::shared_ptr<engine::Sprite> Render(FighterPortraits::Kind kind, const std::string& skin, const std::string& path) {
    const std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonAnimation::LoadData(FighterPortraits::kSkeleton);
    if (!data) return nullptr;
    engine::Skeleton skeleton(data);
    if (!skeleton.SetSkin(skin)) return nullptr;
    const bool avatar = kind == FighterPortraits::Kind::Avatar;
    engine::AnimationState state(data);
    if (!state.SetAnimation(avatar ? kAvatarPose : kIntroPose, false)) return nullptr;
    const int index = state.currentIndex();
    // The avatar stays at the first instant of its animation. The intro picture advances by the
    // full duration, and since the animation was set not to loop, it rests on the last pose.
    state.Update(avatar ? 0.f : data->animations()[static_cast<std::size_t>(index)].duration());
    state.Apply(skeleton);
    engine::SkeletonDrawList list;
    // The draw list must be built after the pose is applied, because both the measuring and the
    // drawing read the posed transforms from it.
    list.Build(skeleton, {});
    const Bounds figure = FigureBounds(*data, list, avatar);
    if (figure.empty()) {
        engine::Log::Errorf("portrait {}: skin '{}' draws nothing", path, skin);
        return nullptr;
    }

    const int width = avatar ? FighterPortraits::kAvatarSize : FighterPortraits::kIntroWidth;
    const int height = avatar ? FighterPortraits::kAvatarSize : FighterPortraits::kIntroHeight;
    engine::Rect view;
    if (avatar) {
        // The frame is centred on the skull sideways and hung from its top. Y grows upwards here,
        // so the rectangle's origin is the lower left corner, one side below `top`.
        const float side = figure.size().y * kAvatarFrame;
        const float top = figure.max.y + side * kAvatarHeadroom;
        view = {figure.centre().x - side * 0.5f, top - side, side, side};
    } else {
        // Fit the figure inside the margins, keeping the picture's shape.
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const glm::vec2 room = figure.size() / (1.f - 2.f * kIntroMargin);
        // The larger need wins. A figure of 300 by 900 needs room of 333 by 1000; at the aspect
        // 384 / 576 the width alone would ask for a height of 500, so the view becomes 1000 high
        // and 667 wide. A very wide pose is decided by its width instead.
        const float viewHeight = std::max(room.y, room.x / aspect);
        const float viewWidth = viewHeight * aspect;
        view = {figure.centre().x - viewWidth * 0.5f, figure.centre().y - viewHeight * 0.5f, viewWidth, viewHeight};
    }
    engine::TriangleBuffer buffer;
    buffer.Append(list);
    engine::TriangleRasterizer rasterizer;
    // The output size stays width by height. The supersample factor only sets how many samples
    // each pixel is resolved from, 2 by 2 = 4.
    rasterizer.Begin(width, height, avatar ? kAvatarSupersample : kIntroSupersample);
    rasterizer.Draw(buffer, view);
    engine::RgbaImage image = rasterizer.Resolve();
    std::shared_ptr<engine::Texture> texture = engine::Texture::Create(path, width, height, std::move(image.pixels));
    return texture ? engine::Sprite::FromTexture(std::move(texture), FighterPortraits::kPixelsPerUnit) : nullptr;
}

// The blank picture of a kind, made on first use and kept.
std::shared_ptr<engine::Sprite> Blank(FighterPortraits::Kind kind) {
    // One slot per kind, filled on first use. Each call wraps the shared texture in a sprite, so
    // many portraits cost one pixel buffer per kind.
    static std::shared_ptr<engine::Texture> textures[2];
    const bool avatar = kind == FighterPortraits::Kind::Avatar;
    std::shared_ptr<engine::Texture>& texture = textures[avatar ? 0 : 1];
    const int width = avatar ? FighterPortraits::kAvatarSize : FighterPortraits::kIntroWidth;
    const int height = avatar ? FighterPortraits::kAvatarSize : FighterPortraits::kIntroHeight;
    if (!texture) {
        // The vector is zero-filled, four bytes a pixel, so the picture is fully transparent. It
        // has the real picture's dimensions, so layouts that read the size do not change.
        texture = engine::Texture::Create(avatar ? "UI/MenuAvatar (unseen)" : "UI/Intro (unseen)", width, height,
                                          std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u));
    }
    return texture ? engine::Sprite::FromTexture(texture, FighterPortraits::kPixelsPerUnit) : nullptr;
}

std::string FolderOf(FighterPortraits::Kind kind) {
    return kind == FighterPortraits::Kind::Avatar ? FighterPortraits::kAvatarFolder : FighterPortraits::kIntroFolder;
}

}  // namespace

// The factories outlive this call, so each lambda holds its own copy of the kind and the folder.
void FighterPortraits::Install() {
    for (Kind kind : {Kind::Avatar, Kind::Intro}) {
        const std::string folder = FolderOf(kind);
        // An image no row has is left to Resources, which reports the missing path.
        engine::Resources::RegisterFactory<engine::Sprite>(
            folder,
            [kind, folder](std::string_view path) {
                // What follows the folder is the image name: "UI/Intro/abc" gives "abc".
                const std::string image(path.substr(folder.size()));
                const std::optional<std::string> skin = SkinForImage(image);
                // The row is looked up even when pictures are unseen, so an unknown image yields
                // no sprite in both modes.
                if (!skin) return std::shared_ptr<engine::Sprite>();
                return UnseenPictures::on() ? Blank(kind) : Render(kind, *skin, std::string(path));
            },
            engine::Resources::FactoryKeep::WhileUsed);
    }
    // A form's avatar names its skin; a skin the skeleton lacks is reported and draws nothing.
    engine::Resources::RegisterFactory<engine::Sprite>(
        kFormAvatarFolder,
        [](std::string_view path) {
            if (UnseenPictures::on()) return Blank(Kind::Avatar);
            return Render(Kind::Avatar, std::string(path.substr(std::string_view(kFormAvatarFolder).size())), std::string(path));
        },
        engine::Resources::FactoryKeep::WhileUsed);
}


// Each call renders a new picture. The path is put together as the factories would see it, so
// messages name the picture in the same way.
std::shared_ptr<engine::Sprite> FighterPortraits::Draw(Kind kind, std::string_view image) {
    const std::string path = FolderOf(kind) + std::string(image);
    const std::optional<std::string> skin = SkinForImage(image);
    if (!skin) {
        engine::Log::Errorf("portrait {}: no row of {} has the image '{}'", path, kFighterTable, image);
        return nullptr;
    }
    return Render(kind, *skin, path);
}

}  // namespace content
