/*
 * Turns the player's progress into a code that can be written down and typed in again. Collect
 * reads the preferences and the profile, Encode packs the values with Writer and spells the bytes
 * in base 32, Decode reverses this with Reader or refuses with a reason, Changes lists
 * differences, and Apply stores the result. Encode and Decode share one layout: version byte,
 * roster tag, sixteen counts, switches, owned fighters, star masks, checksum. A change to it has
 * to be made in both, together with kVersion, or existing codes are misread.
 */
#include "game/menus/ProgressCode.h"

#include <algorithm>
#include <bit>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/Display.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/GameDifficult.h"
#include "game/match/InGameBanners.h"
#include "game/match/OnScreenControls.h"
#include "game/match/story/StoryLevels.h"
#include "game/menus/MenuSettings.h"
#include "game/save/DataManager.h"

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr size_t kGroup = 5;
constexpr size_t kChecksumBytes = 4;
constexpr size_t kStarBytes = (StoryLevels::kLevelCount + 7) / 8;
// The index is the star kind in CarriedProgress::stars, and kStarNames follows the same order.
// Encode writes the masks in this order, so swapping entries would change what existing codes
// mean.
constexpr std::array<const char*, CarriedProgress::kStarKinds> kStarKeys{
    StoryLevels::kNoBoosterStar, StoryLevels::kHealthStar, StoryLevels::kQuickStar};
constexpr std::array<const char*, CarriedProgress::kStarKinds> kStarNames{"NO-BOOSTER", "HEALTH", "QUICK-WIN"};

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // The usual reflected CRC-32, a bit at a time: 0u - (crc & 1u) is all ones when the lowest
        // bit is set and zero otherwise, which applies the polynomial without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Two bytes that tell one roster from another: its size and its names in order.
std::uint16_t RosterTag(const std::vector<std::string>& roster) {
    // The line break before each name keeps "AB", "C" apart from "A", "BC". Order counts because
    // the code stores ownership by position.
    std::string joined = std::to_string(roster.size());
    for (const std::string& name : roster) joined += '\n' + name;
    return static_cast<std::uint16_t>(Crc32(joined) & 0xFFFFu);
}

class Writer {
public:
    void Byte(unsigned v) { bytes_.push_back(static_cast<char>(v & 0xFFu)); }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02, and anything below 128 takes one byte. A negative value is written as 0.
    void Count(int value) {
        auto v = static_cast<std::uint32_t>(std::max(value, 0));
        while (v >= 0x80u) {
            Byte((v & 0x7Fu) | 0x80u);
            v >>= 7;
        }
        Byte(v);
    }
    // The lowest bit of each byte is the earliest flag: flags 0 and 3 set give 9. Ten flags fill
    // two bytes, the spare bits staying 0.
    void Bits(const std::vector<bool>& bits) {
        for (size_t i = 0; i < bits.size(); i += 8) {
            unsigned b = 0;
            for (size_t k = 0; k < 8 && i + k < bits.size(); ++k) b |= bits[i + k] ? (1u << k) : 0u;
            Byte(b);
        }
    }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

// A read past the end yields 0 and sets failed_, which is not cleared again, so Decode can read
// the entire layout and ask once at the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool failed() const { return failed_; }
    bool done() const { return at_ == bytes_.size(); }
    unsigned Byte() {
        if (at_ >= bytes_.size()) {
            failed_ = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    // A count of at most int max; anything longer fails the read.
    int Count() {
        // Five bytes carry 35 bits, more than an int holds; the 64-bit sum lets the limit be
        // tested before the value is narrowed.
        std::uint64_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const unsigned b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7Fu) << shift;
            if ((b & 0x80u) == 0) {
                if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) failed_ = true;
                return failed_ ? 0 : static_cast<int>(v);
            }
        }
        failed_ = true;
        return 0;
    }
    std::vector<bool> Bits(size_t count) {
        std::vector<bool> bits(count);
        for (size_t i = 0; i < count; i += 8) {
            const unsigned b = Byte();
            for (size_t k = 0; k < 8 && i + k < count; ++k) bits[i + k] = (b >> k) & 1u;
        }
        return bits;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

// Bytes enter the buffer at the low end and leave as 5-bit groups, highest first. A last partial
// group is filled with zero bits: the single byte 0xFF gives 11111 and then 111 plus 00, written
// "ZW".
std::string ToText(std::string_view bytes) {
    std::string out;
    std::uint32_t buffer = 0;
    int held = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        held += 8;
        while (held >= 5) {
            held -= 5;
            out += kAlphabet[(buffer >> held) & 31u];
        }
    }
    if (held > 0) out += kAlphabet[(buffer << (5 - held)) & 31u];
    return out;
}

