/*
 * Brings remote values into the saved state under their plain names and tells the ad manager about
 * them. RemoteConfigInit registers the defaults, starts a fetch and listens for updates; the
 * defaults, a successful fetch and an update without error all end in SaveKeysInPref. kRemoteKeys
 * gives each key its type and default, the kMirrored arrays choose how each is saved, and
 * ServiceKey turns a plain name into the one the service knows. The service's completion callbacks
 * hold a Ref, so a late answer does nothing once the component is gone.
 */
#include "services/RemoteConfig.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Ref.h"
#include "platform/sdk/Sdk.h"
#include "services/AdsInappManager.h"

namespace services {
namespace {

namespace sdk = engine::sdk;

// Decides which field of a RemoteKey holds the default: number for Integer, text for the other
// two.
enum class KeyType { Integer, Boolean, String };

struct RemoteKey {
    const char* name;
    KeyType type;
    int number;
    const char* text;  // booleans: "true" / "false"
};

// Names are the plain ones, without a platform prefix. The size must match the rows: a larger one
// would leave entries with a null name, which FindKey would then compare.
constexpr std::array<RemoteKey, 24> kRemoteKeys{{
    {"appopen_splash_delay_count", KeyType::Integer, 2, ""},
    {"interstitial_after_attempt", KeyType::Integer, 0, ""},
    {"rewarded_ad_retry_delay", KeyType::Integer, 20, ""},
    {"mrec_ad_retry_delay", KeyType::Integer, 20, ""},
    {"appopenad_retry_delay", KeyType::Integer, 20, ""},
    {"interstitial_ad_retry_delay", KeyType::Integer, 20, ""},
    {"banner_ad_retry_delay", KeyType::Integer, 20, ""},
    {"banner_ad_refresh_rate", KeyType::Integer, 5, ""},
    {"interstitial_ad_refresh_rate", KeyType::Integer, 5, ""},
    {"rewarded_ad_refresh_rate", KeyType::Integer, 5, ""},
    {"mrec_ad_refresh_rate", KeyType::Integer, 5, ""},
    {"appopenad_refresh_rate", KeyType::Integer, 5, ""},
    {"show_interstitial_ad", KeyType::Boolean, 0, "true"},
    {"show_banner_ad", KeyType::Boolean, 0, "true"},
    {"show_rewarded_ad", KeyType::Boolean, 0, "true"},
    {"show_appopen_ad", KeyType::Boolean, 0, "true"},
    {"show_mrec_ad", KeyType::Boolean, 0, "false"},
    {"Stop_Ads_After_10_Clicks", KeyType::Boolean, 0, "true"},
    {"cross_promo_game_id", KeyType::String, 0, "NAN"},
    {"cross_promo_game_image", KeyType::String, 0, "NAN"},
    {"device_model", KeyType::String, 0, "NAN"},
    {"free_roam_max_animals", KeyType::Integer, 48, ""},
    {"privacy_policy_url", KeyType::String, 0, "NAN"},
    {"more_games_url", KeyType::String, 0, "NAN"},
}};

// The saved mirror, in the order it is written.
constexpr std::array<const char*, 6> kMirroredSwitches{
    "show_banner_ad",           "show_appopen_ad",      "show_mrec_ad",
    "Stop_Ads_After_10_Clicks", "show_interstitial_ad", "show_rewarded_ad"};
// Saved as floats. Each name needs an Integer row in kRemoteKeys, since UsableNumber would
// otherwise fall back to 0.
constexpr std::array<const char*, 13> kMirroredNumbers{
    "interstitial_after_attempt", "banner_ad_retry_delay",        "interstitial_ad_retry_delay",
    "rewarded_ad_retry_delay",    "mrec_ad_retry_delay",          "appopenad_retry_delay",
    "banner_ad_refresh_rate",     "interstitial_ad_refresh_rate", "rewarded_ad_refresh_rate",
    "mrec_ad_refresh_rate",       "appopenad_refresh_rate",       "appopen_splash_delay_count",
    "free_roam_max_animals"};
// Saved as received, without a check like the one the numbers go through.
constexpr std::array<const char*, 5> kMirroredTexts{"cross_promo_game_id", "cross_promo_game_image",
                                                    "device_model", "privacy_policy_url",
                                                    "more_games_url"};

// Expects a plain name; one with the "ios_" prefix finds nothing. The pointer leads into the
// constant table, so it stays valid for the whole run.
const RemoteKey* FindKey(const std::string& name) {
    for (const auto& key : kRemoteKeys)
        if (name == key.name) return &key;
    return nullptr;
}

// Only the exact text "true" makes a boolean default true. String keys leave the switch and return
// their text below it.
sdk::ConfigDefault DefaultOf(const RemoteKey& key) {
    switch (key.type) {
        case KeyType::Integer:
            return static_cast<std::int64_t>(key.number);
        case KeyType::Boolean:
            return std::string(key.text) == "true";
        case KeyType::String:
            break;
    }
    return std::string(key.text);
}

// The remote number, or the registered default when it cannot be used: not a number, not
// finite (also once narrowed to a float), or a delay or rate at or below 0.
float UsableNumber(const std::string& key, const sdk::ConfigValue& value) {
    const double fallback = RemoteConfig::RegisteredNumber(key).value_or(0.0);
    const auto number = value.NumberValue();
    // Tested as the float the mirror stores: 1e-50 is 0 there, so it is no usable delay.
    const bool inRange = number && std::fabs(*number) <= FLT_MAX;
    // The range test has to come first, because converting a double beyond float's range is
    // undefined behaviour. A NaN fails that test as well and leaves 0 here, with inRange false.
    const float stored = inRange ? static_cast<float>(*number) : 0.0f;
    const auto range = RemoteConfig::AcceptedRange(key);
    // A "banner_ad_retry_delay" of 0 is refused and becomes 20, and a "free_roam_max_animals" of
    // 600 exceeds 500 and becomes 48. An "interstitial_after_attempt" of 0 passes, being neither a
    // delay nor a key with a range.
    const bool usable = inRange && std::isfinite(stored) &&
                        !(RemoteConfig::IsDelayOrRate(key) && stored <= 0.0f) &&
                        !(range && (stored < range->first || stored > range->second));
    if (usable) return stored;
    engine::LogWarn("remote config: \"{}\" = \"{}\" is not a usable value; using {}", key,
                    value.StringValue(), fallback);
    return static_cast<float>(fallback);
}

}  // namespace

std::optional<double> RemoteConfig::RegisteredNumber(const std::string& key) {
    const RemoteKey* found = FindKey(key);
    // Boolean and string rows also carry a number, but their 0 is only a filler and must not be
    // taken for a default.
    if (!found || found->type != KeyType::Integer) return std::nullopt;
    return found->number;
}

std::optional<std::pair<double, double>> RemoteConfig::AcceptedRange(const std::string& key) {
    // Both ends are accepted, since UsableNumber refuses only what lies below 8 or above 500. The
    // registered default of 48 has to stay inside.
    if (key == "free_roam_max_animals") return std::pair{8.0, 500.0};
    return std::nullopt;
}

// Goes by the ending of the name alone, so a new key with either ending gets the above-zero check
// without further work. "appopen_splash_delay_count" has neither and may be 0.
bool RemoteConfig::IsDelayOrRate(const std::string& key) {
    return key.ends_with("_retry_delay") || key.ends_with("_refresh_rate");
}

std::optional<std::string> RemoteConfig::ServiceKey(const std::string& key) {
    switch (engine::device().platform) {
        case engine::PlatformKind::Android:
            return key;
        case engine::PlatformKind::IPhonePlayer:
            // On iPhone "show_mrec_ad" becomes "ios_show_mrec_ad".
            return key == "device_model" ? key : "ios_" + key;
        case engine::PlatformKind::Desktop:
            break;
    }
    return std::nullopt;
}

// The defaults are handed to the service before the fetch is started, and the listener for later
// updates is added last.
void RemoteConfig::RemoteConfigInit() {
    DefaultValues();
    FetchDataAsync();
    sdk::RemoteConfigService().OnConfigUpdate.AddListener(
        this, [this](const sdk::ConfigUpdate& args) { ConfigUpdateListenerEventHandler(args); });
}

void RemoteConfig::DefaultValues() {
    // Emptied first so that a repeated call starts afresh. Where ServiceKey returns nothing, the
    // map stays empty.
    defaultValues.clear();
    for (const auto& key : kRemoteKeys)
        if (auto serviceKey = ServiceKey(key.name)) defaultValues[*serviceKey] = DefaultOf(key);
    engine::Ref<RemoteConfig> self(this);
    // Saving as soon as the defaults are set fills the mirror even if the fetch later fails.
    sdk::RemoteConfigService().SetDefaults(defaultValues, [self] {
        if (self) self->SaveKeysInPref();
    });
}

void RemoteConfig::FetchDataAsync() {
    engine::Ref<RemoteConfig> self(this);
    sdk::RemoteConfigService().Fetch(0.0, [self](const sdk::FetchTask& task) {
        if (self) self->FetchComplete(task);
    });
}

void RemoteConfig::FetchComplete(const sdk::FetchTask& fetchTask) {
    // A completed task may still have failed, so the service's own status is asked next before
    // anything is activated.
    if (!fetchTask.completed) return;
    if (sdk::RemoteConfigService().LastFetchStatus() != sdk::FetchStatus::Success) {
        engine::LogInfo("remote config: the fetch did not succeed; the saved values stay");
        return;
    }
    engine::Ref<RemoteConfig> self(this);
    // Saving waits for the activation's callback so that the mirror is read afterwards. The
    // callback's bool is ignored: the mirror is rewritten whatever it says.
    sdk::RemoteConfigService().Activate([self](bool) {
        if (self) self->SaveKeysInPref();
    });
}

void RemoteConfig::ConfigUpdateListenerEventHandler(const sdk::ConfigUpdate& args) {
    // An update with an error is neither activated nor mirrored, which leaves the saved values as
    // they were.
    if (args.error != sdk::ConfigUpdateError::kNone) {
        engine::LogInfo("remote config: real-time update error {} ({}); nothing changes",
                        args.error, args.message);
        return;
    }
    engine::Ref<RemoteConfig> self(this);
    sdk::RemoteConfigService().Activate([self](bool) {
        if (self) self->SaveKeysInPref();
    });
}

void RemoteConfig::SaveKeysInPref() {
    // One key can stand for all here: whether ServiceKey returns a name depends only on the
    // platform, so the dereferences below have a value for every key.
    if (ServiceKey("device_model")) {
        const auto& service = sdk::RemoteConfigService();
        auto& prefs = engine::prefs();
        for (const char* key : kMirroredSwitches)
            prefs.SetString(key, service.GetValue(*ServiceKey(key)).StringValue());
        // The plain key picks the default and the limits, while the service key fetches the value.
        for (const char* key : kMirroredNumbers)
            prefs.SetFloat(key, UsableNumber(key, service.GetValue(*ServiceKey(key))));
        for (const char* key : kMirroredTexts)
            prefs.SetString(key, service.GetValue(*ServiceKey(key)).StringValue());
    }
    // Comes after the mirror is written, because the ad manager takes its values from there. It
    // also runs on platforms where nothing was mirrored.
    if (AdsInappManager* ads = AdsInappManager::instance.Get()) {
        ads->AfterAttemptInterstitial();
        ads->UpdatedRemoteKeys();
    }
}

}  // namespace services
