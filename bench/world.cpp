// What a frame of the world costs with 10, 100 and 1,000 prey on a navmesh, and how much of
// it is the crowd update and the physics step for the same animals. Ratios and the peak
// memory at 1,000 animals are printed at the end.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "TimingReporter.h"
#include "platform/animal/AnimalAI.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/AttackVolume.h"
#include "platform/animal/LionController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr float kHalfSize = 100.0f;  // a 200 x 200 plain
constexpr float kFrame = engine::Time::kFixedStep;
constexpr int kCounts[] = {10, 100, 1000};

// A savanna: open ground with a grid of rocks and trees to walk round.
engine::NavGeometry Savanna() {
    engine::NavGeometry geometry;
    geometry.AddGroundRect({-kHalfSize, -kHalfSize}, {kHalfSize, kHalfSize});
    for (float x = -80.0f; x <= 80.0f; x += 20.0f)
        for (float z = -80.0f; z <= 80.0f; z += 20.0f)
            geometry.AddObstacle({x + 5.0f, 1.0f, z + 5.0f}, {1.5f, 1.0f, 1.5f}, x + z);
    return geometry;
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One engine with a lion and `count` prey that wander, notice and flee. Only one engine may
// run at a time, so the benchmarks of one count share it and the next count replaces it.
class Herd {
  public:
    static Herd& Of(int count) {
        static std::unique_ptr<Herd> current;
        if (!current || current->count_ != count) {
            current.reset();
            current = std::make_unique<Herd>(count);
        }
        return *current;
    }

    explicit Herd(int count) : count_(count), engine_(engine::EngineOptions{}) {
        engine::Navigation::Get().UseLevel("savanna", Savanna());
        AddLion();
        for (int i = 0; i < count; ++i) AddPrey(i);
        for (int i = 0; i < 120; ++i) engine_.Tick(kFrame);  // everyone on the move
        if (count == 1000) peakAtThousandKb = PeakMemoryKb();
    }

    engine::Engine& engine() { return engine_; }
    static inline long peakAtThousandKb = 0;

  private:
    void AddLion() {
        engine::GameObject* lion = engine_.world.CreateObject("lion");
        lion->AddComponent<engine::LionController>();
        lion->AddComponent<engine::CapsuleCollider>();
        lion->AddComponent<engine::Rigidbody>()->isKinematic = true;
        engine::GameObject* volume = engine_.world.CreateObject("AttackTrigger", lion);
        volume->AddComponent<engine::SphereCollider>()->isTrigger = true;
        volume->AddComponent<engine::AttackVolume>();
    }
    void AddPrey(int index) {
        engine::GameObject* prey = engine_.world.CreateObject(fmt::format("prey{}", index));
        prey->transform().SetPosition(
            {engine_.random.Range(-90.0f, 90.0f), 0.0f, engine_.random.Range(-90.0f, 90.0f)});
        prey->AddComponent<engine::AnimalAI>()->thinkInterval = 0.5f;
        prey->AddComponent<engine::CapsuleCollider>();
    }

    int count_;
    engine::Engine engine_;
};

void BM_WorldFrame(benchmark::State& state) {
    engine::Engine& engine = Herd::Of(static_cast<int>(state.range(0))).engine();
    for (auto _ : state) engine.Tick(kFrame);
}

void BM_CrowdUpdate(benchmark::State& state) {
    Herd::Of(static_cast<int>(state.range(0)));
    engine::Navigation& nav = engine::Navigation::Get();
    for (auto _ : state) nav.StepCrowdOnly(kFrame);
}

void BM_PhysicsStep(benchmark::State& state) {
    engine::Engine& engine = Herd::Of(static_cast<int>(state.range(0))).engine();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(engine);
    for (auto _ : state) physics.Step(kFrame);
}

// The table, then the frame against its crowd update and physics step.
class RatioReporter : public TimingReporter {
  public:
    void PrintSummary(std::ostream& out) const {
        out << "\nWorld frame against its crowd update and physics step (same animals):\n";
        out << fmt::format("  {:>6}  {:>10}  {:>10}  {:>10}  {:>7}  {:>7}\n", "prey", "frame",
                           "crowd", "physics", "crowd", "physics");
        for (int count : kCounts) {
            const double frame = Time("BM_WorldFrame", count);
            const double crowd = Time("BM_CrowdUpdate", count);
            const double physics = Time("BM_PhysicsStep", count);
            if (frame <= 0.0) continue;  // filtered out
            out << fmt::format(
                "  {:>6}  {:>8.3f}ms  {:>8.3f}ms  {:>8.3f}ms  {:>6.2f}x  {:>6.2f}x\n", count,
                frame / 1e6, crowd / 1e6, physics / 1e6, crowd > 0 ? frame / crowd : 0.0,
                physics > 0 ? frame / physics : 0.0);
        }
        out << "  (frame / crowd and frame / physics: 1.00x would mean the frame is nothing "
               "else)\n";
        if (Herd::peakAtThousandKb > 0)
            out << fmt::format("Peak memory with 1,000 prey: {:.1f} MB (maxrss)\n",
                               Herd::peakAtThousandKb / 1024.0);
    }

  private:
    double Time(const std::string& name, int count) const {
        return TimingReporter::Time(fmt::format("{}/{}", name, count));  // nanoseconds
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::SetLogLevel(engine::LogLevel::Warn);
    // One count at a time, so each herd is built once for its three measurements.
    for (int count : kCounts) {
        benchmark::RegisterBenchmark("BM_WorldFrame", BM_WorldFrame)->Arg(count);
        benchmark::RegisterBenchmark("BM_CrowdUpdate", BM_CrowdUpdate)->Arg(count);
        benchmark::RegisterBenchmark("BM_PhysicsStep", BM_PhysicsStep)->Arg(count);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary(std::cout);
    benchmark::Shutdown();
    return 0;
}
