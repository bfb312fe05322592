/*
 * Builds a scene without a canvas: an ad manager copy and a QuitManager object.
 */
#include "core/QuitManager.h"
#include "platform/scene/World.h"
#include "scenes/AdsManagerCopy.h"
#include "scenes/FlowScenes.h"

namespace scenes {

void BuildQuitScene(engine::World& world) {
    AddAdsManagerCopy(world);
    world.CreateObject("QuitManager")->AddComponent<QuitManager>();
}

}  // namespace scenes