// The bytes of code characters; nothing when a character is not one, or the trailing bits are
// not zero (a character was added or changed at the end).
std::optional<std::string> FromText(std::string_view text) {
    std::string out;
    std::uint32_t buffer = 0;
    int held = 0;
    for (const char c : text) {
        const size_t v = kAlphabet.find(c);
        if (v == std::string_view::npos) return std::nullopt;
        buffer = (buffer << 5) | static_cast<std::uint32_t>(v);
        held += 5;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<char>((buffer >> held) & 0xFFu));
        }
    }
    // Five or more spare bits mean a character too many, and the padding has to be the zeros
    // ToText put there. "ZW" leaves 00 and passes; "ZX" leaves 01 and is refused.
    if (held >= 5 || (buffer & ((1u << held) - 1u)) != 0) return std::nullopt;
    return out;
}

std::string Grouped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); i += kGroup) {
        if (!out.empty()) out += '-';
        out += text.substr(i, kGroup);
    }
    return out;
}

std::string DifficultyName(int d) {
    constexpr std::array<const char*, kGameDifficultCount> kNames{"EASY", "MEDIUM", "HARD", "HELL"};
    return d >= 0 && d < kGameDifficultCount ? kNames[static_cast<size_t>(d)] : std::to_string(d);
}

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

void Line(std::vector<std::string>& lines, const char* what, int from, int to) {
    if (from != to) lines.push_back(fmt::format("{}: {} -> {}", what, from, to));
}

void Line(std::vector<std::string>& lines, const char* what, const std::string& from, const std::string& to) {
    if (from != to) lines.push_back(fmt::format("{}: {} -> {}", what, from, to));
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Writes the preferences and the profile of `p` into memory; nothing is saved.
void Store(const CarriedProgress& p) {
    DataManager* data = DataManager::I();
    GameSaveData& save = data->saveData;
    save.SetZeni(p.zeni);
    save.SetDiamond(p.diamond);
    save.SetUnlockCharacter(p.owned);
    save.SetLastHeroChoose(p.lastHero);
    save.SetGameDifficult(static_cast<GameDifficult>(p.difficulty));
    save.SetPlayedDay(p.playedDay);
    save.SetDayLogin(p.dayLogin);
    save.SetTotalAdsWatched(p.totalAds);
    save.SetZorvakAdsWatched(p.zorvakAds);
    save.SetFutureAdsWatched(p.futureAds);
    save.SetZorvak3AdsWatched(p.zorvak3Ads);
    save.SetBlueTarnisAdsWatched(p.blueTarnisAds);
    save.SetBoostPower(p.boostPower);
    save.SetBoostHp(p.boostHp);
    save.SetBoostKi(p.boostKi);
    engine::PlayerPrefs::SetInt(StoryLevels::kStoryLevelKey, p.storyLevel);
    for (int kind = 0; kind < CarriedProgress::kStarKinds; ++kind) {
        for (int level = 0; level < StoryLevels::kLevelCount; ++level) {
            // A star is the presence of its key, not its value. An existing key keeps the value it
            // has, and a cleared bit deletes the key, since writing 0 would still count as a star.
            const std::string key = StoryLevels::StarKey(kStarKeys[static_cast<size_t>(kind)], level);
            if ((p.stars[static_cast<size_t>(kind)] >> level) & 1u) {
                if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
            } else {
                engine::PlayerPrefs::DeleteKey(key);
            }
        }
    }
    data->SetSoundOn(p.sound);
    data->SetMusicOn(p.music);
    data->SetVibrateOn(p.vibrate);
    engine::PlayerPrefs::SetInt(MenuSettings::kFullscreenKey, p.fullscreen ? 1 : 0);
    engine::PlayerPrefs::SetInt(OnScreenControls::kSettingKey, p.touchControls);
    if (p.firstFightHelped) {
        if (!engine::PlayerPrefs::HasKey(InGameBanners::kFirstFightKey)) engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    } else {
        engine::PlayerPrefs::DeleteKey(InGameBanners::kFirstFightKey);
    }
}

}  // namespace

