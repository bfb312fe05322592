// NavAgent: stopping distance and remaining distance, the hunters' stopping rule, and the
// waypoint mover's pause and resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/TestLevels.h"
#include "platform/nav/WaypointMover.h"
#include "platform/object/GameObject.h"
#include "support/WorldHarness.h"

using engine::GameObject;
using engine::NavAgent;
using engine::Navigation;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Navigation is reached through Get() rather than through the harness, so SetUp loads the walled
// level before each test body and a test starts on that mesh whatever level was walked on before.
class NavAgentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on without a
        // navmesh.
        ASSERT_TRUE(Navigation::Get().UseLevel("wall", test_levels::PlainWithWall()));
    }

    // The position is set before the component is added, so the agent comes to life at its start
    // point and not at the origin. The object belongs to the world; tests that loop over cases
    // destroy it themselves.
    NavAgent* MakeAgent(const glm::vec3& at) {
        GameObject* object = harness.world().CreateObject("agent");
        object->transform().SetPosition(at);
        return object->AddComponent<NavAgent>();
    }
    // Height is left out because the goals are written with y 0, while the height an agent stands
    // at is the navmesh's affair.
    float FlatDistance(const GameObject& a, const glm::vec3& b) {
        glm::vec3 d = a.transform().position() - b;
        return glm::length(glm::vec2(d.x, d.z));
    }

    WorldHarness harness{HarnessOptions{.registerGameScenes = false, .inMemoryStore = true}};
};

// Start and goal share z -15, clear of the wall, so the path is a straight 20 units and the
// distances can be checked by hand.
TEST_F(NavAgentTest, StopsAtItsStoppingDistanceAndReportsWhatIsLeft) {
    for (float stopping : {0.0f, 3.0f}) {
        const glm::vec3 goal{10, 0, -15};
        NavAgent* agent = MakeAgent({-10, 0, -15});
        agent->stoppingDistance = stopping;
        harness.StepFrames(1);
        ASSERT_TRUE(agent->SetDestination(goal));
        // No frame is stepped between the request and this check: the length must be there as soon
        // as SetDestination returns, which Chaser below relies on.
        EXPECT_NEAR(agent->remainingDistance(), 20.0f, 0.5f) << "known at once";
        EXPECT_TRUE(agent->hasPath());

        ASSERT_TRUE(harness.StepUntil([&] { return !agent->hasPath(); }, 15.0f)) << stopping;
        // Leftover speed gets half a second to die out before the resting place is measured.
        harness.StepSeconds(0.5f);
        EXPECT_NEAR(FlatDistance(agent->gameObject(), goal), stopping, 0.3f) << stopping;
        if (stopping == 0.0f) {
            EXPECT_EQ(agent->remainingDistance(), 0.0f);
        } else {
            // The stretch that was not walked still counts: with a stopping distance of 3 the
            // agent has dropped its path, yet about 3 is left.
            EXPECT_NEAR(agent->remainingDistance(), stopping, 0.3f);
        }
        // Both rounds use the same goal, so the first agent would otherwise be standing on the
        // spot the second one walks to.
        harness.world().DestroyImmediate(&agent->gameObject());
    }
}

