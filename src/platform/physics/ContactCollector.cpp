/*
 * Gathers the bodies one contactTest finds: needsCollision rules out the probe itself and unwanted
 * bodies before the exact test, then addSingleResult reduces the reported points to a list of
 * distinct bodies.
 */
#include "platform/physics/ContactCollector.h"

#include <algorithm>

#include "platform/physics/BulletBody.h"

namespace engine {
namespace {

// Touching or overlapping; Bullet also reports points a little apart.
constexpr float kTouchDistance = 1e-3f;

}  // namespace

BulletBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<BulletBody*>(object->getUserPointer()) : nullptr;
}

bool ContactCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const BulletBody* body = BodyOf(object);
    return object != &probe_ && body && accept_(*body);
}

btScalar ContactCollector::addSingleResult(btManifoldPoint& point,
                                           const btCollisionObjectWrapper* wrap0, int, int,
                                           const btCollisionObjectWrapper* wrap1, int, int) {
    if (point.getDistance() > kTouchDistance) return 0;
    const btCollisionObject* a = wrap0->getCollisionObject();
    // The probe may come as either wrapper, so the other side is picked by comparing addresses.
    const btCollisionObject* other = a == &probe_ ? wrap1->getCollisionObject() : a;
    BulletBody* body = BodyOf(other);
    // One pair can report several points, hence the search before adding.
    if (body && std::find(found.begin(), found.end(), body) == found.end()) found.push_back(body);
    return 0;
}

}  // namespace engine
