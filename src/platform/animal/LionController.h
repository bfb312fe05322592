#pragma once
// Steers an AnimalController from the player's input: the "Horizontal" and "Vertical" axes
// move it relative to the camera's heading, "left shift" sprints while stamina lasts, "space"
// jumps. It walks on the navmesh when the level has one (sliding along its edges) and makes
// itself the navigation's focus, so that agents near it get the full crowd treatment.
// A jump leaves the navmesh: in the air the solid boxes around (rocks, trunks) stop it from the
// side, and it lands on the highest top under its feet, so a jump onto a low rock ends standing
// on it. On a rock it walks freely until its feet leave the top, then falls back to the ground,
// where it takes up the navmesh again.
// It uses the object's AnimalController, and adds one when the object has none.
#include <vector>

#include <glm/glm.hpp>

#include "platform/animal/SolidGround.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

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

    bool isGrounded() const { return !airborne_; }
    bool isOnProp() const { return onProp_; }  // standing on top of something solid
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
    glm::vec3 StepOffNavmesh(const glm::vec3& from, const glm::vec3& step) const;
    std::vector<SolidBox> BoxesAround(const glm::vec3& feet) const;
    void UpdateJump(float dt);
    void Fall(float dt);
    void KeepFooting();
    void Land(float support);
    void UpdateLooks(float speed);

    AnimalController* animal_ = nullptr;
    float heading_ = 0.0f;
    glm::vec3 feet_{0.0f};
    glm::vec3 lastWritten_{0.0f};
    float floor_ = 0.0f;  // the navmesh's height where the feet last left it
    float verticalSpeed_ = 0.0f;
    bool airborne_ = false;
    bool onProp_ = false;
    bool sprinting_ = false;
    bool exhausted_ = false;  // ran out of stamina: no sprint until some is back
    bool sprintToggled_ = false;
    bool placed_ = false;
    glm::vec2 latchedKeys_{0.0f};
};

}  // namespace engine
