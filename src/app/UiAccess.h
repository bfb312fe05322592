#pragma once
// What automation and tests need of the UI: a label's text, and pressing a button by path.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// The text of the label on the object, else of its first label below it; "" when none.
std::string LabelText(engine::GameObject& object);
// Presses the button at path as a player would; false with the reason when it cannot.
bool PressPath(engine::World& world, const std::string& path, std::string& why);

struct PressableButton {
    std::string path;
    std::string label;
};
// Every button and toggle a press would reach right now, in drawing order.
std::vector<PressableButton> PressableButtons(engine::World& world);

}  // namespace app
