/*
 * Writes a Replay as eight keyword lines and reads them back, and computes the digest that ties a
 * recording to its content folder. Format and Parse must agree on the order of the lines and on
 * number bases: the checksum and the final hash are hexadecimal, the other numbers decimal. Parse
 * stops at the first error and sets ok only at its end. Write and Read put DataDirectory's atomic
 * write and capped read around the two.
 */
#include "game/sim/ReplayFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/files/DataDirectory.h"

namespace content {
namespace {

constexpr const char* kMagic = "auraduel-replay";
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
// An unsigned 64-bit copy, so that it compares with run lengths and sizes without mixing signs.
constexpr std::uint64_t kMaxFrames = Replay::kMaxFrames;

void MixBytes(std::uint64_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up could be sign-extended where char is signed, and
        // would then flip the upper bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
}

// Succeeds only when the number takes up the whole text and fits in T. For unsigned types a minus
// sign is refused, and base 16 takes digits without a 0x prefix.
template <class T>
bool ReadNumber(std::string_view text, T& value, int base = 10) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// The shortest text that reads back to the same float: at most 15 characters ("-1.17549435e-38").
void WriteFloat(std::ostringstream& out, float value) {
    std::array<char, 32> text{};
    // The error code needs no check, since 32 characters hold the longest result.
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(), value);
    out.write(text.data(), written.ptr - text.data());
}

// Accepts -1 to 1 with both ends, so "1.5" fails, while "-0" passes and keeps its sign.
bool ReadAxis(std::string_view text, float& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes "nan" and "inf" too; a stick reads neither.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= -1.f && value <= 1.f;
}

// False for -0, whose sign bit is set.
bool IsPlusZero(float value) { return std::bit_cast<std::uint32_t>(value) == 0; }

// One "count*buttons[,horizontal,vertical]" item.
bool ReadItem(std::string_view item, std::uint64_t& run, FightInputFrame& frame) {
    // "12*3" gives run 12 and buttons 3 and leaves the axes as the caller set them. "5*0,-0.5,1"
    // gives five frames with no buttons, horizontal -0.5 and vertical 1.
    const size_t star = item.find('*');
    if (star == std::string_view::npos || !ReadNumber(item.substr(0, star), run) || run == 0) return false;
    const std::string_view rest = item.substr(star + 1);
    const size_t comma = rest.find(',');
    // The limit is 1 << 27, so 134217727, with all 27 flags set, is the largest value taken.
    if (!ReadNumber(rest.substr(0, comma), frame.buttons) || frame.buttons >= FightInput::kButtonBitsLimit) return false;
    if (comma == std::string_view::npos) return true;
    const std::string_view axes = rest.substr(comma + 1);
    // A third axis needs no test of its own: the extra comma stays in the second axis text, which
    // then fails to read as one number.
    const size_t second = axes.find(',');
    return second != std::string_view::npos && ReadAxis(axes.substr(0, second), frame.horizontal) &&
           ReadAxis(axes.substr(second + 1), frame.vertical);
}

// Several spaces in a row count as one gap, and no empty words come out. Only the space separates:
// a tab or carriage return stays part of its word. The words are views into the line.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

// Mixes each file's relative name and then its bytes into one hash. If the folder cannot be
// listed, the walk ends and the hash covers just the files found so far.
std::uint64_t ReplayFile::ContentChecksum(const std::filesystem::path& contentRoot) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Directory iteration has no fixed order, and the hash depends on order.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = kFnvOffset;
    for (const std::filesystem::path& file : files) {
        // The name is relative and uses forward slashes, so neither the folder's location nor the
        // platform's separator enters the hash.
        MixBytes(hash, std::filesystem::relative(file, contentRoot, ec).generic_string());
        // A file that cannot be read (or is over the cap) counts as empty, wherever the folder is.
        const engine::FileReadResult read = engine::DataDirectory::ReadAll(file);
        MixBytes(hash, read.ok ? read.data : std::string());
    }
    return hash;
}

