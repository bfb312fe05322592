#pragma once
// A rival lion that runs the course: checkpoint after checkpoint of its path on the navmesh.
// Reaching the last one while the lion has not ends the play as lost (cause "rival"). It waits
// at its start until the play is handed to the player (Go), so the opening cutscene and the
// objective panel give it no head start.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
class NavAgent;
}  // namespace engine

class RivalRacer : public engine::Component {
  public:
    engine::Ref<engine::NavAgent> agent;
    std::vector<engine::Ref<engine::GameObject>> path;  // checkpoints, in running order
    float speed = 6.0f;
    int current = 0;  // the checkpoint it runs to
    bool running = false;
    bool finished = false;

    void Update() override;
    // The start of the race.
    void Go() { running = true; }

  private:
    void RunTo(const engine::GameObject& checkpoint);
    void Finish(engine::GameObject& last);
    static float ReachRadius(engine::GameObject& checkpoint);
};
