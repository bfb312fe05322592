#pragma once
// Steers an AnimalController from the player's input: the "Horizontal" and "Vertical" axes
// move it relative to the camera's heading, "left shift" sprints while stamina lasts, "space"
// jumps. It walks on the navmesh when the level has one (sliding along its edges) and makes
// itself the navigation's focus, so that agents near it get the full crowd treatment.
// It uses the object's AnimalController, and adds one when the object has none.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

namespace engine {

class AnimalController;
class GameObject;

class LionController : public Component {
  public:
    // The camera whose heading the axes follow; when empty, the heading set below. A follow
    // rig's own turns (coming round behind the lion) do not change the direction of keys held
    // meanwhile: the lion keeps running where it ran until the keys change.
    Ref<GameObject> headingFrom;
    void SetCameraHeading(float yawDegrees) { heading_ = yawDegrees; }
    float cameraHeading() const;

    bool canJump = true;  // off where the level has no use for a jump (the mazes)
    // A press of the sprint action starts the sprint and the next ends it, instead of
    // sprinting while it is held; stopping or running out of stamina ends it too.
    bool toggleSprint = false;

    bool isGrounded() const { return height_ <= 0.0f; }
    bool isSprinting() const { return sprinting_; }

    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    glm::vec3 WishDirection() const;
    void LatchSteering();
    bool SprintAsked(bool moving);
    void UpdateStamina(float dt);
    void Turn(const glm::vec3& direction, float dt);
    glm::vec3 Walk(const glm::vec3& ground, const glm::vec3& step) const;
    glm::vec3 KeepApart(const glm::vec3& ground) const;
    void UpdateJump(float dt);
    void UpdateLooks(float speed);

    AnimalController* animal_ = nullptr;
    float heading_ = 0.0f;
    glm::vec3 ground_{0.0f};  // where the feet are on the ground (the jump lifts from here)
    glm::vec3 lastWritten_{0.0f};
    float height_ = 0.0f;
    float verticalSpeed_ = 0.0f;
    bool sprinting_ = false;
    bool exhausted_ = false;  // ran out of stamina: no sprint until some is back
    bool sprintToggled_ = false;
    bool placed_ = false;
    glm::vec2 latchedKeys_{0.0f};
};

}  // namespace engine
