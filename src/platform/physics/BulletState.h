#pragma once
// The Bullet objects behind one physics world, in construction order.
#include <btBulletDynamicsCommon.h>

namespace engine {

// Group and mask test, and colliders of one object never pair with each other.
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;
};

struct BulletState {
    BulletState();
    ~BulletState();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine
