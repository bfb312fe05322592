#pragma once
// The consent SDK as the game sees it: whether advertisements may be requested, an update of
// the consent information, and a form shown only when one is required.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
    int code = 0;
    std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentSdk {
  public:
    using Completion = std::function<void(std::optional<FormError>)>;

    virtual ~ConsentSdk() = default;

    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus status() const = 0;
    virtual void Update(const ConsentRequestParameters& parameters, Completion onComplete) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Completion onComplete) = 0;
};

}  // namespace engine::sdk