std::string ReplayFile::Format(const Replay& replay) {
    const SimFightSetup& s = replay.setup;
    std::ostringstream out;
    out << kMagic << ' ' << Replay::kVersion << '\n';
    out << "seed " << s.seed << '\n';
    // Mode and difficulty are stored as their enum numbers, so renumbering either enum changes
    // what existing replays mean.
    out << "match " << static_cast<int>(s.match.mode) << ' ' << s.match.player << ' ' << s.match.npc << ' '
        << static_cast<int>(s.match.difficulty) << '\n';
    out << "ai " << s.playerAiRow << ' ' << s.npcAiRow << '\n';
    // std::hex stays in force on the stream; without std::dec the next line would write 255 frames
    // as "ff".
    out << "content " << std::hex << replay.contentChecksum << std::dec << '\n';
    out << "frames " << replay.frames << '\n';
    out << "input";
    for (size_t i = 0; i < replay.input.size();) {
        const FightInputFrame& frame = replay.input[i];
        // Counts how many frames from i on are identical: three frames with buttons 1 and then one
        // with none become "3*1 1*0".
        size_t run = 1;
        while (i + run < replay.input.size() && replay.input[i + run] == frame) ++run;
        out << ' ' << run << '*' << frame.buttons;
        // Left-out axes read back as +0, so they may be dropped only when both are exactly that.
        // Buttons 1 with horizontal -0.5 gives "1*1,-0.5,0".
        if (!IsPlusZero(frame.horizontal) || !IsPlusZero(frame.vertical)) {
            out << ',';
            WriteFloat(out, frame.horizontal);
            out << ',';
            WriteFloat(out, frame.vertical);
        }
        i += run;
    }
    out << '\n';
    out << "hash " << std::hex << replay.finalHash << std::dec << '\n';
    return out.str();
}

