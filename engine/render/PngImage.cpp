/*
 * Turns RGBA pictures into PNG bytes and back, building the chunks, checksums and zlib stream by
 * hand. Write runs Encode and saves the bytes; Read loads a file and hands it to Decode, which
 * walks the chunks, joins the image data, unwraps the stored blocks and strips the filter byte
 * from each row. Both directions share the CRC and Adler-32 helpers, so a change to either affects
 * what is written and what is accepted. Nothing is kept between calls except the CRC table.
 */
#include "engine/render/PngImage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/files/DataDirectory.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kMaxStoredBlock = 65535;  // bytes, the deflate limit of one stored block
constexpr std::uint32_t kAdlerModulus = 65521;
constexpr std::uint8_t kColorTypeRgba = 6;
constexpr std::uint8_t kBitDepth = 8;
constexpr int kChannels = 4;

// Built on the first call and kept for the rest of the run. Entry n is found by shifting the bits
// of n out at the low end and folding in the polynomial after each 1.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The running value comes back without the final inversion, so callers XOR the result with
// 0xFFFFFFFF before storing or comparing it.
std::uint32_t Crc(std::span<const std::uint8_t> data, std::uint32_t crc = 0xFFFFFFFFu) {
    const auto& t = CrcTable();
    for (std::uint8_t b : data) crc = t[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The caller must have checked that four bytes exist from `at`; there is no range test here.
std::uint32_t GetU32(std::span<const std::uint8_t> b, size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8) | static_cast<std::uint32_t>(b[at + 3]);
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const size_t typeAt = out.size();
    // The fifth character is the literal's terminating zero and is not copied.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, which is why typeAt is taken after
    // the length is out. With no data, as for IEND, it covers the four type bytes alone.
    const std::uint32_t crc = Crc(std::span<const std::uint8_t>(out).subspan(typeAt, 4 + data.size())) ^ 0xFFFFFFFFu;
    PutU32(out, crc);
}

std::uint32_t Adler32(std::span<const std::uint8_t> data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at each byte keeps both sums below 65521, so they cannot overflow and b fits
        // the upper 16 bits. One zero byte gives a = 1 and b = 1, so 0x00010001.
        a = (a + byte) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    return (b << 16) | a;
}

}  // namespace

