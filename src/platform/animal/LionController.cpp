#include "platform/animal/LionController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/animal/AnimalController.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/registry/Registry.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.1f;
constexpr float kMovedFromOutside = 1e-3f;
constexpr float kSprintRecovery = 0.2f;  // an exhausted lion sprints again from this stamina
constexpr float kKeysChanged = 0.25f;    // of the movement axes: a new direction asked for
constexpr float kDefaultBodyRadius = 0.5f;
constexpr float kLargestOtherBody = 1.6f;  // an elephant's radius
constexpr float kBodyProbeHeight = 0.7f;
// The feet's circle among rocks: inside the navmesh's margin round them (half a metre), so a
// lion on the navmesh is never counted as touching one.
constexpr float kFootRadius = 0.35f;
constexpr float kBoxReach = 3.0f;         // solid boxes this near the feet are looked at
constexpr float kDepthSlack = 1e-4f;      // a step may graze a box by this much
constexpr float kPropAboveFloor = 0.15f;  // a top this high over the floor is something to stand on

float Yaw(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

glm::vec3 FromYaw(float degrees) {
    const float r = glm::radians(degrees);
    return {std::sin(r), 0.0f, std::cos(r)};
}

}  // namespace

// The controller is added at Start only when still missing: a scene builder may add its own
// after this component.
void LionController::Start() {
    animal_ = gameObject().GetComponent<AnimalController>();
    if (!animal_) animal_ = gameObject().AddComponent<AnimalController>();
    animal_->SetPredator(true);
}

void LionController::OnEnable() {
    placed_ = false;
}

float LionController::cameraHeading() const {
    if (GameObject* camera = headingFrom.Get()) {
        if (auto* rig = camera->GetComponent<FollowCamera>()) return rig->steeringHeading();
        const glm::vec3 forward = camera->transform().forward();
        if (forward.x * forward.x + forward.z * forward.z > 1e-8f) return Yaw(forward);
    }
    return heading_;
}

// Keys released or changed: the direction they mean is the camera's again.
void LionController::LatchSteering() {
    GameObject* camera = headingFrom.Get();
    auto* rig = camera ? camera->GetComponent<FollowCamera>() : nullptr;
    if (!rig) return;
    const glm::vec2 keys{input().GetAxis("Horizontal"), input().GetAxis("Vertical")};
    if (glm::length(keys) <= kDeadZone || glm::length(keys - latchedKeys_) > kKeysChanged) {
        rig->ResetSteering();
        latchedKeys_ = keys;
    }
}

glm::vec3 LionController::WishDirection() const {
    const Input& keys = input();
    const glm::vec3 forward = FromYaw(cameraHeading());
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    glm::vec3 wish = right * keys.GetAxis("Horizontal") + forward * keys.GetAxis("Vertical");
    const float length = glm::length(wish);
    return length > 1.0f ? wish / length : wish;
}

