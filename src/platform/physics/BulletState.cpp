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

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    const bool collides = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                          (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    if (!collides) return false;
    const GameObject* owner = OwnerOf(proxy0);
    return owner == nullptr || owner != OwnerOf(proxy1);
}

BulletState::BulletState() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

BulletState::~BulletState() {
    world.getPairCache()->setOverlapFilterCallback(nullptr);
}

}  // namespace engine
