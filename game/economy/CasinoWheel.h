#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tween/Ease.h"
#include "game/core/DateTime.h"

// What a wheel segment pays: zeni, diamonds, the featured fighter, or two boosters of a kind.
enum class CasinoRewardType : int {
    ZENIE = 0,
    DIAMOND = 1,
    FIGHTER_0 = 2,  // the featured fighter
    FIGHTER_1 = 3,  // two power boosters
    FIGHTER_2 = 4,  // two health boosters
    FIGHTER_3 = 5,  // two energy boosters
    NUM = 6,
};

// One segment of the wheel.
struct CasinoRewardConfig {
    CasinoRewardType type = CasinoRewardType::ZENIE;
    int amount = 0;
    int chance = 0;  // weight out of the draw range of 100
};

// The rules of the lucky wheel that do not need a screen: the segment table, the weighted draw,
// where the wheel stops, the featured-fighter chain and the free-spin clock. Every time comes from
// DateTimeHelper, so the rules run the same on a fixed clock.
class CasinoWheel {
public:
    static constexpr int kSegments = 8;
    static constexpr int kDrawRange = 100;           // draws are 0..99
    static constexpr float kSegmentDegrees = 45.0f;  // segment i sits at 45 * i degrees
    static constexpr int kZeniSpinPrice = 30;        // zeni, the free button during the cooldown
    static constexpr float kSpinSeconds = 5.5f;      // game seconds the wheel turns
    static constexpr float kPrizeDelaySeconds = 0.5f;
    static constexpr int kJitterMin = -10, kJitterMax = 9;  // degrees off the segment's centre
    static constexpr int kTurnsMin = 12, kTurnsMax = 17;    // whole turns before it stops
    static constexpr int kBoosterPrize = 2;                 // boosters per booster segment
    static constexpr const char* kFeaturedKey = "CASINOCHARACTERS";
    static constexpr const char* kFighterQuestKey = "FIGHTER_0";
    // The featured fighters, in the order the wheel offers them.
    static constexpr std::array<int, 3> kFeaturedChain{6, 15, 29};
    // The eases a spin slows down with; one is drawn per spin.
    static constexpr std::array<engine::Ease, 7> kSpinEases{
        engine::Ease::OutSine,  engine::Ease::OutQuad, engine::Ease::OutCubic, engine::Ease::OutQuart,
        engine::Ease::OutQuint, engine::Ease::OutExpo, engine::Ease::OutCirc};
    // Where the designer's weights live in content/.
    static constexpr const char* kWeightsPath = "Economy/CasinoWheel";

    using Weights = std::array<int, kSegments>;
    using Table = std::array<CasinoRewardConfig, kSegments>;

    // The eight segments with these weights: zeni 10, 20, 40, 60 on the even segments, the
    // featured fighter and the three booster kinds on the odd ones.
    static Table BuildTable(const Weights& weights);
    // The segment a draw r (0..99) lands on: walking the segments, the first whose weight is
    // above what is left of r; the last segment when the weights run out.
    static int SegmentForDraw(const Table& table, int r);
    // The wheel's final z angle in degrees for a segment, a jitter j and t whole turns.
    static float StopAngle(int segment, int jitter, int turns);

    // The featured fighter after the one last won (the preference CASINOCHARACTERS): 6 -> 15 ->
    // 29, and 29 after 29; anything else (nothing won yet) features 6.
    static int FeaturedSlot(int lastWon);
    // Which of the three avatars shows a featured slot (0, 1, 2).
    static int AvatarIndex(int featuredSlot);

    // Seconds of the free spin's cooldown left at `now` after a free spin at `last`, truncated to
    // whole seconds; 0 or less means the free spin is ready. A clock set back before the last free
    // spin keeps the cooldown running (capped at its full length) until the clock passes it again.
    static int FreeSpinRemain(DateTime now, DateTime last);
    // True once the whole cooldown has passed since `last`, to the tick: 899.9 s is not enough.
    static bool IsFreeSpinReady(DateTime now, DateTime last);
    // The same for the profile's last free spin and the game's clock (the menu's wheel badge).
    static bool IsFreeSpinReady();
    // "hh:mm:ss" of whole seconds.
    static std::string TimeToString(int time);
    // The countdown on the free button: "Free on mm:ss".
    static std::string CooldownText(int remain);

    // The weights of content/Economy/CasinoWheel.json ("ArrSpin": eight whole numbers from 0);
    // nothing, with one error naming the file and what was wrong, when it cannot be used.
    static std::optional<Weights> LoadWeights();
    // Checks weights read from JSON text; the error names `origin`.
    struct WeightsRead {
        std::optional<Weights> weights;
        std::string error;
    };
    static WeightsRead ReadWeights(std::string_view jsonText, std::string_view origin);
};