void LionController::Update() {
    if (!animal_) return;
    const float dt = gameTime().deltaTime();
    const glm::vec3 position = transform().position();
    // Placed by someone else (a spawn point, a cutscene): start from there, on the ground.
    if (!placed_ || glm::distance(position, lastWritten_) > kMovedFromOutside) {
        feet_ = position;
        floor_ = position.y;
        verticalSpeed_ = 0.0f;
        airborne_ = false;
        onProp_ = false;
        placed_ = true;
    }
    if (animal_->isDead()) {
        sprinting_ = false;
        UpdateLooks(0.0f);
        return;
    }
    LatchSteering();
    const glm::vec3 wish = WishDirection();
    const float amount = glm::length(wish);
    const bool moving = amount > kDeadZone;
    if (animal_->stamina() <= 0.0f) exhausted_ = true;
    if (exhausted_ && animal_->stamina() >= kSprintRecovery) exhausted_ = false;
    sprinting_ = SprintAsked(moving) && !exhausted_;
    UpdateStamina(dt);

    float speed = 0.0f;
    if (moving && dt > 0.0f) {
        const glm::vec3 direction = wish / amount;
        Turn(direction, dt);
        const float wanted = (sprinting_ ? animal_->tuning.runSpeed : animal_->tuning.walkSpeed) *
                             std::min(amount, 1.0f);
        const glm::vec3 before = feet_;
        const glm::vec3 step = direction * wanted * dt;
        const bool onNavmesh = !airborne_ && !onProp_;
        feet_ = onNavmesh ? KeepApart(Walk(feet_, step)) : StepOffNavmesh(feet_, step);
        const glm::vec3 moved = feet_ - before;
        speed = glm::length(glm::vec2(moved.x, moved.z)) / dt;
    }
    UpdateJump(dt);
    transform().SetPosition(feet_);
    lastWritten_ = transform().position();
    if (Navigation* nav = Navigation::Find()) {
        nav->SetFocus(feet_);
        // Where far animals walk without the crowd, their bodies rest out of the physics too.
        if (PhysicsWorld* physics = PhysicsWorld::For(gameObject().world()))
            physics->SetFocus(feet_, nav->farStride() > 1 ? nav->nearRadius : 0.0f);
    }
    UpdateLooks(speed);
}

bool LionController::SprintAsked(bool moving) {
    if (!toggleSprint) {
        sprintToggled_ = false;
        return moving && input().GetAction("sprint");
    }
    if (input().GetActionDown("sprint")) sprintToggled_ = !sprintToggled_;
    if (!moving || exhausted_) sprintToggled_ = false;
    return sprintToggled_;
}

void LionController::UpdateStamina(float dt) {
    const AnimalTuning& t = animal_->tuning;
    const float change = sprinting_ ? -t.staminaDrain : t.staminaRegen;
    animal_->SetStamina(animal_->stamina() + change * dt);
}

void LionController::Turn(const glm::vec3& direction, float dt) {
    const float current = Yaw(transform().forward());
    float delta = std::fmod(Yaw(direction) - current + 540.0f, 360.0f) - 180.0f;
    const float maxTurn = animal_->tuning.turnSpeed * dt;
    delta = std::clamp(delta, -maxTurn, maxTurn);
    transform().SetRotation(glm::angleAxis(glm::radians(current + delta), glm::vec3(0, 1, 0)));
}

// Animals are solid to the lion: it stops at their bodies instead of walking through them.
glm::vec3 LionController::KeepApart(const glm::vec3& ground) const {
    Engine* engine = Engine::Current();
    if (!engine) return ground;
    auto* own = gameObject().GetComponent<CapsuleCollider>();
    const float radius = own ? own->radius : kDefaultBodyRadius;
    QueryFilter filter;
    filter.ignore = &gameObject();
    glm::vec3 at = ground;
    const glm::vec3 centre = ground + glm::vec3(0.0f, kBodyProbeHeight, 0.0f);
    for (GameObject* other : PhysicsWorld::Of(*engine).OverlapSphere(
             centre, radius + kLargestOtherBody, kAllLayers, filter)) {
        auto* animal = other->GetComponent<AnimalController>();
        if (!animal || animal == animal_ || animal->isDead()) continue;
        auto* body = other->GetComponent<CapsuleCollider>();
        const float apart = radius + (body ? body->radius : kDefaultBodyRadius);
        glm::vec3 away = at - other->transform().position();
        away.y = 0.0f;
        const float distance = glm::length(away);
        if (distance >= apart || distance < 1e-4f) continue;
        at += away / distance * (apart - distance);
    }
    return at;
}

glm::vec3 LionController::Walk(const glm::vec3& ground, const glm::vec3& step) const {
    if (Navigation* nav = Navigation::Find(); nav && nav->navMesh())
        if (auto walked = nav->MoveAlongSurface(ground, ground + step)) return *walked;
    return ground + glm::vec3(step.x, 0.0f, step.z);  // no navmesh here: a flat floor
}

