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

// Bullet's world, except that it leaves the broadphase boxes alone while stepping: each box is
// refreshed where its body moves (the sync for moves from the transform, the write-back for
// moves by the solver), so a moved body's box is worked out once a step, not three times.
class SteppedWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {}
};

// Bullet's own pools start at 4096 contacts and 4096 pair algorithms (over 4 MiB, held for
// the engine's life); a level touches a handful at a time, and a full pool only falls back to
// the heap, so small pools are enough.
btDefaultCollisionConstructionInfo SmallPools();

struct BulletState {
    BulletState();
    ~BulletState();

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine
