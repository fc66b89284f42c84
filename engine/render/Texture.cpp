/*
 * Keeps RGBA pixels in memory and tracks what changed in them, so that a back-end can upload just
 * the changed part. The Create functions check the size before the private constructor runs, and
 * SetPixels is the path by which pixels change afterwards. Each change raises the version and
 * widens one dirty rectangle, which TakeDirtyRegion hands over and clears. The greyscale copy is
 * built on demand and compares versions to learn whether it is stale.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kMaxTextureSide = 8192;  // pixels; larger than any back-end takes

// Atomic, so textures made on different threads still get different ids. Counting starts at 1.
std::atomic<std::uint64_t> nextTextureId{1};

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), id_(nextTextureId++), width_(width), height_(height), pixels_(std::move(rgba)) {
    // The whole picture starts out dirty, so the first TakeDirtyRegion asks for a full upload.
    dirty_ = {0, 0, width_, height_};
}

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        Log::Errorf("texture \"{}\": size {}x{} is outside 1..{}", name, width, height, kMaxTextureSide);
        return nullptr;
    }
    const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels;
    if (rgba.size() != expected) {
        Log::Errorf("texture \"{}\": {} bytes of pixels given, {}x{} RGBA needs {}", name, rgba.size(), width, height,
                    expected);
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(std::move(name), width, height, std::move(rgba)));
}

std::shared_ptr<Texture> Texture::CreateBlank(std::string name, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        Log::Errorf("texture \"{}\": size {}x{} is outside 1..{}", name, width, height, kMaxTextureSide);
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels, 0);
    return std::shared_ptr<Texture>(new Texture(std::move(name), width, height, std::move(rgba)));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = Create("white", 1, 1, {255, 255, 255, 255});
    return white;
}

bool Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> rgba) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) {
        Log::Errorf("texture \"{}\": block {}x{} at ({}, {}) does not fit in {}x{}", name_, width, height, x, y, width_,
                    height_);
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * kChannels;
    if (rgba.size() != rowBytes * static_cast<size_t>(height)) {
        Log::Errorf("texture \"{}\": {} bytes given for a {}x{} block", name_, rgba.size(), width, height);
        return false;
    }
    for (int row = 0; row < height; ++row) {
        // Source rows are packed tightly while target rows are width_ pixels apart. In a texture
        // 10 wide, row 1 of a block at (2, 3) starts at byte (4 * 10 + 2) * 4 = 168.
        const size_t dst = (static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * kChannels;
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(row)), rowBytes,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(dst));
    }
    MarkDirty(x, y, width, height);
    return true;
}

// Keeps one bounding box, not a list, so it may take in unchanged pixels: {0, 0, 2, 2} joined with
// a 2x2 block at (6, 6) becomes {0, 0, 8, 8}.
void Texture::MarkDirty(int x, int y, int width, int height) {
    ++version_;
    // An empty region is replaced, not merged, because its origin of (0, 0) would stretch the box
    // to the top-left corner.
    if (dirty_.empty()) {
        dirty_ = {x, y, width, height};
        return;
    }
    const int x0 = std::min(dirty_.x, x);
    const int y0 = std::min(dirty_.y, y);
    const int x1 = std::max(dirty_.x + dirty_.width, x + width);
    const int y1 = std::max(dirty_.y + dirty_.height, y + height);
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
}

TextureDirtyRegion Texture::TakeDirtyRegion() const {
    TextureDirtyRegion taken = dirty_;
    // Clearing here means a change is reported once: a second caller gets an empty region until
    // the pixels change again.
    dirty_ = {};
    return taken;
}

const std::shared_ptr<Texture>& Texture::Greyscale() const {
    // greyVersion_ starts at 0 and version_ at 1, and both conditions hold before the first build.
    if (!grey_ || greyVersion_ != version_) {
        std::vector<std::uint8_t> grey(pixels_.size());
        for (size_t i = 0; i + 3 < pixels_.size(); i += kChannels) {
            const float lum = 0.299f * pixels_[i] + 0.587f * pixels_[i + 1] + 0.114f * pixels_[i + 2];
            // Adding 0.5 rounds to nearest: pure red gives 76.245 and is stored as 76. White would
            // reach about 255.5, hence the cap.
            const auto l = static_cast<std::uint8_t>(std::min(255.f, lum + 0.5f));
            grey[i] = grey[i + 1] = grey[i + 2] = l;
            grey[i + 3] = pixels_[i + 3];
        }
        if (grey_) {
            // Updating in place keeps the grey texture's id and pointer, while its own version and
            // dirty region tell a back-end to upload it again.
            grey_->SetPixels(0, 0, width_, height_, grey);
        } else {
            grey_ = std::shared_ptr<Texture>(new Texture(name_ + " (grey)", width_, height_, std::move(grey)));
        }
        greyVersion_ = version_;
    }
    return grey_;
}

}  // namespace engine
