#pragma once
// The scenes of the start-up chain and of quitting.
namespace engine {
class World;
}

namespace scenes {

// The first scene of a normal start.
inline constexpr const char* kLogoScene = "Logo";

void BuildLogoScene(engine::World& world);
void BuildSplashScene(engine::World& world);
void BuildQuitScene(engine::World& world);

}  // namespace scenes
