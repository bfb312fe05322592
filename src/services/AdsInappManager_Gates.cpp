// The gates every advertisement request and show passes, and the click limit.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "services/AdsInappManager.h"

namespace services {
namespace {

constexpr int kClicksBeforePause = 10;
constexpr std::int64_t kSecondsPerHour = 3600;

// Model names are compared without surrounding white space and without any space.
std::string Normalised(std::string_view name) {
    const auto first = name.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return "";
    const auto last = name.find_last_not_of(" \t\r\n\f\v");
    std::string out;
    for (char c : name.substr(first, last - first + 1))
        if (c != ' ') out += c;
    return out;
}

std::optional<std::int64_t> ParseUnixSeconds(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::int64_t Hours(std::int64_t unixSeconds) {
    // Floor division, so that a clock before 1970 still counts whole hours the same way.
    std::int64_t hours = unixSeconds / kSecondsPerHour;
    if (unixSeconds % kSecondsPerHour < 0) --hours;
    return hours;
}

}  // namespace

bool AdsInappManager::GiveAccess() {
    const std::string list = engine::prefs().GetString("device_model");
    if (list.empty()) return true;
    const std::string model = Normalised(deviceModel);
    size_t begin = 0;
    while (begin <= list.size()) {
        size_t end = list.find(',', begin);
        if (end == std::string::npos) end = list.size();
        const std::string entry = Normalised(std::string_view(list).substr(begin, end - begin));
        if (!entry.empty() && entry == model) return false;
        begin = end + 1;
    }
    return true;
}

bool AdsInappManager::CheckTimeDifference() {
    auto& prefs = engine::prefs();
    if (!prefs.HasKey("LastTime")) return true;
    const std::string saved = prefs.GetString("LastTime");
    const auto last = ParseUnixSeconds(saved);
    if (!last) {
        // Every gate check reads it: one line per bad value, not one per check.
        if (saved != badLastTime_)
            engine::LogWarn("\"LastTime\" = \"{}\" is not a time; the click pause is over", saved);
        badLastTime_ = saved;
        return true;
    }
    const std::int64_t now = engine::device().UnixSeconds();
    // A pause that starts in the future beyond its own length is a clock that was moved back.
    if (Hours(*last) > Hours(now) + time_) {
        engine::LogWarn("\"LastTime\" lies after the device clock; the click pause is over");
        return true;
    }
    return Hours(now) >= Hours(*last) + time_;
}

bool AdsInappManager::CheckNetworkAvailablity() {
    return engine::device().networkReachable;
}

bool AdsInappManager::PassesGates(bool remoteSwitch) {
    return remoteSwitch && GiveAccess() && CheckTimeDifference() && CheckNetworkAvailablity();
}

void AdsInappManager::ClickCount_for_Ad() {
    auto& prefs = engine::prefs();
    prefs.SetInt("clickedcount", engine::AddSaturating(prefs.GetInt("clickedcount"), 1));
    prefs.Save();
    if (prefs.GetInt("clickedcount") < kClicksBeforePause || !Stop_Ads_After_10_Clicks) return;
    prefs.SetInt("clickedcount", 0);
    prefs.SetString("LastTime", std::to_string(engine::device().UnixSeconds()));
    prefs.Save();
    HideBanner();
    HideMREC();
}

}  // namespace services
