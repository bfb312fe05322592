#pragma once
// Collects the bodies that really touch a probe (a trigger, or a query's sphere), for
// btCollisionWorld::contactTest, which is exact where the broadphase is only a hint.
#include <functional>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

class BulletBody;

class ContactCollector : public btCollisionWorld::ContactResultCallback {
  public:
    using Accept = std::function<bool(const BulletBody&)>;
    ContactCollector(const btCollisionObject& probe, Accept accept)
        : probe_(probe), accept_(std::move(accept)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int, const btCollisionObjectWrapper* wrap1, int, int) override;

    std::vector<BulletBody*> found;

  private:
    const btCollisionObject& probe_;
    Accept accept_;
};

// The body behind a Bullet object (every object in our worlds has one).
BulletBody* BodyOf(const btCollisionObject* object);

}  // namespace engine
