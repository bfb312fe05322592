/*
 * Runs the consent exchange in two steps chained by callbacks: an update of the consent state,
 * then the form step if ads still may not be requested. Each callback holds a Ref to the component
 * and ends silently once the component is gone. A failure in either step reaches the completion as
 * its message, and success arrives as an empty optional.
 */
#include "services/GDPRScript.h"

#include "platform/log/Log.h"
#include "platform/object/Ref.h"
#include "platform/sdk/Sdk.h"

namespace services {
namespace {

namespace sdk = engine::sdk;

// The one test device of the consent request's debug settings.
[[maybe_unused]] constexpr const char* kTestDeviceId = "SAVANNA-HUNT-TEST-DEVICE";

sdk::ConsentRequestParameters ConsentRequest() {
    sdk::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
#ifndef NDEBUG
    // Debug builds only: a release build must not pretend every player is in the EEA.
    request.debugSettings = sdk::ConsentDebugSettings{sdk::DebugGeography::EEA, {kTestDeviceId}};
#endif
    return request;
}

std::optional<std::string> MessageOf(const std::optional<sdk::FormError>& error) {
    if (!error) return std::nullopt;
    return error->message;
}

}  // namespace

bool GDPRScript::CanRequestAd() {
    return sdk::Consent().CanRequestAds();
}

void GDPRScript::GatherConsent(Completion onComplete) {
    engine::LogDebug("consent: ads may be requested before the update: {}", CanRequestAd());
    engine::Ref<GDPRScript> self(this);
    sdk::Consent().Update(ConsentRequest(),
                          [self, onComplete](std::optional<sdk::FormError> error) {
                              // An empty completion ends the exchange here, before any form is
                              // loaded, which is why the inner callback can call onComplete
                              // without testing it again.
                              if (!self || !onComplete) return;
                              if (error) {
                                  onComplete(error->message);
                                  return;
                              }
                              // Ads are already allowed at this point, so the completion gets no
                              // error and the form step is skipped.
                              if (sdk::Consent().CanRequestAds()) {
                                  onComplete(std::nullopt);
                                  return;
                              }
                              sdk::Consent().LoadAndShowConsentFormIfRequired(
                                  [self, onComplete](std::optional<sdk::FormError> formError) {
                                      if (self) onComplete(MessageOf(formError));
                                  });
                          });
}

}  // namespace services
