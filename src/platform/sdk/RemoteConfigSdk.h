#pragma once
// The remote-configuration service as the game sees it: typed defaults, fetch with a cache
// expiry, apply, values as text or number, and real-time update notifications.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/object/Event.h"

namespace engine::sdk {

using ConfigDefault = std::variant<std::int64_t, double, bool, std::string>;
// A default in the service's text form: a false boolean reads "false".
std::string ConfigDefaultText(const ConfigDefault& value);

enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    const std::string& StringValue() const { return text; }
    // The text as a number, or nothing when it is not one.
    std::optional<double> NumberValue() const;
    double DoubleValue() const { return NumberValue().value_or(0.0); }
};

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

struct FetchTask {
    bool completed = false;
};

namespace ConfigUpdateError {
inline constexpr int kNone = 0;
inline constexpr int kStreamError = 1;
inline constexpr int kMessageInvalid = 2;
}  // namespace ConfigUpdateError

struct ConfigUpdate {
    int error = ConfigUpdateError::kNone;
    std::string message;
    std::vector<std::string> updatedKeys;
};

class RemoteConfigSdk {
  public:
    virtual ~RemoteConfigSdk() = default;

    virtual void SetDefaults(const std::map<std::string, ConfigDefault>& defaults,
                             std::function<void()> onComplete) = 0;
    virtual void Fetch(double cacheExpirySeconds,
                       std::function<void(const FetchTask&)> onComplete) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the fetched values the current ones; true when there were any to apply.
    virtual void Activate(std::function<void(bool applied)> onComplete) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    // Values changed on the service (fetched, not yet applied), or an error.
    Event<const ConfigUpdate&> OnConfigUpdate;
};

}  // namespace engine::sdk
