#pragma once
// The play HUD of "MainGameCareer": bars, buttons, the task and objective panels, the pause
// panel, the fades and the intro line.
namespace engine {
class GameObject;
class World;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class GameManager;

void BuildCareerHud(engine::World& world, GameManager& gm);
// Anchors the finished HUD to the screen's edges and corners, so that it fits any window
// shape: call once every control is built.
void AnchorCareerHud(engine::World& world, GameManager& gm);
// Where the anchored HUD, its panels and the tutorials stand in a tall window: call once the
// scene's UI is built and anchored.
void ArrangeCareerHudForTallWindows(engine::World& world, GameManager& gm);

// The uses-left badge astride a control's top-right corner (named "Count", its label inside),
// with the "AD" badge that replaces it at 0 uses. Returns the label the game writes.
engine::ui::Text* AddUseCount(engine::ui::Button& button);
// A button's own label at a size that fits it.
void SetLabelSize(engine::ui::Button& button, float fontSize, float y = 0.0f);
