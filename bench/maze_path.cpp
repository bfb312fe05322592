// What the maze's guide line costs per recomputation on the largest maze (index 9), against a
// bare Detour path query over the same navmesh between the same points: the line's own work is
// the two ground rays and the copy into the line. Blocks of the two run interleaved; the ratio
// of their means is printed at the end.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "TimingReporter.h"
#include "maze/LevelManager_MazeMode.h"
#include "maze/MazeData.h"
#include "maze/NavmeshPathDraw.h"
#include "platform/anim/LineRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/PhysicsTypes.h"
#include "scenes/maze/MazeLevelBuilder.h"

namespace {

constexpr int kBlocks = 5;
constexpr int kMaxPolys = 2048;

// Maze 9 built as the game builds it, and a guide line from its spawn to its end point.
class Maze {
  public:
    static Maze& Get() {
        static Maze maze;
        return maze;
    }

    Maze() : engine_(engine::EngineOptions{}) {
        auto data = LoadMazeLevel(9);
        if (!data) throw std::runtime_error("maze 9 does not load");
        auto* flow =
            engine_.world.CreateObject("LevelManager")->AddComponent<LevelManager_MazeMode>();
        MazeLevelParts parts = BuildMazeLevel(engine_.world, nullptr, *data, {}, *flow);
        parts.level->SetActive(true);
        engine::GameObject* guide = engine_.world.CreateObject("Guide");
        guide->transform().SetPosition(parts.spawn->transform().position());
        guide->AddComponent<engine::LineRenderer>();
        draw_ = guide->AddComponent<NavmeshPathDraw>();
        draw_->destination = parts.endPoint;
        draw_->groundLayers = engine::LayerBit(kMazeGroundLayer);
        draw_->recalculatePath = false;  // measured by hand
        engine_.Tick(engine::Time::kFixedStep);
        start_ = parts.spawn->transform().position();
        end_ = parts.endPoint->transform().position();
        query_ = dtAllocNavMeshQuery();
        query_->init(engine::Navigation::Get().navMesh()->detour(), 16384);
        draw_->Draw();
        if (draw_->path.size() < 2) throw std::runtime_error("no guide line on maze 9");
        corners_ = static_cast<int>(draw_->path.size());
    }
    ~Maze() { dtFreeNavMeshQuery(query_); }

    void Guide() { draw_->Draw(); }

    // The same query with Detour alone: both ends onto the mesh, the polygons, the corners.
    int Raw() {
        dtQueryFilter filter;
        const float extents[3] = {2.0f, 4.0f, 2.0f};
        dtPolyRef startRef = 0, endRef = 0;
        float startPos[3], endPos[3];
        query_->findNearestPoly(&start_.x, extents, &filter, &startRef, startPos);
        query_->findNearestPoly(&end_.x, extents, &filter, &endRef, endPos);
        int polyCount = 0;
        query_->findPath(startRef, endRef, startPos, endPos, &filter, polys_, &polyCount,
                         kMaxPolys);
        int cornerCount = 0;
        query_->findStraightPath(startPos, endPos, polys_, polyCount, corners3_, nullptr, nullptr,
                                 &cornerCount, kMaxPolys);
        return cornerCount;
    }
    int corners() const { return corners_; }

  private:
    engine::Engine engine_;
    NavmeshPathDraw* draw_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    glm::vec3 start_{0.0f}, end_{0.0f};
    int corners_ = 0;
    dtPolyRef polys_[kMaxPolys];
    float corners3_[kMaxPolys * 3];
};

void BM_GuideLine(benchmark::State& state) {
    Maze& maze = Maze::Get();
    for (auto _ : state) maze.Guide();
    state.counters["corners"] = maze.corners();
}

void BM_RawDetourPath(benchmark::State& state) {
    Maze& maze = Maze::Get();
    for (auto _ : state) benchmark::DoNotOptimize(maze.Raw());
}

class RatioReporter : public TimingReporter {
  public:
    void PrintSummary(std::ostream& out) const {
        double guide = 0.0, raw = 0.0;
        for (int block = 0; block < kBlocks; ++block) {
            guide += Time(fmt::format("BM_GuideLine/block:{}", block));
            raw += Time(fmt::format("BM_RawDetourPath/block:{}", block));
        }
        if (guide <= 0.0 || raw <= 0.0) return;  // filtered out
        out << fmt::format(
            "\nGuide line recomputation on maze 9: {:.1f} us, raw Detour path query: {:.1f} us\n",
            guide / kBlocks / 1e3, raw / kBlocks / 1e3);
        out << fmt::format("ratio {:.2f}x (guide line / raw Detour; the goal is at most 1.5x)\n",
                           guide / raw);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::SetLogLevel(engine::LogLevel::Warn);
    for (int block = 0; block < kBlocks; ++block) {
        benchmark::RegisterBenchmark(fmt::format("BM_GuideLine/block:{}", block).c_str(),
                                     BM_GuideLine);
        benchmark::RegisterBenchmark(fmt::format("BM_RawDetourPath/block:{}", block).c_str(),
                                     BM_RawDetourPath);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary(std::cout);
    benchmark::Shutdown();
    return 0;
}