TEST_F(NavAgentTest, UnreachableDestinationIsRefused) {
    NavAgent* agent = MakeAgent({-10, 0, -15});
    harness.StepFrames(1);
    EXPECT_FALSE(agent->SetDestination({35, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    // Infinity, not 0, keeps a refused destination from looking like an arrival: a test such as
    // "attack distance > remaining" stays false.
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
}

// The hunters' alert logic, as the game writes it: inside the agent's stopping distance run at
// the target; once the path left is under the attack distance stand still.
class Chaser : public engine::Component {
  public:
    // Update follows this without a check, so it has to be set before the first frame is stepped.
    engine::Ref<GameObject> target;
    float attackDistance = 10.0f;
    void Update() override {
        NavAgent* agent = gameObject().GetComponent<NavAgent>();
        const glm::vec3 at = target->transform().position();
        const float d = glm::distance(transform().position(), at);
        if (d < agent->stoppingDistance) {
            agent->SetDestination(at);
            // Remaining distance belongs to the destination set one line earlier. At 15 from the
            // target 10 > 15 is false and the run goes on; at 9.9 it is true and the destination
            // becomes the agent's own position within the same Update, so it stands still.
            if (attackDistance > agent->remainingDistance())
                agent->SetDestination(transform().position());
        } else if (d > agent->stoppingDistance) {
            // Outside the radius the agent is sent to where it already is. A distance exactly
            // equal to the radius enters neither branch and leaves the destination alone.
            agent->SetDestination(transform().position());
        }
    }
};

// At 15 the hunter is already inside its stopping distance of 20 and must still run, so that
// distance acts as an alert radius here and not as a place to halt.
TEST_F(NavAgentTest, HunterRunsInsideItsAlertRadiusAndStopsUnderAttackDistance) {
    const struct {
        float startDistance;
        float finalMin, finalMax;
    } cases[] = {{25.0f, 24.9f, 25.1f},  // outside the alert radius: stays on its path
                 {15.0f, 9.0f, 10.0f}};  // runs at the lion, stops just under 10
    for (const auto& c : cases) {
        GameObject* lion = harness.world().CreateObject("lion");
        lion->transform().SetPosition({10, 0, -15});
        NavAgent* agent = MakeAgent({10 - c.startDistance, 0, -15});
        agent->stoppingDistance = 20.0f;
        agent->autoBraking = false;
        // From 15 to 10 is 5 units, about one second at this speed, so the five seconds stepped
        // below leave ample time to settle.
        agent->speed = 5.0f;
        auto* chaser = agent->gameObject().AddComponent<Chaser>();
        chaser->target = lion;

        harness.StepSeconds(1.0f);
        if (c.startDistance < 20.0f) {
            EXPECT_LT(FlatDistance(agent->gameObject(), {10, 0, -15}), c.startDistance - 2.0f)
                << "running at the lion";
        }
        harness.StepSeconds(4.0f);
        const float settled = FlatDistance(agent->gameObject(), {10, 0, -15});
        EXPECT_GE(settled, c.finalMin) << c.startDistance;
        EXPECT_LE(settled, c.finalMax) << c.startDistance;
        // Chaser sets the destination anew in each Update, first to the lion and then back to
        // itself; this extra second shows that the agent does not creep forward meanwhile.
        harness.StepSeconds(1.0f);
        EXPECT_NEAR(FlatDistance(agent->gameObject(), {10, 0, -15}), settled, 0.05f) << "stays put";
        // No frame is stepped between these two calls, so Chaser does not update with its target
        // gone.
        harness.world().DestroyImmediate(lion);
        harness.world().DestroyImmediate(&agent->gameObject());
    }
}

// Moving time adds up to 5 s at speed 2, or 10 units: 0 to 4, back to 0, then on to 2. Point 0 is
// reported at the start, 1 at the far end and 0 on the return, and the walk ends before 1 comes up
// again.
TEST_F(NavAgentTest, WaypointMoverPausesAndResumes) {
    GameObject* walker = harness.world().CreateObject("walker");
    auto* mover = walker->AddComponent<engine::WaypointMover>();
    mover->points = {{0, 0, 0}, {4, 0, 0}};
    mover->speed = 2.0f;
    mover->loop = engine::WaypointLoop::PingPong;
    std::vector<int> reached;
    mover->reachedWaypoint.AddListener([&](int index) { reached.push_back(index); });

    harness.StepSeconds(1.0f);
    EXPECT_NEAR(walker->transform().position().x, 2.0f, 0.05f);
    mover->Pause();
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(walker->transform().position().x, 2.0f, 0.05f);
    mover->Resume();
    harness.StepSeconds(2.0f);
    EXPECT_NEAR(walker->transform().position().x, 2.0f, 0.1f) << "reached 4 and came back";
    harness.StepSeconds(2.0f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 0}));
}

// The agent owns the height: waypoints above or below the navmesh are still reached, and the
// walker stays on the navmesh on its way.
TEST_F(NavAgentTest, AWaypointMoverOnAnAgentLeavesTheHeightToTheAgent) {
    NavAgent* agent = MakeAgent({0, 0, -12});
    auto* mover = agent->gameObject().AddComponent<engine::WaypointMover>();
    mover->points = {{4, 3.0f, -12}, {-4, -2.0f, -12}};
    mover->speed = 2.0f;
    mover->loop = engine::WaypointLoop::Once;
    std::vector<int> reached;
    mover->reachedWaypoint.AddListener([&](int index) { reached.push_back(index); });
    // The start values lie outside any height expected here, so the first frame replaces both.
    float highest = -100.0f, lowest = 100.0f;
    // The way is 4 + 8 = 12 units, 6 s at speed 2, or about 360 frames at 60 a second; the limit
    // of 400 ends the loop if the mover does not finish.
    for (int frame = 0; frame < 400 && !mover->finished(); ++frame) {
        harness.StepFrames(1);
        const float y = agent->transform().position().y;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_LT(highest - lowest, 0.3f) << "on the navmesh all the way";
    EXPECT_LT(FlatDistance(agent->gameObject(), {-4, 0, -12}), 0.1f);
}

// Far from the focus, with a far stride, an agent leaves the crowd and walks its path's corners
// at its turn only, still round the wall; with stride 1 it stays in the crowd and steps every
// fixed step. Back near the focus it joins the crowd again.
TEST_F(NavAgentTest, FarAgentsWalkAtTheirTurnRoundTheWallAndRejoinTheCrowdNear) {
    struct Case {
        int stride;
        // Both cases count as far, but stride 1 keeps the agent in the crowd (1) and stride 4
        // takes it out (0).
        int crowdAgentsWhileFar;
    };
    // The straight line between these points runs through the origin, where the wall stands, so
    // the agent has to go round.
    const glm::vec3 start{-10, 0, -2}, goal{10, 0, 2};
    for (const Case c : {Case{1, 1}, Case{4, 0}}) {
        Navigation& nav = Navigation::Get();
        nav.SetFarStride(c.stride);
        // About 700 units from the level, so the agent stays far along its whole path.
        nav.SetFocus({500, 0, 500});
        NavAgent* agent = MakeAgent(start);
        harness.StepFrames(16);  // the tiers are looked at
        ASSERT_TRUE(agent->cheapTier()) << c.stride;
        ASSERT_TRUE(agent->SetDestination(goal)) << c.stride;
        // Four frames cover one full turn at stride 4, so the agent is under way when counting
        // starts.
        harness.StepFrames(4);
        int moves = 0;
        bool inWall = false;
        for (int i = 0; i < 40; ++i) {
            const glm::vec3 before = agent->transform().position();
            harness.StepFrames(1);
            const glm::vec3 at = agent->transform().position();
            if (at != before) ++moves;
            inWall |= std::abs(at.x) < 3.0f && std::abs(at.z) < 6.0f;
        }
        // Stride 1 should move in about 40 of the 40 frames and stride 4 in about 10; one either
        // way allows for where the turn falls.
        EXPECT_NEAR(moves, 40 / c.stride, 1) << c.stride;
        EXPECT_EQ(nav.crowd()->count(), c.crowdAgentsWhileFar) << c.stride;
        EXPECT_TRUE(agent->isOnNavMesh()) << c.stride;
        ASSERT_TRUE(harness.StepUntil([&] { return !agent->hasPath(); }, 20.0f)) << c.stride;
        EXPECT_LT(FlatDistance(agent->gameObject(), goal), 0.5f) << c.stride;
        EXPECT_FALSE(inWall) << c.stride;

        nav.SetFocus(goal);
        harness.StepFrames(16);
        EXPECT_FALSE(agent->cheapTier()) << c.stride;
        EXPECT_EQ(nav.crowd()->count(), 1) << c.stride;
        ASSERT_TRUE(agent->SetDestination(start)) << c.stride;
        // After a short start a single frame must show movement, which an agent still waiting for
        // its turn at stride 4 could miss.
        harness.StepFrames(3);
        const glm::vec3 before = agent->transform().position();
        harness.StepFrames(1);
        EXPECT_NE(agent->transform().position(), before) << "steps every fixed step near";
        // The next case counts crowd agents, so this one must not be left among them.
        harness.world().DestroyImmediate(&agent->gameObject());
    }
    // Focus and stride live in the shared Navigation, so they are put back for the tests that
    // follow.
    Navigation::Get().ClearFocus();
    Navigation::Get().SetFarStride(1);
}

// A surface's far stride holds while its navmesh is the one walked on; another level's mesh
// puts it back to 1.
TEST_F(NavAgentTest, ASurfacesFarStrideHoldsWhileItsMeshIsWalkedOn) {
    // The object is inactive while the surface is filled in, so it switches on with its name,
    // geometry and stride already in place.
    const auto surface = [&](const char* name, int farStride) {
        GameObject* ground = harness.world().CreateObject(name);
        ground->SetActive(false);
        auto* s = ground->AddComponent<engine::NavSurface>();
        s->levelName = name;
        s->geometry = test_levels::PlainWithWall();
        s->farStride = farStride;
        ground->SetActive(true);
        return ground;
    };
    Navigation& nav = Navigation::Get();
    GameObject* wide = surface("wide", 8);
    EXPECT_EQ(nav.farStride(), 8);
    wide->SetActive(false);
    EXPECT_EQ(nav.farStride(), 1) << "no mesh";
    surface("wide again", 8);
    // The earlier surface is still active with stride 8; the mesh loaded last decides.
    surface("career level", 1);
    EXPECT_EQ(nav.farStride(), 1);
}

}  // namespace
