#pragma once
// Registers the game's advertising defaults with the remote-configuration service, fetches and
// applies the current values, listens for real-time updates, and mirrors the values into the
// saved state, which is all the ad manager reads.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/object/Component.h"
#include "platform/sdk/RemoteConfigSdk.h"

namespace services {

class RemoteConfig : public engine::Component {
  public:
    std::map<std::string, engine::sdk::ConfigDefault> defaultValues;

    void RemoteConfigInit();
    void DefaultValues();
    void FetchDataAsync();
    void FetchComplete(const engine::sdk::FetchTask& fetchTask);
    void ConfigUpdateListenerEventHandler(const engine::sdk::ConfigUpdate& args);
    void SaveKeysInPref();

    // The registered default of a numeric key (its plain name), or nothing for other keys.
    static std::optional<double> RegisteredNumber(const std::string& key);
    // Retry delays and refresh rates, which must stay above 0.
    static bool IsDelayOrRate(const std::string& key);
    // The numbers a key accepts, for keys that have a range ("free_roam_max_animals": 8-500).
    static std::optional<std::pair<double, double>> AcceptedRange(const std::string& key);
    // The key of the service for a plain key on this platform: "ios_" on iPhone, except for
    // "device_model"; nothing on platforms without remote values.
    static std::optional<std::string> ServiceKey(const std::string& key);
};

}  // namespace services
