// A headless frame of free roam with a big herd against a bare DetourCrowd + Bullet step of the
// same agents and bodies. The game side is the play scene in free roam with its herd grown to
// 100 and then 1,000 animals from the herd's own templates, under the area's parent, each frame
// a whole Engine::Tick (the animals' AI and hooks, the navigation with its far walk, the
// physics, the lion and the HUD). The raw side is one dtCrowd on free roam's navmesh with the
// same number of agents, sizes and speeds, full steering and medium avoidance, wandering to new
// points round their homes, and a Bullet world with a kinematic capsule per agent that follows
// it, stepped once a frame.
//
//   bench_free_roam [FRAMES_PER_BLOCK]
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Interleaved.h"
#include "RawCrowdParams.h"
#include "career/GameManager.h"
#include "core/GameMode.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kFrame = engine::Time::kFixedStep;
constexpr int kBlocks = 9;
constexpr int kCounts[] = {100, 1000};
constexpr float kSpread = 120.0f;       // the herd stands within this of the middle
constexpr float kWanderRadius = 20.0f;  // raw agents walk to points this far round home
constexpr float kHalfFrameMs = 1000.0f / 60.0f / 2.0f;

glm::vec3 RandomPoint(engine::Random& random, const glm::vec3& round, float radius) {
    return round + glm::vec3(random.Range(-radius, radius), 0.0f, random.Range(-radius, radius));
}

// The play scene in free roam, its herd grown to count animals.
class GameSide {
  public:
    explicit GameSide(int count) : engine_(Options()) {
        RegisterGameScenes(engine_.scenes);
        engine_.prefs->SetInt("CurrentMode", game_mode::kFreeRoamMode);
        engine_.prefs->SetInt("LevelSelected", 0);
        ok_ = engine_.scenes.LoadScene("MainGameCareer");
        Step(3 * 60);  // the consent form answers itself
        ok_ = ok_ && Grow(count);
        Step(60);
    }

    bool ok() const { return ok_; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Tick(kFrame);
    }
    int animals() const { return static_cast<int>(agents_.size()); }
    size_t componentWalks() const { return engine_.world.componentScans(); }
    int walking() const {
        int n = 0;
        for (const engine::NavAgent* agent : agents_) n += agent->hasPath() ? 1 : 0;
        return n;
    }
    const std::vector<engine::NavAgent*>& agents() const { return agents_; }
    const engine::NavMesh* navMesh() const {
        const engine::Navigation* nav = engine::Navigation::Find();
        return nav ? nav->navMesh() : nullptr;
    }

  private:
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.seed = 1;
        return options;
    }

    // Herd animals from the game's own templates at points of the navmesh round the middle.
    bool Grow(int count) {
        GameManager* gm = GameManager::instance.Get();
        engine::Navigation* nav = engine::Navigation::Find();
        if (!gm || !nav || gm->AI_Animals.empty() || !gm->AI_AnimalsParent) return false;
        engine::Random random(5);
        for (int tries = 0; animals() < count && tries < count * 4; ++tries) {
            const auto at = nav->SamplePosition(RandomPoint(random, {}, kSpread));
            if (!at) continue;
            const std::string& kind = gm->AI_Animals[static_cast<size_t>(
                random.Range(0, static_cast<int>(gm->AI_Animals.size())))];
            engine::GameObject* animal = engine_.scenes.Instantiate(
                kind, *at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), gm->AI_AnimalsParent.Get());
            if (auto* agent = animal ? animal->GetComponent<engine::NavAgent>() : nullptr)
                agents_.push_back(agent);
        }
        return animals() == count;
    }

    engine::Engine engine_;
    std::vector<engine::NavAgent*> agents_;
    bool ok_ = false;
};

