#include "platform/physics/BodySync.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/object/GameObject.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// The physics world's hold on a Rigidbody's private state.
class RigidbodyBinding {
  public:
    static void KeepMotion(Rigidbody& rb, const glm::vec3& v, const glm::vec3& w) {
        rb.velocity_ = v;
        rb.angularVelocity_ = w;
    }
    static void Bind(Rigidbody& rb, Collider* collider) { rb.Bind(collider); }
};

namespace {

constexpr float kMinimumMass = 1e-3f;
// How much larger than itself a kinematic or static body's broadphase box is: an animal walking
// a few centimetres a step changes its box (taking its leaf out of Bullet's tree and putting it
// back, a few thousand instructions) once in many steps instead of every step.
constexpr btScalar kBoxSlack = 2.0f;

bool Near(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}
bool Near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f;
}

// The collider that a dynamic Rigidbody moves: the first registered solid one on its object.
BodyMode WantedMode(Collider& c, Rigidbody*& driver) {
    driver = nullptr;
    if (c.isTrigger) return BodyMode::Trigger;
    Rigidbody* rb = c.attachedRigidbody();
    if (!rb || rb->isKinematic || !c.CanBeDynamic()) return BodyMode::Static;
    for (Collider* other : c.collidersOnObject()) {
        if (!other->InPhysics() || other->isTrigger || !other->CanBeDynamic()) continue;
        if (other != &c) return BodyMode::Static;
        driver = rb;
        return BodyMode::Dynamic;
    }
    return BodyMode::Static;
}

btTransform ColliderPose(BulletBody& b, const glm::vec3& pos, const glm::quat& rot) {
    b.center = b.collider.center;
    return btTransform(ToBt(rot), ToBt(pos + rot * (b.center * b.scale)));
}

void ReleaseDriver(BulletBody& b, Rigidbody* keep) {
    Rigidbody* old = b.driver.Get();
    if (old && b.body) {
        // Carried over to a rebuilt body; a body that became kinematic stops.
        const bool moving = !old->isKinematic && old->IsActiveAndEnabled();
        RigidbodyBinding::KeepMotion(
            *old, moving ? ToGlm(b.body->getLinearVelocity()) : glm::vec3(0.0f),
            moving ? ToGlm(b.body->getAngularVelocity()) : glm::vec3(0.0f));
    }
    if (old && old != keep) RigidbodyBinding::Bind(*old, nullptr);
    b.driver = nullptr;
}

void ApplyFactors(btRigidBody& body, std::uint32_t constraints) {
    auto free = [&](std::uint32_t bit) { return (constraints & bit) ? 0.0f : 1.0f; };
    body.setLinearFactor({free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)});
    body.setAngularFactor({free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)});
}

void ApplySettings(BulletBody& b, const Rigidbody& rb, const glm::vec3& gravity) {
    btRigidBody& body = *b.body;
    const float mass = std::max(rb.mass, kMinimumMass);
    if (mass != b.mass) {
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        b.mass = mass;
    }
    body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    ApplyFactors(body, rb.constraints);
    if (rb.useGravity != b.gravityOn) {
        b.gravityOn = rb.useGravity;
        const int flags = body.getFlags();
        body.setFlags(rb.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                    : flags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        body.activate(true);
        b.resting = false;
    }
}

void CreateBody(BulletBody& b, btDiscreteDynamicsWorld& world, Rigidbody* driver,
                const glm::vec3& gravity, std::uint64_t step) {
    const Transform& t = b.collider.transform();
    const float mass = driver ? std::max(driver->mass, kMinimumMass) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) b.shape.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.shape.get(), inertia);
    info.m_startWorldTransform = ColliderPose(b, t.position(), t.rotation());
    info.m_friction = 0.6f;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    body.setUserPointer(&b);
    int group = kGroupDynamic;
    int mask = kMaskDynamic;
    if (b.mode != BodyMode::Dynamic) {
        int flags = body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.mode == BodyMode::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(flags);
        group = b.mode == BodyMode::Trigger ? kGroupTrigger : kGroupStatic;
        mask = b.mode == BodyMode::Trigger ? kMaskTrigger : kMaskStatic;
    }
    b.mass = mass;
    b.gravityOn = true;
    b.boxed = false;
    world.addRigidBody(&body, group, mask);
    // Bullet puts a body without mass to sleep at once; awake for the next step, its pairs with
    // the colliders already resting there are worked out.
    body.activate(true);
    b.resting = false;
    b.movedForStep = step;
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    if (!driver) return;
    b.driver = driver;
    ApplySettings(b, *driver, gravity);
    RigidbodyBinding::Bind(*driver, &b.collider);
}