std::vector<std::uint8_t> PngImage::Encode(const RgbaImage& image) {
    const size_t rowBytes = static_cast<size_t>(image.width) * kChannels;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != rowBytes * static_cast<size_t>(image.height)) {
        return {};
    }
    // Scanlines, each led by filter type 0 (none).
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};  // deflate, 32K window, no dictionary
    // A 1280x720 picture gives 5121 * 720 = 3687120 raw bytes, so 56 full blocks and a last one of
    // 17160.
    for (size_t at = 0; at < raw.size(); at += kMaxStoredBlock) {
        const size_t len = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + len >= raw.size();
        // Bit 0 marks the last block and the type bits stay 0 for stored. The length and its
        // complement follow, low byte first: a length of 5 is written 05 00 FA FF.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + len));
        if (last) break;
    }
    // The Adler-32 covers the raw scanlines, not the block headers, and is big-endian unlike the
    // lengths above.
    PutU32(z, Adler32(raw));

    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {kBitDepth, kColorTypeRgba, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

PngWriteResult PngImage::Write(const std::filesystem::path& path, const RgbaImage& image) {
    // Encoding comes before the file is opened, so a picture that cannot be encoded leaves an
    // existing file as it was.
    const std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        return {false, fmt::format("{}: {}x{} picture with {} bytes of pixels cannot be encoded", path.string(),
                                   image.width, image.height, image.pixels.size())};
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return {false, fmt::format("{}: cannot be opened for writing", path.string())};
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.close();
    // Closing flushes what is still buffered, so a full disk may show up only here.
    if (!f) return {false, fmt::format("{}: writing failed", path.string())};
    return {true, {}};
}

PngReadResult PngImage::Decode(std::span<const std::uint8_t> b, const std::string& origin) {
    PngReadResult r;
    // Returns a copy of r with ok still false; the image may already carry a size by then, so
    // callers must test ok first.
    auto fail = [&](std::string_view what) {
        r.error = fmt::format("{}: {}", origin, what);
        return r;
    };
    if (b.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), b.begin())) {
        return fail("not a PNG file (bad signature)");
    }
    size_t at = kSignature.size();
    std::vector<std::uint8_t> z;
    bool sawHeader = false, sawEnd = false;
    // Twelve bytes is the smallest chunk: length, type and CRC with no data. Bytes after IEND are
    // ignored.
    while (at + 12 <= b.size() && !sawEnd) {
        const std::uint32_t len = GetU32(b, at);
        if (at + 12 + len > b.size()) return fail("a chunk runs past the end of the file");
        const auto type = b.subspan(at + 4, 4);
        const auto data = b.subspan(at + 8, len);
        if ((Crc(b.subspan(at + 4, 4 + len)) ^ 0xFFFFFFFFu) != GetU32(b, at + 8 + len)) {
            return fail("a chunk's checksum is wrong");
        }
        const std::string name(type.begin(), type.end());
        if (name == "IHDR") {
            if (len != 13) return fail("IHDR has the wrong length");
            r.image.width = static_cast<int>(GetU32(data, 0));
            r.image.height = static_cast<int>(GetU32(data, 4));
            if (data[8] != kBitDepth || data[9] != kColorTypeRgba || data[12] != 0) {
                return fail("only 8-bit RGBA pictures without interlacing are read");
            }
            sawHeader = true;
        } else if (name == "IDAT") {
            // The stream may be split over several IDAT chunks; it is joined here before any of it
            // is unpacked.
            z.insert(z.end(), data.begin(), data.end());
        } else if (name == "IEND") {
            sawEnd = true;
        }
        at += 12 + len;
    }
    if (!sawHeader || !sawEnd) return fail("IHDR or IEND is missing");
    // A stored size of 0x80000000 or more became negative in the cast and is refused here too.
    if (r.image.width <= 0 || r.image.height <= 0) return fail("the picture has no size");
    if (z.size() < 6) return fail("the image data is too short");
    std::vector<std::uint8_t> raw;
    size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return fail("the image data ends early");
        const std::uint8_t head = z[p];
        if ((head & 0x06) != 0) return fail("compressed deflate blocks are not read, only stored ones");
        last = (head & 1) != 0;
        const size_t len = z[p + 1] | (static_cast<size_t>(z[p + 2]) << 8);
        const size_t nlen = z[p + 3] | (static_cast<size_t>(z[p + 4]) << 8);
        if ((len ^ 0xFFFF) != nlen) return fail("a stored block's length check is wrong");
        // An empty block still moves p past its five header bytes, so the loop cannot stall.
        p += 5;
        if (p + len > z.size()) return fail("the image data ends early");
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p), z.begin() + static_cast<std::ptrdiff_t>(p + len));
        p += len;
    }
    if (p + 4 > z.size() || GetU32(z, p) != Adler32(raw)) return fail("the image data's checksum is wrong");
    const size_t rowBytes = static_cast<size_t>(r.image.width) * kChannels;
    // A 2x2 picture must give (8 + 1) * 2 = 18 raw bytes; this equality keeps the row copies below
    // in bounds.
    if (raw.size() != (rowBytes + 1) * static_cast<size_t>(r.image.height)) return fail("the image data has the wrong size");
    r.image.pixels.resize(rowBytes * static_cast<size_t>(r.image.height));
    for (size_t y = 0; y < static_cast<size_t>(r.image.height); ++y) {
        if (raw[y * (rowBytes + 1)] != 0) return fail("filtered scanlines are not read");
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(y * (rowBytes + 1) + 1), rowBytes,
                    r.image.pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
    }
    r.ok = true;
    return r;
}

PngReadResult PngImage::Read(const std::filesystem::path& path) {
    const FileReadResult read = DataDirectory::ReadAll(std::filesystem::absolute(path));
    if (!read.ok) {
        PngReadResult r;
        r.error = fmt::format("{}: cannot be opened ({})", path.string(), read.error);
        return r;
    }
    const std::vector<std::uint8_t> bytes(read.data.begin(), read.data.end());
    return Decode(bytes, path.string());
}

}  // namespace engine