// DetourCrowd and Bullet driven by hand: the same agents, a capsule each following its agent.
class RawSide {
  public:
    RawSide(const engine::NavMesh& mesh, const std::vector<engine::NavAgent*>& agents)
        : crowd_(dtAllocCrowd()),
          dispatcher_(&config_),
          world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        crowd_->init(static_cast<int>(agents.size()), 1.5f, mesh.detour());
        dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(1);
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 2;
        crowd_->setObstacleAvoidanceParams(1, &avoidance);
        world_.setGravity(btVector3(0, -9.81f, 0));
        for (const engine::NavAgent* agent : agents) Add(*agent);
    }
    ~RawSide() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
        dtFreeCrowd(crowd_);
    }

    // Every agent gets a new point round its home, as wandering animals do.
    void Wander(engine::Random& random) {
        for (size_t i = 0; i < agents_.size(); ++i) {
            const glm::vec3 target = RandomPoint(random, homes_[i], kWanderRadius);
            float nearest[3];
            dtPolyRef ref = 0;
            crowd_->getNavMeshQuery()->findNearestPoly(&target.x, crowd_->getQueryHalfExtents(),
                                                       crowd_->getFilter(0), &ref, nearest);
            if (ref) crowd_->requestMoveTarget(agents_[i], ref, nearest);
        }
    }

    void Step(float dt) {
        crowd_->update(dt, nullptr);
        for (size_t i = 0; i < agents_.size(); ++i) {
            const float* p = crowd_->getAgent(agents_[i])->npos;
            btTransform pose = bodies_[i]->getWorldTransform();
            pose.setOrigin(btVector3(p[0], p[1] + 0.5f, p[2]));
            bodies_[i]->setWorldTransform(pose);
        }
        world_.stepSimulation(dt, 0);
    }

  private:
    void Add(const engine::NavAgent& agent) {
        const glm::vec3 at = agent.transform().position();
        const dtCrowdAgentParams p = RawParams(agent);
        float nearest[3];
        dtPolyRef ref = 0;
        crowd_->getNavMeshQuery()->findNearestPoly(&at.x, crowd_->getQueryHalfExtents(),
                                                   crowd_->getFilter(0), &ref, nearest);
        agents_.push_back(crowd_->addAgent(nearest, &p));
        homes_.push_back(at);

        shapes_.push_back(std::make_unique<btCapsuleShape>(agent.radius, 1.0f));
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shapes_.back().get());
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y + 0.5f, at.z));
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies_.back();
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(&body);
    }

    dtCrowd* crowd_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<int> agents_;
    std::vector<glm::vec3> homes_;
};

// The game's median frame in milliseconds, or a negative number when the scene failed.
double Measure(int count, int frames) {
    GameSide game(count);
    const engine::NavMesh* mesh = game.navMesh();
    if (!game.ok() || !mesh) {
        fmt::print("free roam with {} animals: the scene or its herd could not be made\n", count);
        return -1.0;
    }
    RawSide raw(*mesh, game.agents());
    engine::Random wander(7);
    raw.Wander(wander);
    for (int i = 0; i < frames; ++i) raw.Step(kFrame);  // both sides warm
    game.Step(frames);
    const size_t walksBefore = game.componentWalks();
    const bench::Blocks blocks = bench::Interleave(
        kBlocks, [&] { game.Step(frames); },
        [&] {
            for (int i = 0; i < frames; ++i) raw.Step(kFrame);
        },
        [&] { raw.Wander(wander); });
    bench::PrintRatio(fmt::format("free-roam/{}", count), blocks, frames, "frame");
    fmt::print(
        "  free roam: {} of its {} animals walking at the end, {} walks over the world's "
        "components in the measured frames\n",
        game.walking(), game.animals(), game.componentWalks() - walksBefore);
    return bench::Median(blocks.game) * 1e3 / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    engine::SetLogLevel(engine::LogLevel::Error);
    fmt::print(
        "Headless free-roam frame against a bare DetourCrowd + Bullet step of the same agents "
        "and bodies (goal <= 4x at 1,000), {} interleaved blocks of {} frames:\n",
        kBlocks, frames);
    std::vector<double> perFrame;
    for (int count : kCounts) perFrame.push_back(Measure(count, frames));
    if (perFrame[0] <= 0.0 || perFrame[1] <= 0.0) return 1;
    fmt::print("ratio free-roam 1000/100: {:.2f}x (goal <= 12x)\n", perFrame[1] / perFrame[0]);
    fmt::print(
        "free roam with 1,000 animals: {:.3f} ms a frame (goal <= {:.2f} ms, half a 60 fps "
        "frame)\n",
        perFrame[1], kHalfFrameMs);
    return 0;
}
