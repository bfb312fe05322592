#pragma once
// The "Paused — click to continue" overlay that stops play while the window is in the
// background, shared by every play scene.
namespace engine {
class GameObject;
}

namespace scenes {

// Adds the overlay to `canvas` and its FocusPause controller to `owner`.
void BuildFocusPause(engine::GameObject* canvas, engine::GameObject& owner);

}  // namespace scenes
