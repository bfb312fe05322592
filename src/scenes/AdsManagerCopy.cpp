/*
 * Passes the world on to the shared ad manager builder.
 */
#include "scenes/AdsManagerCopy.h"

#include "services/AdsInappManagerBuilder.h"

namespace scenes {

void AddAdsManagerCopy(engine::World& world) {
    services::AddAdsInappManager(world);
}

}  // namespace scenes
