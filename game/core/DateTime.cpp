/*
 * Converts between a tick count and calendar fields, does date arithmetic, and reads and writes
 * the text forms. The tick count is the sole state: getters derive the date from the whole days
 * and the time from the remainder on every call. FromParts rejects bad values and FromTicks clamps
 * them, while the private constructor checks nothing, so code that uses it must already have a
 * value in range.
 */
#include "game/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// Days since 0001-01-01 for a proleptic Gregorian date (after H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // therefore belong to the year before.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // Days before month mp, where March is 0: April gives (153 + 2) / 5 = 31 and May (306 + 2) / 5
    // = 61.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr std::int64_t kDaysFrom0000_03_01To0001_01_01 = 306;
    // A 400-year era has 146097 days. For 0001-01-01 the era is 0 and doe is 306, so the result is
    // 0.
    return era * 146097 + doe - kDaysFrom0000_03_01To0001_01_01;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil. Day 0 gives z = 306, year of era 0, mp = 10 and day 1, which is
// January; the last step then moves the year from 0 to 1.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // spill into the next year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Ticks are never negative, so the truncating division and the remainder in TimeOfDay split
// cleanly at midnight.
Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay); }

std::int64_t TimeOfDay(std::int64_t ticks) { return ticks % DateTime::kTicksPerDay; }

// Needs exactly count digits; pos and out change only on success.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxValue().ticks_));
}

// The last tick before year 10000. DaysFromCivil has no upper limit of its own, so the year past
// the maximum can be passed to it.
DateTime DateTime::MaxValue() { return DateTime(DaysFromCivil(kMaxYear + 1, 1, 1) * kTicksPerDay - 1); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
    // Relies on the month check above, since DaysInMonth uses the month as an array index.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return DateTime(DaysFromCivil(year, month, day) * kTicksPerDay + seconds * kTicksPerSecond +
                    static_cast<std::int64_t>(millisecond) * kTicksPerMillisecond);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(ticks_) / (3600 * kTicksPerSecond)); }
// For 17:05:00 the time of day is 1025 whole minutes, and 1025 % 60 = 5.
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(ticks_) / (60 * kTicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(ticks_) / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay(ticks_) / kTicksPerMillisecond % 1000); }

DateTime DateTime::AddYears(int years) const {
    const Civil c = CivilOf(ticks_);
    // A year beyond the range sticks at 1 or 9999 while month, day and time are kept, unlike
    // FromTicks, which clamps to the first or last instant.
    const int year = std::clamp(c.year + years, kMinYear, kMaxYear);
    const int day = std::min(c.day, DaysInMonth(year, c.month));
    return DateTime(DaysFromCivil(year, c.month, day) * kTicksPerDay + TimeOfDay(ticks_));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, so 1.5 adds 15,000,000; negative seconds go back in time.
    return FromTicks(ticks_ + static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond))));
}

std::string DateTime::ToIso8601() const {
    const Civil c = CivilOf(ticks_);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", c.year, c.month, c.day, Hour(), Minute(), Second(),
                       TimeOfDay(ticks_) % kTicksPerSecond);
}

// Walks the text once with pos; the || chain stops at the first part that does not fit. Only the
// shape is checked at this stage.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        constexpr size_t kMaxFractionDigits = 7;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // An eighth digit would be finer than a tick, so the text is refused rather than
            // rounded.
            if (++digits > kMaxFractionDigits) return std::nullopt;
            fraction = fraction * 10 + (text[pos++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales to ticks as if all seven digits were written: ".5" reads as 5 and becomes
        // 5,000,000.
        for (size_t i = digits; i < kMaxFractionDigits; ++i) fraction *= 10;
    }
    if (pos < text.size()) {
        int zoneHour = 0, zoneMinute = 0;
        // Not empty, because pos is before the end, so reading zone[0] is valid. The whole
        // remainder must be the zone; text after it is refused.
        const std::string_view zone = text.substr(pos);
        size_t zpos = 1;
        const bool utc = zone == "Z";
        const bool offset = (zone[0] == '+' || zone[0] == '-') && ReadDigits(zone, zpos, 2, zoneHour) &&
                            Expect(zone, zpos, ':') && ReadDigits(zone, zpos, 2, zoneMinute) && zpos == zone.size();
        if (!utc && !offset) return std::nullopt;
    }
    // Range checks happen here: "2023-02-29T00:00:00" has the right shape but is turned down as a
    // date.
    const std::optional<DateTime> whole = FromParts(year, month, day, hour, minute, second);
    if (!whole) return std::nullopt;
    // The fraction is under one second, so even 9999-12-31T23:59:59.9999999 lands exactly on
    // MaxValue.
    return DateTime(whole->ticks_ + fraction);
}

std::string DateTime::ToMonthDayYear() const {
    const Civil c = CivilOf(ticks_);
    return fmt::format("{:02}/{:02}/{:04}", c.month, c.day, c.year);
}
