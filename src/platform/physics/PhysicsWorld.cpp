#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BodySync.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactCollector.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kCollisionTouch = 5e-3f;
constexpr int kStepsBetweenParking = 8;
constexpr long kFocusKeptFrames = 3;  // a focus older than this parks nothing
// Touching or overlapping, for triggers; Bullet also keeps points a little apart.
constexpr float kTriggerTouch = 1e-3f;

bool Touching(const btPersistentManifold& manifold, float within) {
    for (int p = 0; p < manifold.getNumContacts(); ++p)
        if (manifold.getContactPoint(p).getDistance() <= within) return true;
    return false;
}

struct Registration {
    const Engine* engine;
    PhysicsWorld* physics;
};
std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

void Notify(const Ref<GameObject>& target, const Ref<GameObject>& other, ContactEvent kind) {
    GameObject* self = target.Get();
    if (!self) return;
    std::vector<Ref<Component>> components;
    for (Component* c : self->GetComponents<Component>()) components.emplace_back(c);
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        GameObject* o = other.Get();
        if (!c || !o) continue;  // an earlier handler destroyed it
        if (kind == ContactEvent::TriggerEnter) c->OnTriggerEnter(*o);
        if (kind == ContactEvent::TriggerExit) c->OnTriggerExit(*o);
        if (kind == ContactEvent::CollisionEnter) c->OnCollisionEnter(*o);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      bullet_(std::make_unique<BulletState>()),
      contacts_(std::make_unique<ContactTracker>()) {
    bullet_->world.setGravity(ToBt(gravity_));
    Registry().push_back({&engine, this});
}

PhysicsWorld::~PhysicsWorld() {
    std::erase_if(Registry(), [this](const Registration& r) { return r.physics == this; });
    for (auto& body : bodies_) {
        body->transform.SetWatcher(nullptr);
        DestroyBody(*body, bullet_->world);
        body->collider.physics_ = nullptr;
        body->collider.body_ = nullptr;
    }
    bodies_.clear();
    for (Rigidbody* rigidbody : rigidbodies_) rigidbody->physics_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    for (const Registration& r : Registry())
        if (r.engine == &engine) return *r.physics;
    // The fixed-step listener owns the world, so it goes when the engine does.
    auto owned = std::make_shared<PhysicsWorld>(engine);
    engine.fixedStep.AddListener([owned](float dt) { owned->Step(dt); });
    return *owned;
}

PhysicsWorld* PhysicsWorld::For(const World& world) {
    Engine* engine = Engine::Current();
    if (engine && &engine->world == &world) return &Of(*engine);
    LogWarn("physics: a collider's world belongs to no running engine; it is left out");
    return nullptr;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.physics_) return;
    collider.physics_ = this;
    collider.serial_ = nextSerial_++;
    bodies_.push_back(std::make_unique<BulletBody>(collider, queue_));
    BulletBody& body = *bodies_.back();
    collider.body_ = &body;
    Transform& transform = collider.transform();
    if (auto* first = static_cast<BulletBody*>(transform.watcher())) {
        body.nextOnTransform = first->nextOnTransform;
        first->nextOnTransform = &body;
    } else {
        transform.SetWatcher(&body);
    }
    SyncBody(body, bullet_->world, gravity_, steps_ + 1);
    body.Queue();       // for the fields set after adding
    syncedFrame_ = -1;  // which are read before the next query
}

// Takes the body off its transform's list of watchers and out of the queue.
void PhysicsWorld::Unhook(BulletBody& body) {
    Transform& transform = body.transform;
    if (transform.watcher() == &body) {
        transform.SetWatcher(body.nextOnTransform);
    } else {
        for (auto* b = static_cast<BulletBody*>(transform.watcher()); b; b = b->nextOnTransform)
            if (b->nextOnTransform == &body) {
                b->nextOnTransform = body.nextOnTransform;
                break;
            }
    }
    if (body.queued) std::erase(queue_, &body);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.physics_ != this) return;
    contacts_->Forget(collider);
    auto it = std::find_if(bodies_.begin(), bodies_.end(),
                           [&](const auto& b) { return &b->collider == &collider; });
    if (it != bodies_.end()) {
        Unhook(**it);
        DestroyBody(**it, bullet_->world);
        bodies_.erase(it);
    }
    collider.physics_ = nullptr;
    collider.body_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.physics_) return;
    rigidbody.physics_ = this;
    rigidbodies_.push_back(&rigidbody);
    // Its object's colliders were resting as plain ones: from now on the sync looks at them.
    for (Collider* collider : rigidbody.gameObject().GetComponents<Collider>())
        if (BulletBody* body = collider->body_) {
            body->watched = true;
            body->Queue();
        }
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    if (rigidbody.physics_ != this) return;
    std::erase(rigidbodies_, &rigidbody);
    rigidbody.physics_ = nullptr;
}

