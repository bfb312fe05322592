#pragma once
namespace engine {
class World;
}

namespace scenes {

// Adds the scene's copy of the ad manager. Every scene calls this (the first scene first), so
// the ad manager starts its set-up at launch whichever scene a run begins with.
void AddAdsManagerCopy(engine::World& world);

}  // namespace scenes