std::string_view ProgressCode::Alphabet() { return kAlphabet; }

// Fields are appended in exactly the order Decode reads them. The bytes hold no field names or
// total length, so one extra or swapped entry shifts or mixes up what follows.
std::string ProgressCode::Encode(const CarriedProgress& p, const std::vector<std::string>& roster) {
    Writer w;
    w.Byte(kVersion);
    const std::uint16_t tag = RosterTag(roster);
    w.Byte(tag);
    w.Byte(tag >> 8u);
    for (const int v : {p.zeni, p.diamond, p.storyLevel, p.lastHero, p.difficulty, p.playedDay, p.dayLogin,
                        p.totalAds, p.zorvakAds, p.futureAds, p.zorvak3Ads, p.blueTarnisAds, p.boostPower,
                        p.boostHp, p.boostKi, p.touchControls}) {
        w.Count(v);
    }
    // One bit per switch: sound and vibration on, the rest off, gives 1 + 4 = 5. Decode refuses 32
    // and above, so a sixth switch needs that limit raised too.
    w.Byte((p.sound ? 1u : 0u) | (p.music ? 2u : 0u) | (p.vibrate ? 4u : 0u) | (p.fullscreen ? 8u : 0u) |
           (p.firstFightHelped ? 16u : 0u));
    // Ownership is stored by roster position, not by name; an owned name that is not in the roster
    // is left out.
    std::vector<bool> owned(roster.size());
    for (size_t i = 0; i < roster.size(); ++i) {
        owned[i] = std::find(p.owned.begin(), p.owned.end(), roster[i]) != p.owned.end();
    }
    w.Bits(owned);
    for (const std::uint64_t kind : p.stars) {
        for (size_t b = 0; b < kStarBytes; ++b) w.Byte(static_cast<unsigned>(kind >> (8 * b)));
    }
    // The checksum covers the bytes written so far, so it has to be taken after the last field and
    // before its own four bytes are added.
    const std::uint32_t crc = Crc32(w.bytes());
    for (size_t b = 0; b < kChecksumBytes; ++b) w.Byte(crc >> (8 * b));
    return std::string(kPrefix) + std::to_string(kVersion) + "-" + Grouped(ToText(w.bytes()));
}

// Separators vanish and look-alikes are mapped, so "ab-o1 l" becomes "AB011". Other characters, U
// among them, pass through for Decode to name in its message.
std::string ProgressCode::Normalize(std::string_view typed) {
    std::string out;
    for (const char raw : typed) {
        char c = raw;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == 'O') c = '0';
        if (c == 'I' || c == 'L') c = '1';
        out += c;
    }
    return out;
}

