#pragma once
// The Bullet objects behind one physics world, in construction order.
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

// Group and mask test, and colliders of one object never pair with each other.
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;
};

// Bullet's world, except for three loops over every object it leaves out:
// - the broadphase boxes, refreshed where their bodies move instead (the sync for moves from
//   the transform, the write-back for moves by the solver), so a moved body's box is worked
//   out once a step, not three times;
// - the motion of the kinematic bodies, saved for the awake ones the sync lists (every other
//   kinematic body sleeps, and Bullet skips sleeping ones anyway), and their velocities only
//   while there is a body with mass for them to push;
// - the islands and the solver, which only ever move bodies with mass: with none in the world
//   (a savanna of walking animals and scenery) there is nothing for them to do.
class SteppedWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {}
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& info) override;

    // The awake kinematic bodies for the coming step, as of the last sync.
    std::vector<btRigidBody*> awakeKinematic;

  private:
    bool HasBodiesToSolve() const {
        return m_nonStaticRigidBodies.size() > 0 || m_constraints.size() > 0;
    }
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
    // Kept between short rays, so that they allocate nothing.
    std::vector<btCollisionObject*> rayLeaves;
    btNodeStack nodeStack;
};

}  // namespace engine
