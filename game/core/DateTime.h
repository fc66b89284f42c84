#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A local calendar date and time of day, counted in ticks of 100 nanoseconds since
// 0001-01-01 00:00:00 (proleptic Gregorian calendar), as the profile stores its dates.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Ticks outside the years 1..9999 are clamped to that range.
    static DateTime FromTicks(std::int64_t ticks);
    // The given calendar values; nothing when the date or time does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    std::int64_t Ticks() const { return ticks_; }
    // The same day at midnight.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // The same day and time that many years later; 29 February becomes the 28th in other years.
    DateTime AddYears(int years) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t ticks) const { return FromTicks(ticks_ + ticks); }

    // "2024-03-09T17:05:00.0000000": local time, seven digits of fraction.
    std::string ToIso8601() const;
    // Reads "YYYY-MM-DDThh:mm:ss" with an optional fraction of up to seven digits; a trailing
    // zone ("Z" or "+hh:mm") is accepted and ignored, since the profile holds local times.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // "03/09/2024": month, day, year, as the daily login keys are written.
    std::string ToMonthDayYear() const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};
