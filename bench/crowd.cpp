// The crowd step of the game's animals against DetourCrowd driven by hand. The game side is
// the navigation's own fixed step (every NavAgent's request, the crowd update, every agent's
// object following its crowd agent) for animals built as a career level builds them: nested
// under Levels/Level 0/Animals, with their controllers, colliders and AI. The raw side is one
// dtCrowd on the same navmesh with the same agents, parameters and targets, whose positions
// and velocities are read back every step.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Interleaved.h"
#include "RawCrowdParams.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "scenes/AnimalFactory.h"

namespace {

constexpr float kHalfSize = 100.0f;  // a 200 x 200 plain
constexpr float kStep = engine::Time::kFixedStep;
constexpr int kBlocks = 9;
constexpr int kStepsPerBlock = 40;
constexpr int kCounts[] = {100, 500, 1000};

// A savanna: open ground with a grid of rocks and trees to walk round.
engine::NavGeometry Savanna() {
    engine::NavGeometry geometry;
    geometry.AddGroundRect({-kHalfSize, -kHalfSize}, {kHalfSize, kHalfSize});
    for (float x = -80.0f; x <= 80.0f; x += 20.0f)
        for (float z = -80.0f; z <= 80.0f; z += 20.0f)
            geometry.AddObstacle({x + 5.0f, 1.0f, z + 5.0f}, {1.5f, 1.0f, 1.5f}, x + z);
    return geometry;
}

class RawCrowd {
  public:
    RawCrowd(const engine::NavMesh& mesh, int capacity) : crowd_(dtAllocCrowd()) {
        crowd_->init(capacity, 1.5f, mesh.detour());
        const unsigned char presets[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
        for (int i = 0; i < 4; ++i) {
            dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(i);
            p.velBias = 0.5f;
            p.adaptiveDivs = presets[i][0];
            p.adaptiveRings = presets[i][1];
            p.adaptiveDepth = presets[i][2];
            crowd_->setObstacleAvoidanceParams(i, &p);
        }
    }
    ~RawCrowd() { dtFreeCrowd(crowd_); }

    void Add(const glm::vec3& at, const dtCrowdAgentParams& params) {
        float nearest[3];
        dtPolyRef ref = 0;
        crowd_->getNavMeshQuery()->findNearestPoly(&at.x, crowd_->getQueryHalfExtents(),
                                                   crowd_->getFilter(0), &ref, nearest);
        agents_.push_back(crowd_->addAgent(nearest, &params));
        positions_.emplace_back(0.0f);
        velocities_.emplace_back(0.0f);
        pending_.emplace_back(0.0f);
    }
    void SetTarget(size_t agent, const glm::vec3& target) {
        pending_[agent] = target, dirty_ = true;
    }

    void Step(float dt) {
        if (dirty_) RequestTargets();
        crowd_->update(dt, nullptr);
        for (size_t i = 0; i < agents_.size(); ++i) {
            const dtCrowdAgent* a = crowd_->getAgent(agents_[i]);
            positions_[i] = {a->npos[0], a->npos[1], a->npos[2]};
            velocities_[i] = {a->vel[0], a->vel[1], a->vel[2]};
        }
    }

  private:
    void RequestTargets() {
        dirty_ = false;
        for (size_t i = 0; i < agents_.size(); ++i) {
            float nearest[3];
            dtPolyRef ref = 0;
            crowd_->getNavMeshQuery()->findNearestPoly(
                &pending_[i].x, crowd_->getQueryHalfExtents(), crowd_->getFilter(0), &ref, nearest);
            if (ref) crowd_->requestMoveTarget(agents_[i], ref, nearest);
        }
    }

    dtCrowd* crowd_;
    std::vector<int> agents_;
    std::vector<glm::vec3> positions_, velocities_, pending_;
    bool dirty_ = false;
};

glm::vec3 RandomPoint(engine::Random& random) {
    return {random.Range(-90.0f, 90.0f), 0.0f, random.Range(-90.0f, 90.0f)};
}

void Measure(int count) {
    engine::Engine engine(engine::EngineOptions{});
    engine::Navigation& nav = engine::Navigation::Get();
    nav.UseLevel("savanna", Savanna());
    engine::GameObject* levels = engine.world.CreateObject("Levels");
    engine::GameObject* level = engine.world.CreateObject("Level 0", levels);
    engine::GameObject* animals = engine.world.CreateObject("Animals", level);
    std::vector<engine::NavAgent*> agents;
    RawCrowd raw(*nav.navMesh(), count);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at = RandomPoint(engine.random);
        engine::GameObject* animal =
            CreateAnimal(engine.world, "Deer", fmt::format("Deer{}", i), "", at, 0.0f, animals, 0);
        agents.push_back(animal->GetComponent<engine::NavAgent>());
        raw.Add(at, RawParams(*agents.back()));
    }
    engine::Random targets(7);
    // Every block starts with new targets for everyone, given to both sides alike.
    const auto retarget = [&] {
        for (int i = 0; i < count; ++i) {
            const glm::vec3 target = RandomPoint(targets);
            agents[i]->SetDestination(target);
            raw.SetTarget(i, target);
        }
    };
    retarget();
    for (int i = 0; i < kStepsPerBlock; ++i) {  // both sides warm
        nav.Step(kStep);
        raw.Step(kStep);
    }
    const bench::Blocks blocks = bench::Interleave(
        kBlocks,
        [&] {
            for (int i = 0; i < kStepsPerBlock; ++i) nav.Step(kStep);
        },
        [&] {
            for (int i = 0; i < kStepsPerBlock; ++i) raw.Step(kStep);
        },
        retarget);
    bench::PrintRatio(fmt::format("crowd/{}", count), blocks, kStepsPerBlock, "step");
}

}  // namespace

int main() {
    engine::SetLogLevel(engine::LogLevel::Warn);
    fmt::print(
        "Crowd step of nested career animals against raw DetourCrowd (same agents and "
        "targets), {} interleaved blocks of {} steps:\n",
        kBlocks, kStepsPerBlock);
    for (int count : kCounts) Measure(count);
    return 0;
}