ProgressCode::Decoded ProgressCode::Decode(std::string_view code, const std::vector<std::string>& roster) {
    Decoded result;
    auto refuse = [&result](std::string why) {
        result.error = std::move(why);
        return result;
    };
    // The prefix is read before the look-alikes are mapped: "AD" holds none, the version digit may.
    std::string text;
    for (const char c : code) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') text += c;
    }
    if (text.empty()) return refuse("No code was entered.");
    std::string head = text.substr(0, std::min<size_t>(text.size(), kPrefix.size()));
    std::transform(head.begin(), head.end(), head.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    if (head != kPrefix) return refuse("This is not an Aura Duel progress code: it does not start with \"AD\".");
    // The version runs up to the first dash; a code typed without dashes has a one-digit version.
    const size_t dash = text.find('-', kPrefix.size());
    // "AD1-ABCDE" has its dash one place after the prefix, so the version is one character. In
    // "AD1ABCDE-FGHJK" the dash is six places on, more than 3, and again one character is taken.
    // The cap also keeps the number within reach of stoi.
    const size_t versionLength = dash != std::string::npos && dash > kPrefix.size() && dash - kPrefix.size() <= 3
                                     ? dash - kPrefix.size()
                                     : 1;
    const std::string versionText = Normalize(std::string_view(text).substr(kPrefix.size(), versionLength));
    // all_of is true for an empty string, so a bare prefix needs its own test before stoi.
    if (versionText.empty() || !std::all_of(versionText.begin(), versionText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return refuse("The code's version is missing after \"AD\".");
    }
    const int version = std::stoi(versionText);
    if (version != kVersion) {
        return refuse(fmt::format("This code was made by another version of the game (version {}); this game reads version {} codes.",
                                  version, kVersion));
    }
    // min keeps the start inside the text, as substr throws beyond its end. A dash left at the
    // front of the body is removed by Normalize.
    const std::string body = Normalize(std::string_view(text).substr(std::min(text.size(), kPrefix.size() + versionLength)));
    for (const char c : body) {
        if (kAlphabet.find(c) == std::string_view::npos) {
            return refuse(fmt::format("The code holds '{}', which is not one of its characters.", c));
        }
    }
    const std::optional<std::string> bytes = FromText(body);
    // Seven bytes at least, for version, tag and checksum; without this test the subtraction below
    // could wrap round.
    if (!bytes || bytes->size() < 1 + 2 + kChecksumBytes) {
        return refuse("The code is damaged: characters are missing or extra. Check it against the one you wrote down.");
    }
    const std::string_view content = std::string_view(*bytes).substr(0, bytes->size() - kChecksumBytes);
    std::uint32_t stored = 0;
    for (size_t b = 0; b < kChecksumBytes; ++b) {
        // Lowest byte first, as Encode wrote it. The cast through unsigned char stops a high byte
        // from filling the upper bits with ones.
        stored |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[content.size() + b])) << (8 * b);
    }
    if (stored != Crc32(content)) {
        return refuse("The code is damaged: its check does not match. Check every character against the one you wrote down.");
    }
    Reader r(content);
    if (static_cast<int>(r.Byte()) != kVersion) return refuse("The code is damaged: its version does not match its start.");
    // Read into its own variable first because C++ does not fix which operand of | is evaluated
    // first, and swapped reads would swap the bytes.
    const unsigned tagLow = r.Byte();
    const unsigned tag = tagLow | (r.Byte() << 8u);
    // Has to pass before the ownership bits are used: with another roster the same bit could mean
    // a different fighter.
    if (tag != RosterTag(roster)) {
        return refuse("This code was made with another set of fighters than this game's, so its fighters cannot be read here.");
    }
    CarriedProgress p;
    for (int* v : {&p.zeni, &p.diamond, &p.storyLevel, &p.lastHero, &p.difficulty, &p.playedDay, &p.dayLogin,
                   &p.totalAds, &p.zorvakAds, &p.futureAds, &p.zorvak3Ads, &p.blueTarnisAds, &p.boostPower,
                   &p.boostHp, &p.boostKi, &p.touchControls}) {
        *v = r.Count();
    }
    const unsigned flags = r.Byte();
    p.sound = flags & 1u;
    p.music = flags & 2u;
    p.vibrate = flags & 4u;
    p.fullscreen = flags & 8u;
    p.firstFightHelped = flags & 16u;
    const std::vector<bool> owned = r.Bits(roster.size());
    for (size_t i = 0; i < roster.size(); ++i) {
        if (owned[i]) p.owned.push_back(roster[i]);
    }
    for (std::uint64_t& kind : p.stars) {
        for (size_t b = 0; b < kStarBytes; ++b) kind |= static_cast<std::uint64_t>(r.Byte()) << (8 * b);
    }
    // Wrong lengths are caught here, after the reads: failed reports missing bytes, done leftover
    // ones.
    if (r.failed() || !r.done()) return refuse("The code is damaged: its contents do not have the right length.");
    // A code whose check matches can still be made by hand; its values must be ones the game makes.
    const std::uint64_t levelBits = (std::uint64_t{1} << StoryLevels::kLevelCount) - 1u;
    std::string bad;
    // A level equal to kLevelCount is allowed, as Collect clamps to that same upper end. The first
    // value out of range is the one named.
    if (p.storyLevel > StoryLevels::kLevelCount) bad = fmt::format("story level {}", p.storyLevel);
    else if (p.difficulty >= kGameDifficultCount) bad = fmt::format("difficulty {}", p.difficulty);
    else if (!roster.empty() && p.lastHero >= static_cast<int>(roster.size())) bad = fmt::format("last fighter {}", p.lastHero);
    else if (p.touchControls > OnScreenControls::AlwaysOff) bad = fmt::format("touch controls {}", p.touchControls);
    else if (flags >= 32u) bad = "its switches";
    else if (std::any_of(p.stars.begin(), p.stars.end(), [&](std::uint64_t s) { return (s & ~levelBits) != 0; })) {
        bad = "a star of a level that does not exist";
    }
    if (!bad.empty()) return refuse("The code holds a value this game never makes (" + bad + "), so it was not read.");
    result.progress = std::move(p);
    return result;
}