// In the air or on a rock the navmesh does not hold the lion: the boxes around do. A step that
// would take the feet deeper into a box rising above them is cut to the part along one axis
// that does not (sliding along the rock's side), or dropped.
glm::vec3 LionController::StepOffNavmesh(const glm::vec3& from, const glm::vec3& step) const {
    const glm::vec3 wanted = KeepApart(from + glm::vec3(step.x, 0.0f, step.z));
    const std::vector<SolidBox> boxes = BoxesAround(from);
    const float depth = DepthInWalls(boxes, from, kFootRadius);
    const glm::vec3 tries[] = {wanted, {wanted.x, from.y, from.z}, {from.x, from.y, wanted.z}};
    for (const glm::vec3& to : tries)
        if (DepthInWalls(boxes, to, kFootRadius) <= depth + kDepthSlack) return to;
    return from;
}

std::vector<SolidBox> LionController::BoxesAround(const glm::vec3& feet) const {
    PhysicsWorld* physics = PhysicsWorld::For(gameObject().world());
    if (!physics) return {};
    return SolidBoxesNear(*physics, gameObject(), feet, kBoxReach);
}

void LionController::UpdateJump(float dt) {
    if (dt <= 0.0f) return;  // paused
    if (canJump && !airborne_ && input().GetActionDown("jump")) {
        if (!onProp_) floor_ = feet_.y;
        airborne_ = true;
        verticalSpeed_ = animal_->tuning.jumpSpeed;
        if (Animator* a = animal_->animator()) a->SetTrigger("Jump");
    }
    if (airborne_)
        Fall(dt);
    else if (onProp_)
        KeepFooting();
}

// Lands on the highest top the feet passed this frame: a rock's, else the floor's.
void LionController::Fall(float dt) {
    const float from = feet_.y;
    // The exact arc under constant gravity: the jump is as high at any frame rate.
    const float gravity = animal_->tuning.gravity;
    feet_.y += verticalSpeed_ * dt - 0.5f * gravity * dt * dt;
    verticalSpeed_ -= gravity * dt;
    if (feet_.y >= from) return;  // still going up
    const float support =
        SupportUnder(BoxesAround(feet_), {feet_.x, from, feet_.z}, kFootRadius, floor_);
    if (feet_.y <= support) Land(support);
}

// Walked off the rock's edge: the fall starts.
void LionController::KeepFooting() {
    const float support = SupportUnder(BoxesAround(feet_), feet_, kFootRadius, floor_);
    if (support >= feet_.y - kStandTolerance) return;
    airborne_ = true;
    verticalSpeed_ = 0.0f;
}

void LionController::Land(float support) {
    airborne_ = false;
    verticalSpeed_ = 0.0f;
    feet_.y = support;
    onProp_ = support > floor_ + kPropAboveFloor;
    if (onProp_) return;
    feet_.y = floor_;
    // Back on the ground: at the nearest point of the navmesh (a landing beside a rock may be
    // nearer to it than the navmesh goes).
    if (Navigation* nav = Navigation::Find(); nav && nav->navMesh())
        if (auto onMesh = nav->SamplePosition(feet_)) feet_ = *onMesh;
}

void LionController::UpdateLooks(float speed) {
    animal_->SetSpeedParameter(speed);
    if (Animator* a = animal_->animator()) {
        a->SetBool("Sprint", sprinting_);
        a->SetBool("Grounded", isGrounded());
    }
    if (animal_->isDead()) return;
    if (!isGrounded())
        animal_->SetState(AnimalState::Jump);
    else
        animal_->SetState(speed > kDeadZone ? AnimalState::Locomotion : AnimalState::Idle);
}

SAVANNA_REGISTER(LionController) {
    r.SAVANNA_OP(SetCameraHeading);
}

}  // namespace engine
