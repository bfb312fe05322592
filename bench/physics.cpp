// The physics step of the game against Bullet driven by hand, with the same bodies doing the
// same things: animals built as a career level builds them (nested under Levels/Level 0/Animals,
// a capsule each) walking in circles, the lion with its attack trigger, trigger zones on the
// plain, and crates that fall, bounce and are thrown up again. The game side is the physics
// world's own step (colliders follow their transforms, Bullet steps, crates write their poses
// back, trigger and collision pairs are found and their callbacks delivered); the raw side
// moves the same Bullet shapes (Bullet boxing every body each step, as it does by itself),
// steps, reads the crates' poses and reads the contact manifolds, where Bullet's narrowphase
// has put the trigger pairs (triggers meet everything, without contact response) beside the
// others.
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Interleaved.h"
#include "platform/animal/AttackVolume.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/AnimalFactory.h"

namespace {

// Both sides advance by this same step, so a block covers the same simulated time on each.
constexpr float kStep = engine::Time::kFixedStep;
constexpr int kBlocks = 9;
constexpr int kStepsPerBlock = 40;
constexpr int kCounts[] = {100, 1000};
constexpr int kZones = 20;
constexpr int kCrates = 40;
constexpr float kZoneRadius = 4.0f;
constexpr float kLionRadius = 0.6f, kLionHeight = 1.4f, kStrikeRadius = 1.2f;
constexpr glm::vec3 kCrateSize{0.6f, 0.6f, 0.6f};
// Bullet keeps a pair only when each body's group bit is in the other's mask. Static bodies get a
// mask without kGroupStatic, so animals, lion and ground never pair with one another on the raw
// side, while triggers and crates use kMaskAll (1 | 2 | 4 = 7).
constexpr int kGroupDynamic = 1, kGroupStatic = 2, kGroupTrigger = 4;
constexpr int kMaskAll = kGroupDynamic | kGroupStatic | kGroupTrigger;

// Where everything is at a step: the same numbers for both sides.
struct Choreography {
    std::vector<glm::vec3> homes;  // animals walk circles round these
    std::vector<glm::vec3> zones;
    std::vector<glm::vec3> crates;