// Table order decides which bit stands for which fighter, so the rows' order and names are part of
// what RosterTag protects. Without a loaded table the list is empty.
std::vector<std::string> ProgressCode::Roster() {
    std::vector<std::string> names;
    if (const auto& table = ConfigDataManager::configFighter) {
        for (const ConfigFighterRecord& row : table->records) names.push_back(row.name);
    }
    return names;
}

CarriedProgress ProgressCode::Collect() {
    CarriedProgress p;
    const DataManager* data = DataManager::I();
    const GameSaveData& save = data->saveData;
    p.zeni = save.zeni();
    p.diamond = save.diamond();
    for (const std::string& name : Roster()) {
        if (data->IsUnlockCharacter(name)) p.owned.push_back(name);
    }
    // Clamped to the range Decode accepts, so a stray preference cannot produce a code refused for
    // its level.
    p.storyLevel = std::clamp(engine::PlayerPrefs::GetInt(StoryLevels::kStoryLevelKey, 0), 0, StoryLevels::kLevelCount);
    for (int kind = 0; kind < CarriedProgress::kStarKinds; ++kind) {
        for (int level = 0; level < StoryLevels::kLevelCount; ++level) {
            if (engine::PlayerPrefs::HasKey(StoryLevels::StarKey(kStarKeys[static_cast<size_t>(kind)], level))) {
                p.stars[static_cast<size_t>(kind)] |= std::uint64_t{1} << level;
            }
        }
    }
    p.lastHero = std::max(save.lastHeroChoose(), 0);
    p.difficulty = static_cast<int>(save.gameDifficult());
    p.playedDay = save.playedDay();
    p.dayLogin = save.dayLogin();
    p.totalAds = save.totalAdsWatched();
    p.zorvakAds = save.zorvakAdsWatched();
    p.futureAds = save.futureAdsWatched();
    p.zorvak3Ads = save.zorvak3AdsWatched();
    p.blueTarnisAds = save.blueTarnisAdsWatched();
    p.boostPower = save.boostPower();
    p.boostHp = save.boostHp();
    p.boostKi = save.boostKi();
    p.sound = data->isSoundOn();
    p.music = data->isMusicOn();
    p.vibrate = data->isVibrateOn();
    // With nothing stored, the window's present state stands in for the choice.
    p.fullscreen = engine::PlayerPrefs::GetInt(MenuSettings::kFullscreenKey, engine::Display::fullscreen() ? 1 : 0) == 1;
    p.touchControls = MenuSettings::touchControls();
    p.firstFightHelped = engine::PlayerPrefs::HasKey(InGameBanners::kFirstFightKey);
    return p;
}

