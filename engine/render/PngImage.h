#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// An 8-bit RGBA picture in memory, row 0 at the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

/// What reading a PNG gave: the picture, or the reason it could not be read.
struct PngReadResult {
    bool ok = false;
    RgbaImage image;
    std::string error;  // names the file and what was wrong
};

/// Outcome of writing a PNG.
struct PngWriteResult {
    bool ok = false;
    std::string error;  // names the file and what was wrong
};

/// Screenshots as PNG without an image library: 8-bit RGBA, no filtering, deflate in stored
/// (uncompressed) blocks, so any PNG reader opens them. Reading accepts exactly that form, which
/// is what the screenshot checks need; other PNGs are refused with a clear reason.
class PngImage {
public:
    /// The PNG bytes of a picture; empty when the pixel count does not match the size.
    static std::vector<std::uint8_t> Encode(const RgbaImage& image);
    /// Writes a picture to a file (replacing it).
    static PngWriteResult Write(const std::filesystem::path& path, const RgbaImage& image);
    /// Decodes PNG bytes of the form Encode writes; `origin` names the source in errors.
    static PngReadResult Decode(std::span<const std::uint8_t> bytes, const std::string& origin);
    /// Reads a PNG file of the form Encode writes.
    static PngReadResult Read(const std::filesystem::path& path);
};

}  // namespace engine