    // The seed is fixed, so the same animal count gives the same layout in each run. Homes are
    // drawn first from the one sequence, so another count also shifts the zones and crates.
    explicit Choreography(int animals) {
        engine::Random random(3);
        auto point = [&] {
            return glm::vec3(random.Range(-60.0f, 60.0f), 0.0f, random.Range(-60.0f, 60.0f));
        };
        for (int i = 0; i < animals; ++i) homes.push_back(point());
        for (int i = 0; i < kZones; ++i) zones.push_back(point());
        // Start heights cycle through 2, 3, 4, 5 and 6, so the crates do not all land together:
        // crate 7 starts at 2 + 7 % 5 = 4.
        for (int i = 0; i < kCrates; ++i) crates.push_back(point() + glm::vec3(0, 2.0f + i % 5, 0));
    }
    // The position follows from the step number alone, so neither side can drift from the other.
    // The index is a phase in radians: animal 0 starts at home + (6, 0, 0), and a lap takes about
    // 2π / 0.02 = 314 steps.
    static glm::vec3 Animal(const glm::vec3& home, int index, int step) {
        const float angle = 0.02f * static_cast<float>(step) + static_cast<float>(index);
        return home + glm::vec3(std::cos(angle) * 6.0f, 0.0f, std::sin(angle) * 6.0f);
    }
    static glm::vec3 Lion(int step) {
        const float angle = 0.01f * static_cast<float>(step);
        return {std::cos(angle) * 40.0f, 0.0f, std::sin(angle) * 40.0f};
    }
    // Uses the same angle as Animal(), so a body turns at the rate at which it circles.
    static glm::quat Heading(int index, int step) {
        return glm::angleAxis(0.02f * static_cast<float>(step) + static_cast<float>(index),
                              glm::vec3(0, 1, 0));
    }
};

btVector3 Bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
// btQuaternion takes w last, while glm's constructor takes it first, which is why identity is
// written glm::quat(1, 0, 0, 0) further down.
btQuaternion Bt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Builds the scene from engine objects, then on each step writes transforms and runs the physics
// world directly, without a full engine tick. The object pointers it keeps are not deleted here.
class GameSide {
  public:
    GameSide(const Choreography& c, int animals) : engine_(engine::EngineOptions{}) {
        engine::World& world = engine_.world;
        engine::GameObject* ground = world.CreateObject("Ground");
        // The box is 1 thick and centred at -0.5, which puts its top at y = 0, the plane the
        // animals walk on.
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
        engine::GameObject* levels = world.CreateObject("Levels");
        engine::GameObject* level = world.CreateObject("Level 0", levels);
        engine::GameObject* parent = world.CreateObject("Animals", level);
        for (int i = 0; i < animals; ++i)
            animals_.push_back(CreateAnimal(world, "Deer", fmt::format("Deer{}", i), "", c.homes[i],
                                            0.0f, parent, 0));
        lion_ = world.CreateObject("Lion");
        auto* body = lion_->AddComponent<engine::CapsuleCollider>();
        body->radius = kLionRadius;
        body->height = kLionHeight;
        // Lifts the capsule by half its height, 0.7, so that its foot is at the lion's origin.
        // RawSide::Step adds the same lift by hand.
        body->center = {0.0f, kLionHeight * 0.5f, 0.0f};
        lion_->AddComponent<engine::Rigidbody>()->isKinematic = true;
        engine::GameObject* strike = world.CreateObject("NormalAttack", lion_);
        // The offset is local to the lion. Step moves the lion but never turns it, so the raw side
        // can add the same offset in world space; a turning lion would need it rotated there too.
        strike->transform().SetLocalPosition({0.0f, 0.7f, 1.0f});
        auto* sphere = strike->AddComponent<engine::SphereCollider>();
        sphere->radius = kStrikeRadius;
        sphere->isTrigger = true;
        strike->AddComponent<engine::AttackVolume>();
        for (int i = 0; i < kZones; ++i) {
            engine::GameObject* zone = world.CreateObject(fmt::format("Zone{}", i));
            zone->transform().SetPosition(c.zones[i]);
            auto* trigger = zone->AddComponent<engine::SphereCollider>();
            trigger->radius = kZoneRadius;
            trigger->isTrigger = true;
        }
        for (int i = 0; i < kCrates; ++i) {
            engine::GameObject* crate = world.CreateObject(fmt::format("Crate{}", i));
            crate->AddComponent<engine::BoxCollider>()->size = kCrateSize;
            crates_.push_back(crate->AddComponent<engine::Rigidbody>());
        }
        // Must follow the crate loop, since it indexes crates_, and must come before the first
        // Step, since it also fills homes_.
        Throw(c);
        physics_ = &engine::PhysicsWorld::Of(engine_);
    }

    void Step(int step) {
        for (size_t i = 0; i < animals_.size(); ++i) {
            engine::Transform& t = animals_[i]->transform();
            t.SetPosition(Choreography::Animal(homes_[i], static_cast<int>(i), step));
            t.SetRotation(Choreography::Heading(static_cast<int>(i), step));
        }
        lion_->transform().SetPosition(Choreography::Lion(step));
        physics_->Step(kStep);
    }

    // The crates go back up and are thrown.
    void Throw(const Choreography& c) {
        homes_ = c.homes;
        for (int i = 0; i < kCrates; ++i) {
            crates_[i]->transform().SetPosition(c.crates[i]);
            crates_[i]->SetVelocity({0.5f, 3.0f, -0.5f});
        }
    }

