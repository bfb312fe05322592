#pragma once
// Wraps the consent exchange for the ad manager: whether advertisements may be requested, and
// gathering consent (update, then the form only when one is required).
#include <functional>
#include <optional>
#include <string>

#include "platform/object/Component.h"

namespace services {

class GDPRScript : public engine::Component {
  public:
    // Called with the error's message, or with none.
    using Completion = std::function<void(std::optional<std::string> errorMessage)>;

    bool CanRequestAd();
    void GatherConsent(Completion onComplete);
};

}  // namespace services
