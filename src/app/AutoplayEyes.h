#pragma once
// What the autoplay bot sees, read off the screen as a player reads it: the buttons a press
// would reach and their labels, whether a panel is shown, the task rows of the HUD (their
// picture and the "achieved / required" counts), and the marks on the minimap around the
// lion. Nothing here reads a level file or a controller's hidden state.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

struct SeenButton {
    engine::GameObject* object = nullptr;
    std::string path;
    std::string label;
};

// Every button and toggle a press would reach now, front-most last.
std::vector<SeenButton> ButtonsOnScreen(engine::World& world);
// The first button whose path ends with `ending` (e.g. "/Claim"), or nullptr.
const SeenButton* FindButton(const std::vector<SeenButton>& buttons, const std::string& ending);
// The first button whose label is exactly `label`, or nullptr.
const SeenButton* FindLabel(const std::vector<SeenButton>& buttons, const std::string& label);
// The object at path is shown (active in the hierarchy).
bool Shown(engine::World& world, const std::string& path);

struct TaskRow {
    std::string icon;  // the picture of what the row counts ("Zebra", "Checkpoint", "Tower")
    int achieved = 0;
    int required = 0;
    bool done() const { return achieved >= required; }
};

// The whole text of the label at path while it is shown; empty when it is not.
std::string ShownText(engine::World& world, const std::string& path);

// The shown rows of the play's task panel, top to bottom.
std::vector<TaskRow> ReadTaskRows(engine::World& world);
// "3" -> 3, "/ 4" -> 4; nullopt when the label holds no number.
std::optional<int> NumberIn(const std::string& label);

struct MinimapMark {
    glm::vec3 at{0.0f};  // where the minimap puts it: on the rim when it lies beyond the map
    std::string icon;
    engine::GameObject* object = nullptr;  // to tell one mark from another over frames
};

struct MinimapView {
    glm::vec3 centre{0.0f};  // the lion the map is centred on
    engine::GameObject* lion = nullptr;
    std::vector<MinimapMark> marks;
};

// The minimap as it is drawn now; nullopt while it is hidden (cutscenes, the auto-chase).
std::optional<MinimapView> ReadMinimap(engine::World& world);
// A point held on the rim of a circle of `radius` around `centre`, as the map shows it.
glm::vec3 OnMapRim(const glm::vec3& centre, const glm::vec3& point, float radius);

}  // namespace app
