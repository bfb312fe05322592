/*
 * Keeps a settable clock as a pair: a Unix time and the reading of the running time source at that
 * moment. The current time is the first plus the whole seconds elapsed since the second, so
 * setting, moving or switching the source all come down to taking a new pair. It also converts
 * times to and from local text, and passes links and quitting to handlers that may be unset.
 */
#include "platform/device/Device.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/log/Log.h"

namespace engine {
namespace {

std::string ReadModelName() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    if (in && std::getline(in, line) && !line.empty()) return line;
    return "Desktop";
}

}  // namespace

Device::Device()
    : model(ReadModelName()), clockBase_(static_cast<std::int64_t>(std::time(nullptr))) {}

double Device::Now() const {
    return wallSeconds_ ? wallSeconds_() : realNow_;
}

std::int64_t Device::UnixSeconds() const {
    // With a base of 1000 taken at 2.5, a Now of 4.9 gives 1000 + floor(2.4) = 1002.
    return clockBase_ + static_cast<std::int64_t>(std::floor(Now() - realBase_));
}

void Device::SetClock(std::int64_t unixSeconds) {
    clockBase_ = unixSeconds;
    realBase_ = Now();
}

void Device::FollowWallClock(std::function<double()> seconds) {
    // Read before the source changes, because realBase_ is only comparable with the old one;
    // SetClock then takes a base from the new one.
    const std::int64_t reading = UnixSeconds();
    if (!seconds)
        seconds = [] {
            const auto since = std::chrono::steady_clock::now().time_since_epoch();
            return std::chrono::duration<double>(since).count();
        };
    wallSeconds_ = std::move(seconds);
    SetClock(reading);
}

void Device::MoveClock(std::int64_t seconds) {
    SetClock(UnixSeconds() + seconds);
}

void Device::AdvanceTo(double realtimeSinceStartup) {
    realNow_ = realtimeSinceStartup;
}

std::string Device::LocalTimeText() const {
    return FormatLocalTime(UnixSeconds());
}

std::string Device::FormatLocalTime(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    int hour12 = local.tm_hour % 12;
    // Hours 0 and 12 both show as 12, told apart by AM and PM; ParseLocalTime undoes this with
    // hour % 12.
    if (hour12 == 0) hour12 = 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec,
                  local.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<std::int64_t> Device::ParseLocalTime(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    char half[3] = {};
    // %n is not counted among the 7 fields; it gives the characters consumed, so trailing text is
    // refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &month, &day, &year, &hour, &minute,
                    &second, half, &used) != 7 ||
        static_cast<size_t>(used) != text.size())
        return std::nullopt;
    const std::string ampm = half;
    if ((ampm != "AM" && ampm != "PM") || month < 1 || month > 12 || day < 1 || day > 31 ||
        year < 1970 || year > 9999 || hour < 1 || hour > 12 || minute > 59 || second > 59 ||
        minute < 0 || second < 0)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour % 12 + (ampm == "PM" ? 12 : 0);
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets the library decide whether daylight saving applies.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // mktime rolls impossible dates over: 2/30 becomes a day in March, and the changed day gives
    // it away.
    if (t == static_cast<std::time_t>(-1) || local.tm_mday != day) return std::nullopt;
    return static_cast<std::int64_t>(t);
}

void Device::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    LogInfo("opening {}", url);
    if (urlOpener) urlOpener(url);
}

void Device::Quit() {
    if (quitHandler) quitHandler();
}

}  // namespace engine
