#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a player carries from one device to another: the profile's balances, fighters, story and
// counters, and the preferences that shape how the game plays. Dates and today's quests stay with
// the device they were earned on.
struct CarriedProgress {
    static constexpr int kStarKinds = 3;  // no booster, health kept, quick win

    int zeni = 0;
    int diamond = 0;
    std::vector<std::string> owned;  // fighter names, roster order
    int storyLevel = 0;              // highest open story level
    std::array<std::uint64_t, kStarKinds> stars{};  // bit n: the star of story level n
    int lastHero = 0;
    int difficulty = 0;
    int playedDay = 0;
    int dayLogin = 0;
    int totalAds = 0;
    int zorvakAds = 0;
    int futureAds = 0;
    int zorvak3Ads = 0;
    int blueTarnisAds = 0;
    int boostPower = 0;
    int boostHp = 0;
    int boostKi = 0;
    bool sound = true;
    bool music = true;
    bool vibrate = true;
    bool fullscreen = false;
    int touchControls = 0;  // 0 auto, 1 always, 2 never
    bool firstFightHelped = false;

    bool operator==(const CarriedProgress&) const = default;
};

// The progress code: "AD1-" followed by groups of five characters of an unambiguous 32-letter
// alphabet (no I, L, O or U), the bytes of a CarriedProgress with its version, a tag of the
// roster it was made with and a CRC-32 over all of it. Typing is forgiving: case, spaces and
// dashes do not matter, and O, I and L read as 0, 1 and 1.
class ProgressCode {
public:
    static constexpr int kVersion = 1;
    static constexpr std::string_view kPrefix = "AD";
    // Export also leaves the code in this file of the data directory; import can read it back.
    static constexpr const char* kFileName = "progress-code.txt";

    struct Decoded {
        std::optional<CarriedProgress> progress;
        std::string error;  // why the code was refused; empty when it was read
    };

    // The code of this progress; fighters missing from `roster` are left out.
    static std::string Encode(const CarriedProgress& progress, const std::vector<std::string>& roster);
    // Reads a code made with the same roster. A code of another game, of another version, made
    // with another roster, damaged in any character, or holding a value out of range is refused
    // with the reason.
    static Decoded Decode(std::string_view code, const std::vector<std::string>& roster);
    // The typed text as the code's own characters: upper case, separators dropped, look-alikes
    // mapped; characters that are not the code's are kept so Decode can name them.
    static std::string Normalize(std::string_view typed);
    // The characters a code is written with.
    static std::string_view Alphabet();

    // The fighters' names in roster order, as the loaded content has them.
    static std::vector<std::string> Roster();
    // The progress of this device now.
    static CarriedProgress Collect();
    // One line per thing importing `to` over `from` would change ("ZENI: 120 -> 5000"); empty
    // when nothing would.
    static std::vector<std::string> Changes(const CarriedProgress& from, const CarriedProgress& to);
    // Replaces this device's progress with `progress` in one save of the preferences. When that
    // save fails, everything is put back as it was and false is returned with the reason.
    static bool Apply(const CarriedProgress& progress, std::string& error);
};