  private:
    engine::Engine engine_;
    engine::PhysicsWorld* physics_ = nullptr;
    std::vector<engine::GameObject*> animals_;
    std::vector<glm::vec3> homes_;
    std::vector<engine::Rigidbody*> crates_;
    engine::GameObject* lion_ = nullptr;
};

// Bullet as a hand-written caller sets it up for the same scene.
class RawSide {
  public:
    RawSide(const Choreography& c, int animals) : homes_(c.homes) {
        // Set explicitly because Bullet's own default is -10.
        world_.setGravity({0.0f, -9.81f, 0.0f});
        // btBoxShape takes half extents, so this is the game side's 200 x 1 x 200 ground.
        Add(std::make_unique<btBoxShape>(btVector3(100.0f, 0.5f, 100.0f)), {0, -0.5f, 0}, 0.0f,
            kGroupStatic, kGroupDynamic | kGroupTrigger, false);
        // x is used as the radius and y as the full height. btCapsuleShape wants only the distance
        // between the cap centres, hence the two radii taken off; for the lion that is 1.4 - 2 *
        // 0.6 = 0.2.
        const glm::vec2 deer = BodySize("Deer");
        for (int i = 0; i < animals; ++i)
            animals_.push_back(Add(std::make_unique<btCapsuleShape>(deer.x, deer.y - 2 * deer.x),
                                   c.homes[i], 0.0f, kGroupStatic, kGroupDynamic | kGroupTrigger,
                                   false));
        // A Bullet capsule has its origin in the middle, so Step raises each animal by half its
        // height to stand it on the ground.
        deerLift_ = deer.y * 0.5f;
        lion_ = Add(std::make_unique<btCapsuleShape>(kLionRadius, kLionHeight - 2 * kLionRadius),
                    {}, 0.0f, kGroupStatic, kGroupDynamic | kGroupTrigger, false);
        // The strike must be the first trigger added: Step moves triggers_[0] with the lion and
        // leaves the others, the zones, where they are.
        triggers_.push_back(Add(std::make_unique<btSphereShape>(kStrikeRadius), {}, 0.0f,
                                kGroupTrigger, kMaskAll, true));
        for (int i = 0; i < kZones; ++i)
            triggers_.push_back(Add(std::make_unique<btSphereShape>(kZoneRadius), c.zones[i], 0.0f,
                                    kGroupTrigger, kMaskAll, true));
        for (int i = 0; i < kCrates; ++i) {
            auto box = std::make_unique<btBoxShape>(Bt(kCrateSize * 0.5f));
            // The margin lies inside the box: the outer half extent stays 0.3 and the core shrinks
            // to 0.26.
            box->setMargin(0.04f);
            crates_.push_back(
                Add(std::move(box), c.crates[i], 1.0f, kGroupDynamic, kMaskAll, false));
        }
        // Sized once, so that Step copies poses without allocating.
        cratePoses_.resize(kCrates);
        Throw(c);
    }
    ~RawSide() {
        // Members are destroyed in reverse order, bodies_ before world_. Without this loop the
        // world's destructor would reach bodies already freed.
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    void Step(int step) {
        for (size_t i = 0; i < animals_.size(); ++i) {
            const glm::vec3 at = Choreography::Animal(homes_[i], static_cast<int>(i), step);
            Move(*animals_[i], at + glm::vec3(0, deerLift_, 0),
                 Choreography::Heading(static_cast<int>(i), step));
        }
        const glm::vec3 lion = Choreography::Lion(step);
        Move(*lion_, lion + glm::vec3(0, kLionHeight * 0.5f, 0), glm::quat(1, 0, 0, 0));
        Move(*triggers_[0], lion + glm::vec3(0.0f, 0.7f, 1.0f), glm::quat(1, 0, 0, 0));
        // With zero substeps Bullet takes exactly one step of the length given, instead of saving
        // up time and cutting it into its own fixed steps.
        world_.stepSimulation(kStep, 0);
        for (int i = 0; i < kCrates; ++i) cratePoses_[i] = crates_[i]->getWorldTransform();
        pairs_ = 0;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& m = *dispatcher_.getManifoldByIndexInternal(i);
            for (int p = 0; p < m.getNumContacts(); ++p) {
                // A manifold may hold points that are still slightly apart. A distance of -0.02
                // (overlap) counts and 0.01 does not; the break counts a pair once however many of
                // its points touch.
                if (m.getContactPoint(p).getDistance() <= 1e-3f) {
                    ++pairs_;
                    break;
                }
            }
        }
    }

