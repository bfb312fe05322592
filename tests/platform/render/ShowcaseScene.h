#pragma once
// A test-only scene that puts every model, a particle effect, a line, a HUD and a pop-up on
// screen, for the windowed test and for looking at the renderer's output.
#include <string>

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace showcase {

inline constexpr const char* kSceneName = "RenderShowcase";

void RegisterShowcaseScene(engine::SceneManager& scenes);

// The pop-up over the HUD (a level-complete panel) on and off.
void ShowPopup(engine::World& world, bool shown);

// How often the HUD's strike and pause buttons were pressed.
int StrikePresses();
int PausePresses();

}  // namespace showcase
