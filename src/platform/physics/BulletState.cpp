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

void SteppedWorld::saveKinematicState(btScalar timeStep) {
    for (btRigidBody* body : awakeKinematic)
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
}

void SteppedWorld::calculateSimulationIslands() {
    if (HasBodiesToSolve()) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void SteppedWorld::solveConstraints(btContactSolverInfo& info) {
    if (HasBodiesToSolve()) btDiscreteDynamicsWorld::solveConstraints(info);
}

BulletState::BulletState() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

BulletState::~BulletState() {
    world.getPairCache()->setOverlapFilterCallback(nullptr);
}

}  // namespace engine
