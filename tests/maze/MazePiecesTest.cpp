// The pieces of a maze: balls and holes, doors, coins and the guide line.
#include <gtest/gtest.h>

#include "maze/CoinsDetect.h"
#include "maze/DrawAndStopInputs.h"
#include "maze/GateAnim.h"
#include "maze/MazeWorld.h"
#include "maze/MovetoHole.h"
#include "maze/NavmeshPathDraw.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using engine::GameObject;
using maze_test::MazeWorld;

namespace {

// Rolls a ball of the played level into its hole.
void SinkBall(MazeWorld& m, int stage) {
    // Ball, hole and door of a stage share its number. The ball is gone once sunk, so a stage can
    // be sunk only once in each started level.
    const std::string n = std::to_string(stage);
    GameObject* ball = m.Piece("Ball " + n);
    const glm::vec3 hole = m.Piece("Hole " + n)->transform().position();
    // Drops the ball from half a metre above the hole's origin, then gives the physics five frames
    // to notice the contact.
    ball->transform().SetPosition(hole + glm::vec3(0.0f, 0.5f, 0.0f));
    m.w.h.StepFrames(5);
}

// The door must still be there as a piece: the result of the lookup is used unchecked.
bool DoorOpen(MazeWorld& m, int stage) {
    return m.Piece("Door " + std::to_string(stage))->GetComponent<GateAnim>()->isOpen();
}

}  // namespace

TEST(MazeBall, InItsHoleItShowsTheBallAndMarksTheStageButOpensNoDoorYet) {
    MazeWorld m;
    m.Start(0);
    // Touching the door before the ball is sunk shows that the touch alone opens nothing.
    m.TeleportTo("Door 1");
    EXPECT_FALSE(DoorOpen(m, 1)) << "no ball in its hole yet";
    // The lion leaves the door before the ball sinks, otherwise its standing there could count as
    // a touch and open the door.
    m.TeleportAway();
    SinkBall(m, 1);
    EXPECT_TRUE(MovetoHole::BallInHole);
    EXPECT_EQ(m.Piece("Ball 1"), nullptr);
    EXPECT_TRUE(m.w.h.Active("Levels/Level 0/Pieces/Hole 1/Sparkle"));
    EXPECT_EQ(m.Piece("Hole 1/SunkBall")->GetComponent<engine::MeshRenderer>()->tint,
              glm::vec4(1.0f));
    // With its collider gone, the filled hole cannot be touched by another ball.
    EXPECT_EQ(m.Piece("Hole 1")->GetComponent<engine::Collider>(), nullptr);
    EXPECT_FALSE(m.w.h.Active("Canvas/MazeUI/Stage1/ToDo"));
    EXPECT_TRUE(m.w.h.Active("Canvas/MazeUI/Stage1/Done"));
    EXPECT_FALSE(DoorOpen(m, 1));
}

// BallInHole is one flag shared by all stages: sinking a ball sets it and opening a door clears
// it. Door 1 uses up the first ball, so Door 2 stays shut until the second is sunk. An already
// open door must leave the flag set, or the walk back through Door 1 would lose that ball.
TEST(MazeBall, TheFirstDoorTouchedOpensOnceAndAnOpenDoorTakesNoLaterBall) {
    MazeWorld m;
    m.Start(2);  // two stages
    SinkBall(m, 1);
    m.TeleportTo("Door 1");
    EXPECT_TRUE(DoorOpen(m, 1));
    EXPECT_FALSE(MovetoHole::BallInHole);
    m.TeleportTo("Door 2");
    EXPECT_FALSE(DoorOpen(m, 2)) << "one ball opens one door";
    m.TeleportAway();
    SinkBall(m, 2);
    m.TeleportTo("Door 1");  // walking back through the open door
    EXPECT_TRUE(MovetoHole::BallInHole);
    m.TeleportTo("Door 2");
    EXPECT_TRUE(DoorOpen(m, 2));
}

