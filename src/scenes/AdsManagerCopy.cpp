#include "scenes/AdsManagerCopy.h"

#include "platform/log/Log.h"

namespace scenes {

// The one place that connects the scenes to the ad manager; it adds nothing until the online
// services exist.
void AddAdsManagerCopy(engine::World&) {
    static bool told = false;
    if (!told) engine::LogDebug("no ad manager in this build yet");
    told = true;
}

}  // namespace scenes
