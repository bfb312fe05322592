// Navmesh building and path queries: paths go round obstacles, unreachable targets give no
// path, bad geometry is reported and builds nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/TestLevels.h"
#include "support/WorldHarness.h"

using engine::NavGeometry;
using engine::Navigation;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Only x and z are compared, so a point above the wall counts as inside. The comparison is strict:
// a point exactly on the edge is outside.
bool InsideWall(const glm::vec3& p) {
    const glm::vec3 d = glm::abs(p - test_levels::kWallCenter);
    return d.x < test_levels::kWallHalfExtents.x && d.z < test_levels::kWallHalfExtents.z;
}

// True when some point along the polyline lies inside the wall's footprint.
bool CrossesWall(const std::vector<glm::vec3>& corners) {
    // Each segment is sampled at 101 points, both ends included; a 20 unit segment is checked
    // every 0.2. Fewer than two corners give no segment and so no crossing.
    for (size_t i = 1; i < corners.size(); ++i)
        for (int s = 0; s <= 100; ++s)
            if (InsideWall(glm::mix(corners[i - 1], corners[i], s / 100.0f))) return true;
    return false;
}

// While one of these exists it replaces the log sink: error lines are collected, other lines are
// dropped, and nothing is passed on to the previous sink.
class LogCapture {
  public:
    LogCapture() {
        // The sink holds this object's address, so the object must stay where it is until the
        // destructor runs. Each line is copied into a string because a string_view does not own
        // its text.
        previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { engine::SetLogSink(previous_); }
    std::vector<std::string> errors;

  private:
    engine::LogSink previous_;
};

TEST(NavMesh, PathGoesRoundTheWallAndIsBuiltOncePerLevel) {
    WorldHarness harness(testing_support::EngineOnly());
    Navigation& nav = Navigation::Get();
    // The cache is shared, so an earlier test may already have built this level. The count may
    // then rise by 0 or 1, but two loads must not give two builds.
    const int builtBefore = engine::NavMeshCache::Shared().buildCount();
    ASSERT_TRUE(nav.UseLevel("wall", test_levels::PlainWithWall()));
    ASSERT_TRUE(nav.UseLevel("wall", test_levels::PlainWithWall()));
    EXPECT_LE(engine::NavMeshCache::Shared().buildCount(), builtBefore + 1);

    const auto corners = nav.CalculatePath({-10, 0, 0}, {10, 0, 0});
    ASSERT_GE(corners.size(), 3u) << "a straight line would go through the wall";
    EXPECT_NEAR(corners.front().x, -10.0f, 0.3f);
    EXPECT_NEAR(corners.back().x, 10.0f, 0.3f);
    EXPECT_FALSE(CrossesWall(corners));
    // The first and last corners are the path's ends at z 0; the turns between them have to lie
    // beyond the wall's ends.
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        EXPECT_GT(std::abs(corners[i].z), test_levels::kWallHalfExtents.z) << "corner " << i;
}

// Level after level: only the meshes used last stay; the one used again is kept, the oldest
// goes and is built again when it comes back.
TEST(NavMesh, TheCacheKeepsOnlyTheMeshesUsedLast) {
    WorldHarness harness(testing_support::EngineOnly());
    engine::NavMeshCache& cache = engine::NavMeshCache::Shared();
    // Meshes left by earlier tests would take up places and change which one is dropped.
    cache.Clear();
    // The name "plain" is the same throughout and only the size differs, so the build counts below
    // also show that the cache tells levels apart by their geometry.
    auto plain = [](float size) {
        engine::NavGeometry g;
        g.AddGroundRect({-size, -size}, {size, size});
        return g;
    };
    const int levels = engine::NavMeshCache::kMaxMeshes + 1;
    // Fills the cache exactly: kMaxMeshes meshes, sized from 10 upwards.
    for (int i = 0; i < levels - 1; ++i) ASSERT_TRUE(cache.GetOrBuild("plain", plain(10.0f + i)));
    // Without this use size 10 would be the oldest; now size 11 is.
    ASSERT_TRUE(cache.GetOrBuild("plain", plain(10.0f)));  // the first, used again
    const int built = cache.buildCount();
    // This size lies beyond those built in the loop, so it is a sure miss. With room for 4, sizes
    // 10 to 13 are held, 15 comes in and 11 goes.
    ASSERT_TRUE(cache.GetOrBuild("plain", plain(10.0f + levels)));  // drops the second
    EXPECT_EQ(cache.size(), engine::NavMeshCache::kMaxMeshes);
    ASSERT_TRUE(cache.GetOrBuild("plain", plain(10.0f)));
    EXPECT_EQ(cache.buildCount(), built + 1) << "the mesh used again was kept";
    ASSERT_TRUE(cache.GetOrBuild("plain", plain(11.0f)));
    EXPECT_EQ(cache.buildCount(), built + 2) << "the least recently used one was dropped";
}

// An empty list is the one sign of failure here, with no partial path to the nearest point that
// can be reached. The start is good in all three cases, so the target decides.
TEST(NavMesh, UnreachableTargetsGiveAnEmptyPath) {
    WorldHarness harness(testing_support::EngineOnly());
    Navigation& nav = Navigation::Get();
    ASSERT_TRUE(nav.UseLevel("wall", test_levels::PlainWithWall()));
    EXPECT_TRUE(nav.CalculatePath({-10, 0, 0}, {35, 0, 0}).empty()) << "the island";
    EXPECT_TRUE(nav.CalculatePath({-10, 0, 0}, {100, 0, 100}).empty()) << "off the mesh";
    EXPECT_TRUE(
        nav.CalculatePath({-10, 0, 0}, test_levels::kWallCenter + glm::vec3(0, 1, 0)).empty())
        << "on top of the wall";
}

TEST(NavMesh, BadGeometryIsAnErrorAndNoNavmesh) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavGeometry empty;
    NavGeometry notANumber = test_levels::PlainWithWall();
    notANumber.vertices[1].y = nan;
    // Three points on one line: the indices are valid but the triangle has no area.
    NavGeometry degenerate;
    degenerate.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    degenerate.triangles = {0, 1, 2};
    // The rest of the geometry is good, so the one added triangle alone must be enough to refuse
    // the level.
    NavGeometry badIndex = test_levels::PlainWithWall();
    badIndex.triangles.push_back(0), badIndex.triangles.push_back(1),
        badIndex.triangles.push_back(99);
    NavGeometry badObstacle = test_levels::PlainWithWall();
    badObstacle.obstacles[0].halfExtents.x = nan;
    // Every number is valid here, but the obstacle covers the whole ground from -2 to 2 and leaves
    // nothing to walk on.
    NavGeometry allCovered;
    allCovered.AddGroundRect({-2, -2}, {2, 2});
    allCovered.AddObstacle({0, 1, 0}, {5, 1, 5});
    const struct {
        const char* name;
        NavGeometry geometry;
    } cases[] = {
        {"empty", empty},        {"nan", notANumber},           {"degenerate", degenerate},
        {"bad index", badIndex}, {"bad obstacle", badObstacle}, {"all covered", allCovered}};

    WorldHarness harness(testing_support::EngineOnly());
    Navigation& nav = Navigation::Get();
    for (const auto& c : cases) {
        // A good mesh is in place before each bad one, so the null check below shows that a failed
        // load also takes away the mesh that was there.
        ASSERT_TRUE(nav.UseLevel("good", test_levels::PlainWithWall()));
        // Created after the good load, so only the bad level's errors are counted; it goes out of
        // scope each round and the next starts with an empty list.
        LogCapture log;
        EXPECT_FALSE(nav.UseLevel(c.name, c.geometry)) << c.name;
        EXPECT_EQ(nav.navMesh(), nullptr) << c.name;
        // This has to be an ASSERT, because the next line reads the first entry.
        ASSERT_EQ(log.errors.size(), 1u) << c.name;
        EXPECT_NE(log.errors[0].find(c.name), std::string::npos) << log.errors[0];
        EXPECT_TRUE(nav.CalculatePath({0, 0, 0}, {1, 0, 1}).empty()) << c.name;
    }
}

}  // namespace
