#pragma once
// The clock rules the reward panels share: the calendar's waiting period, the countdown text,
// and the saved times read back safely (a damaged or foreign value counts as absent).
#include <cstdint>
#include <optional>
#include <string>

namespace rewards {

// Unit of the calendar's waiting period.
enum class TimeFrame { Hours = 0, Minutes = 1, Seconds = 2 };

// Whether the waiting period of `time` units has passed between the last claim and now, both
// in whole seconds since 1970 UTC. With Hours the period ends on a whole UTC hour.
bool WaitingPeriodPassed(std::int64_t last, std::int64_t now, TimeFrame frame, int time);
// The waiting period in seconds (at least 0).
std::int64_t PeriodSeconds(TimeFrame frame, int time);

// Remaining time as "HH:MM:SS", "00:00:00" when run out. Above a day the hours field holds
// every hour left ("26:00:00"), so a long wait never reads as a short one.
std::string CountdownText(std::int64_t remainingSeconds);

// "LastClaim": whole seconds since 1970 UTC in decimal. Anything else (a culture's date text
// written by an older build, a damaged value, a time past the clock's end) is absent.
std::optional<std::int64_t> ReadUnixSeconds(const std::string& text);

// A saved date-and-time text of the device's culture; absent when the key is missing or its
// text no longer parses (the culture changed since it was written).
std::optional<std::int64_t> ReadLocalTime(const std::string& key);
void WriteLocalTime(const std::string& key, std::int64_t unixSeconds);

}  // namespace rewards
