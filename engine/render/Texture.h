#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A region of a texture in pixels that changed since the back-end last uploaded it.
struct TextureDirtyRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

/// An RGBA picture kept in memory (8 bits per channel, straight alpha, row 0 at the top). The
/// art is procedural, so textures are made from pixels; a back-end uploads them when first
/// drawn and again after a change. Share textures through std::shared_ptr.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A texture of this size filled from `rgba` (width * height * 4 bytes). Returns nullptr and
    /// logs an error naming the texture when the size or the pixel count is wrong.
    static std::shared_ptr<Texture> Create(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    /// A texture of this size, all pixels transparent black.
    static std::shared_ptr<Texture> CreateBlank(std::string name, int width, int height);
    /// The shared 1x1 opaque white texture: untextured shapes are drawn with it.
    static const std::shared_ptr<Texture>& White();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    /// Unique for the life of the program; back-ends key their uploads by it.
    std::uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Increases with every change of the pixels.
    std::uint64_t version() const { return version_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }

    /// Replaces a block of pixels (`rgba` holds width * height * 4 bytes); false with an error
    /// when the block does not fit inside the texture.
    bool SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
    /// The pixels changed since the last call, which clears it (the back-end's upload step).
    TextureDirtyRegion TakeDirtyRegion() const;

    /// The same picture in shades of grey (alpha kept); made once and kept up to date, for the
    /// greyscale material that marks locked items.
    const std::shared_ptr<Texture>& Greyscale() const;

private:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    void MarkDirty(int x, int y, int width, int height);

    std::string name_;
    std::uint64_t id_;
    int width_;
    int height_;
    std::uint64_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
    mutable TextureDirtyRegion dirty_;
    mutable std::shared_ptr<Texture> grey_;
    mutable std::uint64_t greyVersion_ = 0;
};

}  // namespace engine