// Looks at the bodies queued since the last sync (moved transforms, Rigidbodies, bodies moved
// for the step before) and those whose collider's fields changed; the rest rest.
void PhysicsWorld::SyncTransforms() {
    const std::uint64_t step = steps_ + 1;
    UpdateParking();
    for (auto& body : bodies_)
        if (!body->queued && !body->parked && FieldsChanged(*body)) body->Queue();
    visiting_.swap(queue_);
    queue_.clear();
    // In registration order, as a walk over every collider would meet them.
    std::sort(visiting_.begin(), visiting_.end(), [](const BulletBody* a, const BulletBody* b) {
        return a->collider.serial() < b->collider.serial();
    });
    dynamicBodies_.clear();
    std::vector<btRigidBody*>& awake = bullet_->world.awakeKinematic;
    awake.clear();
    for (BulletBody* body : visiting_) {
        body->queued = false;
        if (body->parked) {
            if (FarFromFocus(*body)) continue;  // moved, but still far: stays out
            body->parked = false;               // came near (a jump there included): placed at once
        }
        if (Unchanged(*body, step)) {
            Rest(*body);  // moved for the step before and left alone since
            continue;
        }
        SyncBody(*body, bullet_->world, gravity_, step);
        if (body->mode == BodyMode::Dynamic)
            dynamicBodies_.push_back(body);
        else if (body->body && body->movedForStep == step)
            awake.push_back(body->body.get());
        // Looked at again next time: its Rigidbody may change at any time, or it rests then.
        if (body->watched || body->movedForStep == step) body->Queue();
    }
    visiting_.clear();
    syncedFrame_ = engine_.time.frameCount();
}

void PhysicsWorld::SetFocus(const glm::vec3& point, float parkBeyond) {
    focus_ = point;
    parkBeyond_ = std::max(parkBeyond, 0.0f);
    focusFrame_ = engine_.time.frameCount();
}

// Every few steps: parks what lies far from the focus and brings back what came near. A body
// walks well under a metre in those steps, far less than its box's slack and the radius.
void PhysicsWorld::UpdateParking() {
    if (--stepsUntilParking_ > 0) return;
    stepsUntilParking_ = kStepsBetweenParking;
    for (auto& body : bodies_) {
        const bool park = body->body && body->boxed && !body->watched &&
                          body->mode == BodyMode::Static && FarFromFocus(*body);
        if (park == body->parked) continue;
        body->parked = park;
        if (park)
            Rest(*body);
        else
            body->Queue();  // placed again at the next sync: it may have moved meanwhile
    }
}

// Both where Bullet has the body (its broadphase box) and where its object is now lie beyond
// the radius.
bool PhysicsWorld::FarFromFocus(const BulletBody& body) const {
    if (parkBeyond_ <= 0.0f || engine_.time.frameCount() - focusFrame_ > kFocusKeptFrames)
        return false;  // no focus, or none given lately: nothing is far
    const glm::vec3 low = ToGlm(body.boxMin), high = ToGlm(body.boxMax);
    const glm::vec3 nearest = glm::clamp(focus_, low, high);
    const float reach = 0.5f * glm::length(high - low);
    const float radius = parkBeyond_;
    return glm::length(focus_ - nearest) > radius &&
           glm::length(focus_ - body.transform.position()) > radius + reach;
}

void PhysicsWorld::SyncIfStale() {
    if (syncedFrame_ != engine_.time.frameCount()) SyncTransforms();
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    bullet_->world.stepSimulation(dt, 0);
    ++steps_;
    for (BulletBody* body : dynamicBodies_) WriteBack(*body, bullet_->world);
    for (Rigidbody* rigidbody : rigidbodies_) rigidbody->FlyFree(dt, gravity_);
    triggerPairs_.clear();
    collisionPairs_.clear();
    FindPairs(triggerPairs_, collisionPairs_);
    std::vector<PendingContact> events;
    contacts_->UpdateTriggers(triggerPairs_, events);
    contacts_->UpdateCollisions(collisionPairs_, events);
    Deliver(events);
}

// Both kinds of pair come from Bullet's contact manifolds, kept for every pair whose broadphase
// boxes overlap and worked out again only while one side is awake.
void PhysicsWorld::FindPairs(std::vector<ColliderPair>& triggers,
                             std::vector<ColliderPair>& collisions) {
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        BulletBody* a = BodyOf(manifold.getBody0());
        BulletBody* b = BodyOf(manifold.getBody1());
        if (!a || !b) continue;
        const bool trigger = a->mode == BodyMode::Trigger || b->mode == BodyMode::Trigger;
        if (!Touching(manifold, trigger ? kTriggerTouch : kCollisionTouch)) continue;
        (trigger ? triggers : collisions).push_back(MakePair(a->collider, b->collider));
    }
}

void PhysicsWorld::Deliver(const std::vector<PendingContact>& events) {
    for (const PendingContact& event : events) {
        Collider* a = event.first.Get();
        Collider* b = event.second.Get();
        // A handler earlier in this list may have switched one of them off: its pairs are gone.
        if (!a || !b || !a->InPhysics() || !b->InPhysics()) continue;
        const Ref<GameObject> first(&a->gameObject());
        const Ref<GameObject> second(&b->gameObject());
        Notify(first, second, event.kind);
        Notify(second, first, event.kind);
    }
}

std::vector<Collider*> PhysicsWorld::TriggerContacts(const Collider& collider) const {
    return contacts_->TriggerPartners(collider);
}

PhysicsWorld& physics() {
    return PhysicsWorld::Of(CurrentEngine());
}

}  // namespace engine