// The lines and words are views into text, but the replay holds only values of its own. On failure
// the result can carry the fields read so far, with ok false.
ReplayParse ReplayFile::Parse(std::string_view text, std::string_view source) {
    ReplayParse result;
    Replay& r = result.replay;
    std::vector<std::string_view> lines;
    // A newline at the very end adds no empty line, and a last line without one is still taken.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const char* const kKeys[] = {kMagic, "seed", "match", "ai", "content", "frames", "input", "hash"};
    const size_t kLineCount = std::size(kKeys);
    auto fail = [&](size_t line, const std::string& what) {
        result.error = std::string(source) + ": line " + std::to_string(line + 1) + " (" + kKeys[std::min(line, kLineCount - 1)] +
                       "): " + what;
        return result;
    };
    if (lines.size() < kLineCount) {
        result.error = std::string(source) + ": not a replay, or cut short (" + std::to_string(lines.size()) + " of " +
                       std::to_string(kLineCount) + " lines)";
        return result;
    }
    std::vector<std::vector<std::string_view>> words;
    // All keywords are checked before any value is read, so the code below can rely on each of the
    // eight lines having its first word.
    for (size_t i = 0; i < kLineCount; ++i) {
        words.push_back(Words(lines[i]));
        if (words[i].empty() || words[i][0] != kKeys[i]) return fail(i, "expected a line starting with " + std::string(kKeys[i]));
    }
    int version = 0;
    if (words[0].size() != 2 || !ReadNumber(words[0][1], version)) return fail(0, "no version number");
    // Comes before the remaining values, so a replay of another version is reported as that and
    // not as a bad field.
    if (version != Replay::kVersion) {
        return fail(0, "version " + std::to_string(version) + " is not the version this game reads (" +
                           std::to_string(Replay::kVersion) + ")");
    }
    if (words[1].size() != 2 || !ReadNumber(words[1][1], r.setup.seed)) return fail(1, "not a whole-number seed");
    int mode = 0;
    int difficulty = 0;
    // The numbers are checked before the casts below. The difficulty test relies on EASY and HELL
    // being the lowest and highest values. Slots are only refused when negative; whether the
    // fighter table has them is not tested here.
    if (words[2].size() != 5 || !ReadNumber(words[2][1], mode) || !ReadNumber(words[2][2], r.setup.match.player) ||
        !ReadNumber(words[2][3], r.setup.match.npc) || !ReadNumber(words[2][4], difficulty) || r.setup.match.player < 0 ||
        r.setup.match.npc < 0 || (mode != static_cast<int>(GameMode::VERSUS) && mode != static_cast<int>(GameMode::SURVIVAL) &&
         mode != static_cast<int>(GameMode::TRANING)) ||
        difficulty < static_cast<int>(GameDifficult::EASY) || difficulty > static_cast<int>(GameDifficult::HELL)) {
        return fail(2, "expected mode, player slot, opponent slot and difficulty");
    }
    r.setup.match.mode = static_cast<GameMode>(mode);
    r.setup.match.difficulty = static_cast<GameDifficult>(difficulty);
    if (words[3].size() != 3 || !ReadNumber(words[3][1], r.setup.playerAiRow) || !ReadNumber(words[3][2], r.setup.npcAiRow)) {
        return fail(3, "expected the two AI rows");
    }
    if (words[4].size() != 2 || !ReadNumber(words[4][1], r.contentChecksum, 16)) return fail(4, "not a checksum");
    if (words[5].size() != 2 || !ReadNumber(words[5][1], r.frames) || r.frames < 0 ||
        static_cast<std::uint64_t>(r.frames) > kMaxFrames) {
        return fail(5, "not a frame count of a fight");
    }
    // Word 0 is the keyword, so the items count from 1, in the error text too.
    for (size_t i = 1; i < words[6].size(); ++i) {
        const std::string_view item = words[6][i];
        std::uint64_t run = 0;
        FightInputFrame frame;
        if (!ReadItem(item, run, frame)) {
            return fail(6, "item " + std::to_string(i) + " \"" + std::string(item) +
                               "\" is not count*buttons or count*buttons,horizontal,vertical (axes from -1 to 1)");
        }
        // Tested before the insert, so a huge count in a short text cannot make the vector grow
        // without bound. The form matters: size plus run could wrap around, while the subtraction
        // cannot, as this same test keeps the size within kMaxFrames. With 107999 frames read, a
        // run of 1 passes and 2 fails.
        if (run > kMaxFrames - r.input.size()) return fail(6, "more frames of input than a fight has");
        r.input.insert(r.input.end(), run, frame);
    }
    // A fight is recorded from its first frame to its last: one frame more when a fall ended it.
    const size_t played = static_cast<size_t>(r.frames);
    // For 300 frames, 300 or 301 frames of input are accepted. Empty input is refused even when
    // the count is 0.
    if (r.input.empty() || (r.input.size() != played && r.input.size() != played + 1)) {
        return fail(6, std::to_string(r.input.size()) + " frames of input for a fight of " + std::to_string(r.frames) + " frames");
    }
    if (words[7].size() != 2 || !ReadNumber(words[7][1], r.finalHash, 16)) return fail(7, "not a state hash");
    // Blank lines after the hash are allowed, but a line holding only spaces is not empty and
    // fails.
    for (size_t i = kLineCount; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            result.error = std::string(source) + ": line " + std::to_string(i + 1) + ": text after the end of the replay";
            return result;
        }
    }
    result.ok = true;
    return result;
}

ReplayWrite ReplayFile::Write(const std::filesystem::path& file, const Replay& replay) {
    ReplayWrite result;
    // A relative path is resolved against the current working directory.
    const auto written = engine::DataDirectory::WriteAtomic(std::filesystem::absolute(file), Format(replay));
    result.ok = written.ok;
    result.error = written.error;
    return result;
}

ReplayParse ReplayFile::Read(const std::filesystem::path& file) {
    const auto text = engine::DataDirectory::ReadAll(std::filesystem::absolute(file), engine::DataDirectory::kReplayReadCap);
    if (!text.ok) {
        ReplayParse result;
        // Parse leaves this flag false, so a caller can tell a file that could not be read from
        // one with wrong text.
        result.unreadable = true;
        result.error = text.error;
        return result;
    }
    return Parse(text.data, file.string());
}

}  // namespace content
