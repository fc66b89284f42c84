#pragma once

#include <cstdint>
#include <optional>

#include "game/core/DateTime.h"

// The game's only source of calendar time (daily resets, free spins, login rewards). It reads
// the device's local clock unless a fixed time has been set, which tests and replays do.
class DateTimeHelper {
public:
    // The current local time.
    static DateTime GetTimeNow();
    // The current time in UTC, for dates that must not move with the player's time zone. A fixed
    // time has no zone: it is then both the local time and the UTC time.
    static DateTime GetUtcNow();
    // The date-time with that tick count (100 ns units since 0001-01-01).
    static DateTime GetTimeNow(std::int64_t ticks);
    // Whole seconds from now until 23:59:59.999 today; the fraction is dropped.
    static int TimeEndOfDay();

    // From now on GetTimeNow returns this time, until UseDeviceClock.
    static void SetNow(DateTime now);
    // Back to the device's clock.
    static void UseDeviceClock();

private:
    static DateTime DeviceNow();
    static DateTime DeviceUtcNow();

    static inline std::optional<DateTime> fixedNow_;
};
