/*
 * Turns ad formats into their lowercase names and back through one table, and screen-position
 * codes into enum values.
 */
#include "platform/sdk/AdTypes.h"

#include <array>

namespace engine::sdk {
namespace {

// Indexed by the enum's value, so the order must match AdFormat's declaration: Rewarded is 3 and
// gives "rewarded".
constexpr std::array<const char*, kAdFormatCount> kFormatNames{"banner", "mrec", "interstitial",
                                                               "rewarded", "appopen"};

}  // namespace

const char* AdFormatName(AdFormat format) {
    return kFormatNames[static_cast<int>(format)];
}

std::optional<AdFormat> ParseAdFormat(std::string_view name) {
    for (int i = 0; i < kAdFormatCount; ++i)
        if (name == kFormatNames[i]) return static_cast<AdFormat>(i);
    return std::nullopt;
}

AdPosition AdPositionFromCode(int code) {
    if (code < 0 || code > static_cast<int>(AdPosition::Center)) return AdPosition::Bottom;
    return static_cast<AdPosition>(code);
}

}  // namespace engine::sdk
