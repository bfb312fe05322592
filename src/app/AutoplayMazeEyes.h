#pragma once
// What the autoplay bot sees of a maze: the pieces the renderer draws inside the camera's view
// (balls, holes, door frames and bars, the end's star), remembered once seen as a player
// remembers the way, and the guide line the game draws. From those it works out the stage at
// hand: the first shut door the guide line runs through, the ball still out on the lion's side
// of the shut doors and the empty hole there, or, with the HUD's tick for the stage's ball up,
// the door to walk into. While the stage's ball or hole has not been seen, the lion goes to
// look at the floor not yet seen on its side of the shut doors. Nothing here reads a piece's
// name or the level.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "maze/MazePlaythrough.h"
#include "platform/object/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

struct SeenPiece {
    engine::Ref<engine::GameObject> object;
    std::string model;
    glm::vec3 at{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 size{1.0f};
    glm::vec4 tint{1.0f};
};

class MazeEyes {
  public:
    // One look at the screen: what the lion goes by this frame.
    MazeView Look(engine::Engine& engine);
    const std::vector<SeenPiece>& remembered() const { return pieces_; }

  private:
    void Remember(engine::Engine& engine, engine::GameObject*& lion);
    std::vector<const SeenPiece*> ShutDoors() const;
    std::optional<glm::vec3> NextDoor(const std::vector<const SeenPiece*>& shut,
                                      const std::vector<glm::vec3>& guide,
                                      const glm::vec3& lion) const;
    void ChooseStage(const glm::vec3& lion, const std::vector<const SeenPiece*>& shut);
    void MarkSeenGround();
    void Explore(const glm::vec3& lion, const std::vector<const SeenPiece*>& shut);
    bool StageBallIn(engine::Engine& engine) const;

    std::vector<SeenPiece> pieces_;
    engine::Ref<engine::GameObject> ball_;  // the stage's ball and hole, as last worked out
    engine::Ref<engine::GameObject> hole_;
    double choseAt_ = -1e9;  // game time
    // The floor as drawn, cut into squares; a square is seen once its middle was in view.
    glm::vec2 floorMin_{0.0f};
    float square_ = 4.0f;
    int squares_ = 0;  // along each side
    std::vector<bool> seenGround_;
    int exploreSquare_ = -1;            // the unseen square the lion walks to look at
    std::optional<glm::vec3> explore_;  // where on the way there it walks
};

// Whether the walk along `route` passes through the door drawn at `frame` (its frame spans
// the doorway along its own x).
bool RouteCrossesDoor(const std::vector<glm::vec3>& route, const SeenPiece& frame);

}  // namespace app
