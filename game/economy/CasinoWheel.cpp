/*
 * Holds the rules of the lucky wheel apart from its screen: how weights become a table of
 * segments, which segment a draw hits, where the wheel must stop, and when the free spin returns.
 * The table's order ties each prize to its weight and to its position on the wheel. Most functions
 * work only from their arguments; the short IsFreeSpinReady reads the clock and the save, and
 * LoadWeights reads a file.
 */
#include "game/economy/CasinoWheel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/core/DateTimeHelper.h"
#include "game/data/GameConfig.h"
#include "game/save/DataManager.h"

CasinoWheel::Table CasinoWheel::BuildTable(const Weights& w) {
    using T = CasinoRewardType;
    return Table{{{T::ZENIE, 10, w[0]},
                  {T::FIGHTER_0, 1, w[1]},
                  {T::ZENIE, 20, w[2]},
                  {T::FIGHTER_1, 1, w[3]},
                  {T::ZENIE, 40, w[4]},
                  {T::FIGHTER_2, 1, w[5]},
                  {T::ZENIE, 60, w[6]},
                  {T::FIGHTER_3, 1, w[7]}}};
}

// Walks along the weights, taking each from r: with weights 20, 5 and 30, a draw of 22 leaves 2
// after the first segment and lands on segment 1. A draw beyond the total falls to the last
// segment.
int CasinoWheel::SegmentForDraw(const Table& table, int r) {
    for (int i = 0; i < kSegments; ++i) {
        const int weight = table[static_cast<size_t>(i)].chance;
        if (r < weight) return i;
        r -= weight;
    }
    return kSegments - 1;
}

// Whole turns change only how far the wheel travels: segment 2 with jitter 5 and 4 turns gives two
// segment widths minus 5 and minus 1440 degrees.
float CasinoWheel::StopAngle(int segment, int jitter, int turns) {
    return kSegmentDegrees * static_cast<float>(segment) - static_cast<float>(jitter) - 360.0f * static_cast<float>(turns);
}

// The offer goes one step beyond the fighter last won and stays at the chain's last entry; a value
// outside the chain starts it from the first.
int CasinoWheel::FeaturedSlot(int lastWon) {
    if (lastWon == kFeaturedChain[0]) return kFeaturedChain[1];
    if (lastWon == kFeaturedChain[1] || lastWon == kFeaturedChain[2]) return kFeaturedChain[2];
    return kFeaturedChain[0];
}

int CasinoWheel::AvatarIndex(int featuredSlot) {
    const auto it = std::find(kFeaturedChain.begin(), kFeaturedChain.end(), featuredSlot);
    return it == kFeaturedChain.end() ? 0 : static_cast<int>(it - kFeaturedChain.begin());
}

int CasinoWheel::FreeSpinRemain(DateTime now, DateTime last) {
    const std::int64_t elapsedTicks = now.Ticks() - last.Ticks();
    if (elapsedTicks < 0) return GameConfig::CASINO_TIME_COOLDOWN;
    const double elapsed = static_cast<double>(elapsedTicks) / static_cast<double>(DateTime::kTicksPerSecond);
    return static_cast<int>(static_cast<double>(GameConfig::CASINO_TIME_COOLDOWN) - elapsed);  // toward zero
}

// Compared in ticks, not in FreeSpinRemain's truncated seconds, which already reach 0 up to a
// second before the cooldown is over.
bool CasinoWheel::IsFreeSpinReady(DateTime now, DateTime last) {
    return now >= last && now.Ticks() - last.Ticks() >= GameConfig::CASINO_TIME_COOLDOWN * DateTime::kTicksPerSecond;
}

bool CasinoWheel::IsFreeSpinReady() {
    return IsFreeSpinReady(DateTimeHelper::GetTimeNow(), DataManager::I()->saveData.lastFreeCasino());
}

std::string CasinoWheel::TimeToString(int time) {
    const int hours = time / 3600;
    const int minutes = time / 60 - 60 * hours;
    const int seconds = time % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

// Drops the hours: 899 seconds are "00:14:59" and show as "Free on 14:59".
std::string CasinoWheel::CooldownText(int remain) { return "Free on " + TimeToString(remain).substr(3); }

CasinoWheel::WeightsRead CasinoWheel::ReadWeights(std::string_view jsonText, std::string_view origin) {
    WeightsRead read;
    const engine::JsonDocument doc = engine::ParseJson(jsonText);
    if (!doc.ok()) {
        read.error = fmt::format("{}: {}", origin, doc.error);
        return read;
    }
    try {
        engine::JsonReader root = engine::JsonReader::Record(doc.value, "the wheel's weights");
        const engine::JsonReader spins = root.Field("ArrSpin");
        if (!spins.value().is_array() || spins.value().size() != kSegments) {
            spins.Fail(fmt::format("must be a list of {} whole numbers, found {}", kSegments, engine::JsonKind(spins.value())));
        }
        const std::vector<engine::JsonReader> items = spins.Elements();
        Weights weights{};
        int total = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].value().is_number_unsigned()) {
                items[i].Fail("must be a whole number from 0, found " + engine::JsonKind(items[i].value()));
            }
            weights[i] = items[i].AsInt(0, kDrawRange);
            total += weights[i];
        }
        // A larger total would leave the last segments partly or wholly out of reach; a smaller
        // one is accepted.
        if (total > kDrawRange) {
            spins.Fail(fmt::format("adds up to {}; the draw covers only 0..{}, so the weights must total at most {}",
                                   total, kDrawRange - 1, kDrawRange));
        }
        root.Done();
        // Set last, so a failed check leaves weights empty and only error filled.
        read.weights = weights;
    } catch (const engine::JsonFieldError& e) {
        read.error = fmt::format("{}: {}", origin, e.what());
    }
    return read;
}

std::optional<CasinoWheel::Weights> CasinoWheel::LoadWeights() {
    const std::string file = std::string(kWeightsPath) + ".json";
    const std::optional<std::string> text = engine::Resources::LoadText(file);
    // A missing file returns without a log entry, while a file that fails the checks is logged.
    if (!text) return std::nullopt;
    WeightsRead read = ReadWeights(*text, file);
    if (!read.weights) engine::Log::Error(read.error);
    return read.weights;
}
