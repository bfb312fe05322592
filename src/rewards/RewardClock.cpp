/*
 * Works in whole seconds with integer arithmetic and converts times to and from saved text. The
 * period checks, the period length and the countdown depend on their arguments alone; the
 * local-time pair goes through the saved state. Both readers answer an unreadable value with
 * nullopt, so the caller chooses the fallback.
 */
#include "rewards/RewardClock.h"

#include <algorithm>
#include <charconv>

#include "platform/data/DataFile.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace rewards {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

// Hours and Minutes compare unit numbers, not elapsed seconds. With 1 hour, a claim at 7199 (hour
// 1) passes at 7200 (hour 2). Minutes and Seconds compare strictly: with 1 minute, a claim at 59
// (minute 0) passes at 120, not at 60.
bool WaitingPeriodPassed(std::int64_t last, std::int64_t now, TimeFrame frame, int time) {
    switch (frame) {
        case TimeFrame::Hours:
            return now / kSecondsPerHour >= last / kSecondsPerHour + time;
        case TimeFrame::Minutes:
            return now / kSecondsPerMinute > last / kSecondsPerMinute + time;
        case TimeFrame::Seconds:
            return now > last + time;
    }
    return false;
}

std::int64_t PeriodSeconds(TimeFrame frame, int time) {
    const std::int64_t units = std::max(time, 0);
    switch (frame) {
        case TimeFrame::Hours:
            return units * kSecondsPerHour;
        case TimeFrame::Minutes:
            return units * kSecondsPerMinute;
        case TimeFrame::Seconds:
            return units;
    }
    return 0;
}

std::string CountdownText(std::int64_t remainingSeconds) {
    if (remainingSeconds <= 0) return "00:00:00";
    const std::int64_t hours = remainingSeconds / kSecondsPerHour;
    // For 3725 seconds, 3725 / 60 is 62 and 62 % 60 leaves 2, so the text is "01:02:05".
    const std::int64_t minutes = remainingSeconds / kSecondsPerMinute % 60;
    const std::int64_t seconds = remainingSeconds % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::optional<std::int64_t> ReadUnixSeconds(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that doesn't fit, so ptr must reach the end: "12a"
    // yields 12 but is refused.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0 ||
        value > engine::Device::kLatestUnixSeconds)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ReadLocalTime(const std::string& key) {
    const engine::SavedState& prefs = engine::prefs();
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string text = prefs.GetString(key);
    auto parsed = engine::Device::ParseLocalTime(text);
    if (!parsed)
        engine::LogWarn("saved \"{}\" is \"{}\", no date of this device's culture; taken as now",
                        key, engine::QuotedValue(text));
    return parsed;
}

void WriteLocalTime(const std::string& key, std::int64_t unixSeconds) {
    engine::prefs().SetString(key, engine::Device::FormatLocalTime(unixSeconds));
}

}  // namespace rewards