void Rebuild(BulletBody& b, btDiscreteDynamicsWorld& world, BodyMode mode, Rigidbody* driver,
             const glm::vec4& params, const glm::vec3& scale, const glm::vec3& gravity,
             std::uint64_t step) {
    ReleaseDriver(b, driver);
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
    if (!b.built || params != b.params || scale != b.scale || !b.shape)
        b.shape = b.collider.BuildShape(scale);
    b.built = true;
    b.mode = mode;
    b.params = params;
    b.scale = scale;
    if (b.shape) CreateBody(b, world, driver, gravity, step);
}

// The box Bullet's own update would give (the shape's box grown by the contact threshold),
// with some slack, set only once the body leaves the box it has.
void FollowBox(BulletBody& b, btDiscreteDynamicsWorld& world) {
    btRigidBody& body = *b.body;
    btVector3 low, high;
    body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    low -= threshold;
    high += threshold;
    const bool inside = b.boxed && b.boxMin.x() <= low.x() && b.boxMin.y() <= low.y() &&
                        b.boxMin.z() <= low.z() && high.x() <= b.boxMax.x() &&
                        high.y() <= b.boxMax.y() && high.z() <= b.boxMax.z();
    if (inside) return;
    const btVector3 slack(kBoxSlack, kBoxSlack, kBoxSlack);
    b.boxMin = low - slack;
    b.boxMax = high + slack;
    b.boxed = true;
    world.getBroadphase()->setAabb(body.getBroadphaseHandle(), b.boxMin, b.boxMax,
                                   world.getDispatcher());
}

void MoveTo(BulletBody& b, btDiscreteDynamicsWorld& world, const glm::vec3& pos,
            const glm::quat& rot, std::uint64_t step) {
    btRigidBody& body = *b.body;
    const btTransform pose = ColliderPose(b, pos, rot);
    body.setWorldTransform(pose);
    body.activate(true);
    b.resting = false;
    // A teleported dynamic body starts from there; a kinematic one keeps its motion so that
    // Bullet works out the velocity it pushes with.
    if (b.mode == BodyMode::Dynamic) {
        body.setInterpolationWorldTransform(pose);
        world.updateSingleAabb(&body);
    } else {
        FollowBox(b, world);
    }
    b.syncedPosition = pos;
    b.syncedRotation = rot;
    b.movedForStep = step;
}

}  // namespace

// A kinematic body that stayed where it was sleeps until its next move.
void Rest(BulletBody& b) {
    if (!b.body || b.resting) return;
    b.resting = true;
    b.body->setActivationState(ISLAND_SLEEPING);
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
}

void SyncBody(BulletBody& b, btDiscreteDynamicsWorld& world, const glm::vec3& gravity,
              std::uint64_t step) {
    Collider& c = b.collider;
    const Transform::WorldPose pose = b.transform.worldPose();
    const bool poseChanged = !b.built || pose.version != b.syncedPose;
    const glm::vec3 scale = glm::abs(pose.scale);
    const glm::vec4 params = c.ShapeParams();
    Rigidbody* driver = nullptr;
    const BodyMode mode = WantedMode(c, driver);
    if (!b.built || mode != b.mode || driver != b.driver.Get() || params != b.params ||
        (poseChanged && !Near(scale, b.scale)))
        Rebuild(b, world, mode, driver, params, scale, gravity, step);
    b.syncedPose = pose.version;
    b.watched = !c.HasNoRigidbody();
    if (!b.body) return;
    if (driver) ApplySettings(b, *driver, gravity);
    const bool moved = poseChanged && (!Near(pose.position, b.syncedPosition) ||
                                       !Near(pose.rotation, b.syncedRotation));
    if (moved || c.center != b.center)
        MoveTo(b, world, pose.position, pose.rotation, step);
    else if (b.mode != BodyMode::Dynamic && b.movedForStep != step)
        Rest(b);
}

void DestroyBody(BulletBody& b, btDiscreteDynamicsWorld& world) {
    ReleaseDriver(b, nullptr);
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
    b.shape = ShapeBundle{};
}

void WriteBack(BulletBody& b, btDiscreteDynamicsWorld& world) {
    // Only bodies still awake moved in the step; their box and transform follow once.
    if (b.mode != BodyMode::Dynamic || !b.body || !b.body->isActive()) return;
    world.updateSingleAabb(b.body.get());
    const btTransform& pose = b.body->getWorldTransform();
    const glm::quat rot = glm::normalize(ToGlm(pose.getRotation()));
    Transform& t = b.collider.transform();
    t.SetPosition(ToGlm(pose.getOrigin()) - rot * (b.center * b.scale));
    t.SetRotation(rot);
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
}

}  // namespace engine