std::vector<std::string> ProgressCode::Changes(const CarriedProgress& from, const CarriedProgress& to) {
    std::vector<std::string> lines;
    Line(lines, "ZENI", from.zeni, to.zeni);
    Line(lines, "DIAMONDS", from.diamond, to.diamond);
    std::vector<std::string> gained;
    std::vector<std::string> lost;
    // Two passes give the difference in both directions: owning A and B before, B and C after,
    // lists C as gained and A as lost.
    for (const std::string& n : to.owned) {
        if (std::find(from.owned.begin(), from.owned.end(), n) == from.owned.end()) gained.push_back(n);
    }
    for (const std::string& n : from.owned) {
        if (std::find(to.owned.begin(), to.owned.end(), n) == to.owned.end()) lost.push_back(n);
    }
    if (!gained.empty()) lines.push_back("FIGHTERS GAINED: " + Joined(gained));
    if (!lost.empty()) lines.push_back("FIGHTERS LOST: " + Joined(lost));
    // Stored levels start at 0 and are shown from 1: a change from 4 to 6 reads "5 -> 7".
    Line(lines, "STORY LEVEL", from.storyLevel + 1, to.storyLevel + 1);
    for (size_t kind = 0; kind < kStarNames.size(); ++kind) {
        Line(lines, (std::string(kStarNames[kind]) + " STARS").c_str(), std::popcount(from.stars[kind]),
             std::popcount(to.stars[kind]));
    }
    Line(lines, "DIFFICULTY", DifficultyName(from.difficulty), DifficultyName(to.difficulty));
    Line(lines, "LAST FIGHTER", from.lastHero, to.lastHero);
    Line(lines, "DAYS PLAYED", from.playedDay, to.playedDay);
    Line(lines, "LOGIN DAY", from.dayLogin, to.dayLogin);
    Line(lines, "SPONSOR BREAKS", from.totalAds, to.totalAds);
    // The four per-fighter counts are shown as one sum: 2, 1, 0, 0 becoming 2, 1, 1, 0 reads "3 ->
    // 4".
    const int fromAds = from.zorvakAds + from.futureAds + from.zorvak3Ads + from.blueTarnisAds;
    const int toAds = to.zorvakAds + to.futureAds + to.zorvak3Ads + to.blueTarnisAds;
    Line(lines, "FIGHTER SPONSOR BREAKS", fromAds, toAds);
    Line(lines, "POWER BOOSTERS", from.boostPower, to.boostPower);
    Line(lines, "HP BOOSTERS", from.boostHp, to.boostHp);
    Line(lines, "KI BOOSTERS", from.boostKi, to.boostKi);
    Line(lines, "SOUND", OnOff(from.sound), OnOff(to.sound));
    Line(lines, "MUSIC", OnOff(from.music), OnOff(to.music));
    Line(lines, "VIBRATION", OnOff(from.vibrate), OnOff(to.vibrate));
    Line(lines, "FULLSCREEN", OnOff(from.fullscreen), OnOff(to.fullscreen));
    Line(lines, "TOUCH CONTROLS", MenuSettings::TouchControlsName(from.touchControls),
         MenuSettings::TouchControlsName(to.touchControls));
    Line(lines, "FIRST-FIGHT HELP", from.firstFightHelped ? "SEEN" : "TO SHOW", to.firstFightHelped ? "SEEN" : "TO SHOW");
    return lines;
}

bool ProgressCode::Apply(const CarriedProgress& progress, std::string& error) {
    const CarriedProgress before = Collect();
    // A copy of the whole profile, taken before Store overwrites it; CarriedProgress alone would
    // bring back just the fields it carries.
    const GameSaveData savedBefore = DataManager::I()->saveData;
    Store(progress);
    DataManager::I()->SaveGameData();
    if (engine::PlayerPrefs::SaveFailing()) {
        // Store puts the preferences back but also writes profile fields, so the full profile copy
        // has to be assigned after it. Both steps work in memory, and no second save is tried.
        Store(before);
        DataManager::I()->saveData = savedBefore;
        error = "The progress could not be saved (the data folder is full or read-only), so nothing was changed.";
        return false;
    }
    // The window changes only once the save has held, so a failed Apply leaves the screen as it
    // was.
    if (progress.fullscreen != engine::Display::fullscreen()) engine::Display::SetFullscreen(progress.fullscreen);
    return true;
}