    void Throw(const Choreography& c) {
        for (int i = 0; i < kCrates; ++i) {
            btTransform pose(btQuaternion::getIdentity(), Bt(c.crates[i]));
            crates_[i]->setWorldTransform(pose);
            // Bullet stores the interpolation pose separately, so it would otherwise keep the
            // crate's old place.
            crates_[i]->setInterpolationWorldTransform(pose);
            crates_[i]->setLinearVelocity({0.5f, 3.0f, -0.5f});
            // A crate that has come to rest may be asleep, and setting its velocity does not wake
            // it.
            crates_[i]->activate(true);
        }
    }

  private:
    // Zero mass makes a kinematic body, and only then is the trigger flag looked at. The returned
    // pointer stays valid as bodies_ grows, because the vector moves the unique_ptr and not the
    // body.
    btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, const glm::vec3& at, float mass,
                     int group, int mask, bool trigger) {
        btVector3 inertia(0, 0, 0);
        // Left at zero, the inertia would keep a crate from rotating at all.
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(at));
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        if (mass == 0.0f) {
            int flags = body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
            if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            // The flags have to be set before addRigidBody, which looks at them to decide how the
            // world treats the body.
            body->setCollisionFlags(flags);
        }
        if (mass > 0.0f) body->setDamping(0.0f, 0.05f);  // the Rigidbody defaults
        world_.addRigidBody(body.get(), group, mask);
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }
    void Move(btRigidBody& body, const glm::vec3& at, const glm::quat& rotation) {
        body.setWorldTransform(btTransform(Bt(rotation), Bt(at)));
        // Forced, because a plain activate() does nothing to static and kinematic bodies. Bullet
        // skips a pair when neither body is active.
        body.activate(true);
    }

    // Declaration order matters here: the dispatcher points to the configuration, and world_ to
    // all four members above it, so they must be built before it and destroyed after it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    // Borrowed pointers into bodies_, which owns them.
    std::vector<btRigidBody*> animals_, triggers_, crates_;
    std::vector<btTransform> cratePoses_;
    std::vector<glm::vec3> homes_;
    btRigidBody* lion_ = nullptr;
    float deerLift_ = 0.0f;
    int pairs_ = 0;
};

// Each side has its own step counter, so the order in which blocks run does not matter: both leave
// the warm-up at step 40 and walk the same path from there.
void Measure(int animals) {
    const Choreography choreography(animals);
    GameSide game(choreography, animals);
    RawSide raw(choreography, animals);
    int gameStep = 0, rawStep = 0;
    for (int i = 0; i < kStepsPerBlock; ++i) {  // both sides warm
        game.Step(gameStep++);
        raw.Step(rawStep++);
    }
    const bench::Blocks blocks = bench::Interleave(
        kBlocks,
        [&] {
            for (int i = 0; i < kStepsPerBlock; ++i) game.Step(gameStep++);
        },
        [&] {
            for (int i = 0; i < kStepsPerBlock; ++i) raw.Step(rawStep++);
        },
        [&] {
            // Only the crates are reset. The step counters run on, so animals and lion continue
            // their circles without a jump.
            game.Throw(choreography);
            raw.Throw(choreography);
        });
    // The count must match the loops in both callables above, or the figures would not be per
    // step.
    bench::PrintRatio(fmt::format("physics/{}", animals), blocks, kStepsPerBlock, "step");
}

}  // namespace

// bench_physics [ANIMALS...]: the counts to measure (100 and 1,000 by default).
int main(int argc, char** argv) {
    engine::SetLogLevel(engine::LogLevel::Warn);
    std::vector<int> counts(std::begin(kCounts), std::end(kCounts));
    if (argc > 1) counts.clear();
    // Text that is not a number reads as 0 and is raised to 1, as is a negative count, so "abc"
    // and "-5" both measure one animal.
    for (int i = 1; i < argc; ++i) counts.push_back(std::max(1, std::atoi(argv[i])));
    fmt::print(
        "Physics step against raw Bullet ({} moving animals, the lion and its strike "
        "trigger, {} trigger zones, {} thrown crates), {} interleaved blocks of {} steps:\n",
        "N", kZones, kCrates, kBlocks, kStepsPerBlock);
    // Each count builds both scenes anew, so no bodies or contacts carry over from the one before.
    for (int animals : counts) Measure(animals);
    return 0;
}
