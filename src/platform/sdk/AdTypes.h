#pragma once
// Values shared by the advertising interfaces: formats, sizes, positions, errors, rewards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };
inline constexpr int kAdFormatCount = 5;

// "banner", "mrec", "interstitial", "rewarded", "appopen".
const char* AdFormatName(AdFormat format);
std::optional<AdFormat> ParseAdFormat(std::string_view name);
inline bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
           format == AdFormat::AppOpen;
}

// Error codes as the mediation SDKs number them.
namespace AdErrorCode {
inline constexpr int kInternal = 0;
inline constexpr int kInvalidRequest = 1;
inline constexpr int kNetwork = 2;
inline constexpr int kNoFill = 3;
}  // namespace AdErrorCode

struct AdError {
    int code = AdErrorCode::kInternal;
    std::string message;
};

enum class AdSize { Banner, MediumRectangle, AdaptiveFullWidth };

// Screen-position codes as the SDK numbers them (scenes store the code).
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};
// Codes outside the table fall back to the bottom edge.
AdPosition AdPositionFromCode(int code);

struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct Reward {
    std::string type = "reward";
    double amount = 1.0;
};

enum class AppState { Foreground, Background };

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

}  // namespace engine::sdk
