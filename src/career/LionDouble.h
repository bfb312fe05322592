#pragma once
// The lion's self-driving double (NewPlayerController.LionAIObject, a child of the lion).
// While it is on, the AI drives the lion's own body: the player's steering is off, the body
// runs on the navmesh through its agent and strikes what it chases. Switching it off gives
// the body back to the player where it stands.
#include <memory>

#include "platform/animal/SceneEvent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AnimalAI;
class GameObject;
class LionController;
class NavAgent;
}  // namespace engine

class LionDouble : public engine::Component {
  public:
    engine::Ref<engine::GameObject> body;  // the lion
    // Raised with true when a chase starts: the double sprints.
    std::shared_ptr<engine::SceneEvent> SprintEvent = std::make_shared<engine::SceneEvent>();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Drive(bool byAi);
};
