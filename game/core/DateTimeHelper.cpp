/*
 * Supplies the current time as a DateTime, from a fixed value if one is set and from the system
 * clock otherwise. The fixed value is static, so SetNow affects every caller until UseDeviceClock
 * clears it. Local time is built from calendar fields, UTC by adding to the epoch's tick count.
 */
#include "game/core/DateTimeHelper.h"

#include <algorithm>
#include <chrono>
#include <ctime>

DateTime DateTimeHelper::GetTimeNow() { return fixedNow_ ? *fixedNow_ : DeviceNow(); }

DateTime DateTimeHelper::GetUtcNow() { return fixedNow_ ? *fixedNow_ : DeviceUtcNow(); }

DateTime DateTimeHelper::GetTimeNow(std::int64_t ticks) { return DateTime::FromTicks(ticks); }

int DateTimeHelper::TimeEndOfDay() {
    const DateTime now = GetTimeNow();
    const DateTime lastInstant = now.Date().AddTicks(DateTime::kTicksPerDay - DateTime::kTicksPerMillisecond);
    // At 23:59:00.000 the gap is 59.999 seconds, giving 59. Within the day's last millisecond the
    // gap is slightly negative and truncates to 0.
    return static_cast<int>((lastInstant.Ticks() - now.Ticks()) / DateTime::kTicksPerSecond);
}

void DateTimeHelper::SetNow(DateTime now) { fixedNow_ = now; }

void DateTimeHelper::UseDeviceClock() { fixedNow_.reset(); }

DateTime DateTimeHelper::DeviceNow() {
    using std::chrono::system_clock;
    constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    const auto now = system_clock::now();
    const std::time_t whole_seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole_seconds, &local);
    const std::int64_t sinceEpoch =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // The second modulo keeps the part non-negative for clocks before 1970: -1 becomes 999,999.
    const std::int64_t micros = ((sinceEpoch % kMicrosPerSecond) + kMicrosPerSecond) % kMicrosPerSecond;
    // std::tm counts years from 1900 and months from 0.
    const std::optional<DateTime> whole =
        DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            std::min(local.tm_sec, 59));  // a leap second reads as :59
    // One microsecond is 10 ticks.
    return whole ? whole->AddTicks(micros * (DateTime::kTicksPerSecond / kMicrosPerSecond)) : DateTime();
}

DateTime DateTimeHelper::DeviceUtcNow() {
    using std::chrono::system_clock;
    // 0001-01-01 to 1970-01-01, in ticks.
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    const std::int64_t sinceEpoch =
        std::chrono::duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::FromTicks(kUnixEpochTicks + sinceEpoch * (DateTime::kTicksPerSecond / 1'000'000));
}