TEST(MazeBall, ABumpFromAnySideSendsTheBallTowardsItsHole) {
    // The hole lies at +z, so these are bumps from the left, the right, behind the ball and the
    // hole's own side. In each case the ball has to move towards +z.
    const glm::vec3 sides[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
    for (const glm::vec3& side : sides) {
        testing_support::WorldHarness h(testing_support::EngineOnly());
        auto& world = h.world();
        auto* floor = world.CreateObject("Floor")->AddComponent<engine::BoxCollider>();
        floor->size = {40, 1, 40};
        // The floor is 1 thick and centred at -0.5, so its top is at 0 and a ball of radius 0.5
        // placed at y 0.5 rests exactly on it.
        floor->center = {0, -0.5f, 0};
        GameObject* hole = world.CreateObject("Hole");
        hole->transform().SetPosition({0, 0, 10});
        GameObject* ball = world.CreateObject("Ball");
        ball->transform().SetPosition({0, 0.5f, 0});
        ball->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->constraints = engine::kFreezeRotation;
        ball->AddComponent<MovetoHole>()->TargetHole = hole;
        // Lets the ball settle first, so that the movement measured later comes from the bump.
        h.StepFrames(10);
        GameObject* lion = world.CreateObject("Lion");
        lion->tag = "Animal";
        // The lion's half width of 0.5 and the ball's radius of 0.5 touch at a distance of 1.0; at
        // 0.98 they overlap by 0.02, enough for a contact without a deep push.
        lion->transform().SetPosition(glm::vec3(0, 0.5f, 0) + side * 0.98f);
        lion->AddComponent<engine::BoxCollider>()->size = glm::vec3(1.0f);
        h.StepFrames(1);  // the bump; then the lion steps aside
        // Removed at once, because in the +z case the lion stands between the ball and its hole
        // and would block the roll.
        world.DestroyImmediate(lion);
        h.StepFrames(20);
        const glm::vec3 moved = ball->transform().position() - glm::vec3(0, 0.5f, 0);
        EXPECT_GT(moved.z, 0.05f) << side.x << " " << side.z;
        // Some sideways drift is allowed, but it must stay smaller than the movement towards the
        // hole.
        EXPECT_LT(std::abs(moved.x), moved.z) << side.x << " " << side.z;
    }
}

TEST(MazeCoin, IsPickedOnceAndItsPickupGoesTwoSecondsLater) {
    MazeWorld m;
    m.Start(0);
    // Points is static and may already hold coins from an earlier test, so the check below
    // compares against this value and not against zero.
    const int pointsBefore = LevelManager_MazeMode::Points;
    m.TeleportTo("Coin 1/Holder/Pickup");
    EXPECT_FALSE(m.w.h.Active("Levels/Level 0/Pieces/Coin 1/Holder/Pickup/Coin"));
    EXPECT_FALSE(m.w.h.Active("Levels/Level 0/Pieces/Coin 1/Holder/Pickup/Glow"));
    // The collider goes off at the first touch, while the pickup object itself stays for two more
    // seconds; that is what keeps the second visit from counting again.
    EXPECT_FALSE(m.Piece("Coin 1/Holder/Pickup")->GetComponent<engine::Collider>()->IsEnabled());
    m.TeleportAway();
    m.TeleportTo("Coin 1/Holder/Pickup");
    EXPECT_EQ(m.flow().currentCoins, 1);
    EXPECT_EQ(LevelManager_MazeMode::Points, pointsBefore + 1);
    // The coin's root is still active here and gone after the wait, so the removal is shown to be
    // delayed.
    EXPECT_TRUE(m.w.h.Active("Levels/Level 0/Pieces/Coin 1"));
    m.w.h.StepSeconds(2.0f);
    EXPECT_FALSE(m.w.h.Active("Levels/Level 0/Pieces/Coin 1/Holder/Pickup"));
    EXPECT_FALSE(m.w.h.Active("Levels/Level 0/Pieces/Coin 1"));
}

TEST(MazeGuide, LeadsToTheEndPointAndTheToggleHidesAndShowsIt) {
    MazeWorld m;
    m.Start(0);
    m.w.h.StepSeconds(0.2f);
    auto* line = m.w.h.Find("Player/GuideLine")->GetComponent<engine::LineRenderer>();
    ASSERT_GE(line->positionCount(), 2);
    const glm::vec3 end = m.Piece("EndPoint")->transform().position();
    // Half a metre of slack, since the path's last point need not fall exactly on the piece's
    // origin.
    EXPECT_NEAR(line->points.back().x, end.x, 0.5f);
    EXPECT_NEAR(line->points.back().z, end.z, 0.5f);
    EXPECT_GT(line->points.back().y, 0.0f) << "a little above the floor";
    m.w.h.Press("Canvas/ObjectivePanel/Box/CloseButton");
    EXPECT_EQ(m.w.h.Press("Canvas/MazeUI/GuideButton"), "");
    m.w.h.StepSeconds(0.5f);
    // Hidden means a line with no points; the renderer object itself is still there to be read.
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(m.w.h.Text("Canvas/MazeUI/GuideButton/KeyHint"), "G");
    // The key is held for one frame and released for the next, so the toggle sees one full press
    // and brings back the line the button hid.
    m.w.h.engine().input.SetKey("g", true);
    m.w.h.StepFrames(1);
    m.w.h.engine().input.SetKey("g", false);
    m.w.h.StepFrames(1);
    EXPECT_GE(line->positionCount(), 2);
    // Rebound, the guide's own key follows and so does its badge.
    ASSERT_EQ(m.w.h.engine().input.bindings.BindKey("guide", "h"), "");
    // After the rebind the old key must do nothing: the line is showing, so a toggle by g would
    // empty it.
    m.w.h.engine().input.SetKey("g", true);
    m.w.h.StepFrames(1);
    m.w.h.engine().input.SetKey("g", false);
    EXPECT_GE(line->positionCount(), 2) << "g no longer stops it";
    EXPECT_EQ(m.w.h.Text("Canvas/MazeUI/GuideButton/KeyHint"), "H");
    m.w.h.engine().input.SetKey("s", true);  // walking back keeps the line
    m.w.h.StepSeconds(0.3f);
    m.w.h.engine().input.SetKey("s", false);
    EXPECT_GE(line->positionCount(), 2);
}

// A raised floor (its top at 2 m, its origin at 0) and an island no path reaches.
TEST(MazeGuide, SitsOnARaisedFloorAndHidesWhileThereIsNoWay) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    auto& world = h.world();
    engine::NavGeometry nav;
    nav.AddGroundRect({-10, -10}, {10, 10}, 2.0f);
    // The island starts at x 30 and the main floor ends at x 10, so the 20 metres between them
    // have no ground to path over.
    nav.AddGroundRect({30, -5}, {40, 5}, 2.0f);
    ASSERT_TRUE(engine::Navigation::Get().UseLevel("raised", nav));
    for (float x : {0.0f, 35.0f}) {
        auto* floor = world.CreateObject("Floor")->AddComponent<engine::BoxCollider>();
        floor->transform().SetPosition({x, 0, 0});
        floor->size = {x == 0.0f ? 20.0f : 10.0f, 4, 20};  // from 0 down to -2 and up to 2
    }
    GameObject* goal = world.CreateObject("Goal");
    // Both ends stand above the floor's top at 2, so the line's height has to come from the ground
    // and not from these objects.
    goal->transform().SetPosition({35, 3.5f, 0});  // on the island
    GameObject* from = world.CreateObject("Guide");
    from->transform().SetPosition({-5, 2.5f, 0});
    from->AddComponent<engine::LineRenderer>();
    auto* guide = from->AddComponent<NavmeshPathDraw>();
    guide->destination = goal;
    h.StepSeconds(0.3f);
    EXPECT_EQ(guide->lr->positionCount(), 0) << "no way to the island";
    // Now on the main floor with the guide, so a path exists; the line has to come back by itself
    // within the next 0.15 seconds.
    goal->transform().SetPosition({6, 3.5f, 4});
    h.StepSeconds(0.15f);
    ASSERT_GE(guide->lr->positionCount(), 2);
    // The expected height is the floor's top plus the guide's own lift. A line laid from the floor
    // object's origin at 0 would be 2 metres too low and fail.
    EXPECT_NEAR(guide->lr->points.front().y, 2.0f + guide->lift, 0.25f);
    EXPECT_NEAR(guide->lr->points.back().x, 6.0f, 0.3f);
    EXPECT_NEAR(guide->lr->points.back().y, 2.0f + guide->lift, 0.25f);
    EXPECT_EQ(guide->lr->material, "material/path_mat");
}
