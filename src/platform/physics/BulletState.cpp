#include "platform/physics/BulletState.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/Collider.h"

namespace engine {
namespace {

const GameObject* OwnerOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* body = object ? static_cast<const BulletBody*>(object->getUserPointer()) : nullptr;
    return body ? &body->collider.gameObject() : nullptr;
}

// A trigger pair's points are worked out afresh each time Bullet looks at the pair. Kept from
// step to step, a point taken while one collider went deep into the other keeps its old normal
// and reads as ever deeper while the collider walks on out the far side, so the pair never ended
// until the broadphase boxes parted (metres later, with their slack). Only points serve a
// trigger: nothing is pushed, so nothing is lost by forgetting them.
void TriggerFreshNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    if (trigger && pair.m_algorithm && dispatcher.needsCollision(a, b)) {
        static btManifoldArray manifolds;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

constexpr int kPooledContacts = 128;
constexpr int kPooledAlgorithms = 128;

}  // namespace

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
    return info;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    const bool collides = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                          (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    if (!collides) return false;
    const GameObject* owner = OwnerOf(proxy0);
    return owner == nullptr || owner != OwnerOf(proxy1);
}

// A kinematic body's velocity is what it pushes bodies with mass by; with none in the world only
// the pose it leaves from counts (a body that stays put rests, and resting clears its velocity).
void SteppedWorld::saveKinematicState(btScalar timeStep) {
    const bool pushes = HasBodiesToSolve();
    for (btRigidBody* body : awakeKinematic) {
        if (body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
        if (pushes)
            body->saveKinematicState(timeStep);
        else
            body->setInterpolationWorldTransform(body->getWorldTransform());
    }
}

void SteppedWorld::calculateSimulationIslands() {
    if (HasBodiesToSolve()) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void SteppedWorld::solveConstraints(btContactSolverInfo& info) {
    if (HasBodiesToSolve()) btDiscreteDynamicsWorld::solveConstraints(info);
}

BulletState::BulletState() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(TriggerFreshNearCallback);
    broadphase.m_fupdates = 0;
}

BulletState::~BulletState() {
    world.getPairCache()->setOverlapFilterCallback(nullptr);
}

}  // namespace engine
