/*
 * Turns one loaded maze description into a switched-off level object with its scenery, physics,
 * navigation and gameplay pieces. BuildMazeLevel lays the floor and walls, then for each stage
 * makes the hole before the ball, which needs it as a target, and then the door. Coins, sweepers,
 * the owner and the end point follow. Along the way the helpers fill a MazeLevelParts with the
 * pointers the scene needs later: spawn, end point, celebration effects and the colliders that can
 * block the lion. Grid slots become world positions through the maze's own Center.
 */
#include "scenes/maze/MazeLevelBuilder.h"

#include <string>

#include "maze/CoinsDetect.h"
#include "maze/GateAnim.h"
#include "maze/MovetoHole.h"
#include "maze/Rotater.h"
#include "maze/moveObstacle.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/Tween.h"

namespace {

using engine::GameObject;

// Used for the look, the collider and the navigation obstacle of each wall, so the three stay
// equal in height.
constexpr float kWallHeight = 2.2f;
constexpr float kBallRadius = 0.5f;
constexpr float kDoorHeight = 2.6f;
constexpr float kDoorReach = 1.6f;  // the door's trigger reaches this far out on each side
constexpr float kArmLength = 2.7f;
// Six bursts plus one beacon. BuildEndPoint keeps tables of exactly six kinds and colours and
// treats any later index as a beacon, so raising this number alone adds beacons, not bursts.
constexpr int kCelebrationObjects = 7;
const glm::vec4 kSunkBallLook{0.25f, 0.22f, 0.2f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};

// Sets the position after parenting, with `at` taken from the maze's coordinates; children that
// need an offset from their parent use SetLocalPosition instead.
GameObject* Place(engine::World& world, GameObject* parent, const std::string& name,
                  const glm::vec3& at) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetPosition(at);
    return object;
}

engine::MeshRenderer* Looks(GameObject* object, const std::string& model,
                            const glm::vec3& size = glm::vec3(1.0f)) {
    auto* looks = object->AddComponent<engine::MeshRenderer>();
    looks->model = model;
    looks->size = size;
    return looks;
}

// Returns the component so that callers can adjust a single setting, such as duration or
// playOnEnable, on the same line.
engine::ParticleEffect* Effect(GameObject* object, const std::string& kind, glm::vec4 color,
                               bool loop) {
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->kind = kind;
    effect->color = color;
    effect->loop = loop;
    return effect;
}

// Fills one NavGeometry while creating the visible pieces, so paths and colliders come from the
// same numbers. Only walls are added as obstacles; doors and sweepers are left out, which lets a
// path run through a door that is still shut.
void BuildFloorAndWalls(engine::World& world, GameObject* level, const MazeData& maze) {
    const float extent = maze.Extent();
    GameObject* floor = world.CreateObject("Floor", level);
    floor->layer = kMazeGroundLayer;
    // The floor is 4 units wider than the maze, a margin of 2 on each side, while the navigation
    // ground below covers only the maze itself and so keeps paths off that margin.
    Looks(floor, "MazeFloor", {extent + 4.0f, 0.02f, extent + 4.0f});
    auto* ground = floor->AddComponent<engine::BoxCollider>();
    ground->size = {extent + 4.0f, 1.0f, extent + 4.0f};
    // A box 1 unit thick centred at -0.5 has its top at height 0, the level on which walls, balls
    // and pieces are placed.
    ground->center = {0.0f, -0.5f, 0.0f};
    engine::NavGeometry nav;
    nav.AddGroundRect({-extent * 0.5f, -extent * 0.5f}, {extent * 0.5f, extent * 0.5f});

    GameObject* walls = world.CreateObject("Walls", level);
    for (const MazeWallRun& run : maze.walls) {
        const glm::vec3 a = maze.Center(run.from), b = maze.Center(run.to);
        const float halfFromX = maze.SlotWidth(run.from.col) * 0.5f;
        const float halfFromZ = maze.SlotWidth(run.from.row) * 0.5f;
        const float halfToX = maze.SlotWidth(run.to.col) * 0.5f;
        const float halfToZ = maze.SlotWidth(run.to.row) * 0.5f;
        // A run reaches from the outer edge of one end slot to the outer edge of the other, and
        // min and max make the order of its ends irrelevant. With centres at x 1 and 5 and half
        // widths of 0.1, it spans 0.9 to 5.1: size 4.2, centre 3. Taking the half width per slot
        // matters because slots can differ in width.
        const float minX = std::min(a.x - halfFromX, b.x - halfToX);
        const float maxX = std::max(a.x + halfFromX, b.x + halfToX);
        const float minZ = std::min(a.z - halfFromZ, b.z - halfToZ);
        const float maxZ = std::max(a.z + halfFromZ, b.z + halfToZ);
        const glm::vec3 size{maxX - minX, kWallHeight, maxZ - minZ};
        const glm::vec3 center{(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f};
        GameObject* wall = Place(world, walls, "Wall", center);
        wall->layer = kMazeWallLayer;
        Looks(wall, "MazeWall", size);
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->center = {0.0f, kWallHeight * 0.5f, 0.0f};
        // The wall object stands on the floor, but the obstacle is given by its middle and half
        // size, hence the lift of 1.1 for a wall 2.2 high.
        nav.AddObstacle(center + glm::vec3(0.0f, kWallHeight * 0.5f, 0.0f), size * 0.5f);
    }
    auto* surface = floor->AddComponent<engine::NavSurface>();
    surface->levelName = "maze level " + std::to_string(maze.index);
    // The geometry is moved, not copied, so this has to stay after the wall loop; `nav` must not
    // be used afterwards.
    surface->geometry = std::move(nav);
}

// Indexes holes by stage without a check, as BuildBall and BuildDoor do with their own lists.
// BuildMazeLevel counts stages by the balls, so the maze must have at least as many holes and
// doors.
GameObject* BuildHole(engine::World& world, GameObject* parent, const MazeData& maze, int stage) {
    GameObject* hole =
        Place(world, parent, "Hole " + std::to_string(stage + 1), maze.Center(maze.holes[stage]));
    hole->tag = "TargetHole";
    Looks(hole, "Hole");
    auto* lip = hole->AddComponent<engine::BoxCollider>();
    lip->size = {1.3f, 0.12f, 1.3f};
    GameObject* sunk = world.CreateObject("SunkBall", hole);
    sunk->transform().SetLocalPosition({0.0f, -0.55f, 0.0f});
    Looks(sunk, "Ball", glm::vec3(0.9f))->tint = kSunkBallLook;
    GameObject* sparkle = world.CreateObject("Sparkle", hole);
    sparkle->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    Effect(sparkle, "sparks", kGold, false)->duration = 1.5f;
    // Off from the start, so the one-shot burst stays quiet until something switches the object
    // on.
    sparkle->SetActive(false);
    return hole;
}

// The status bar may be null when the HUD has no row for this stage; the hole must already exist.
void BuildBall(engine::World& world, GameObject* parent, const MazeData& maze, int stage,
               GameObject* hole, GameObject* statusBar) {
    GameObject* ball = Place(world, parent, "Ball " + std::to_string(stage + 1),
                             maze.Center(maze.balls[stage]) + glm::vec3(0.0f, kBallRadius, 0.0f));
    ball->tag = "Ball";
    GameObject* look = world.CreateObject("Look", ball);
    // The ball object sits at the sphere's centre, 0.5 above the floor, so that the collider just
    // touches it. Lowering the look by the same radius puts the model's origin back at floor
    // height.
    look->transform().SetLocalPosition({0.0f, -kBallRadius, 0.0f});
    Looks(look, "Ball");
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->radius = kBallRadius;
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->mass = 1.0f;
    body->drag = 0.4f;
    // It slides rather than rolls, so that its look (below its centre) stays upright.
    body->constraints = engine::kFreezeRotation;
    auto* push = ball->AddComponent<MovetoHole>();
    push->TargetHole = hole;
    push->StatusBar = statusBar;
}

// Two leaves that slide into the door's posts when it opens.
void BuildDoor(engine::World& world, GameObject* parent, const MazeData& maze, int stage,
               MazeLevelParts& parts) {
    const MazeDoor& spot = maze.doors[stage];
    GameObject* door =
        Place(world, parent, "Door " + std::to_string(stage + 1), maze.Center(spot.spot));
    // The door is built along its own x axis and turned by 90 degrees when it does not lie across
    // x. The trigger, frame and leaf positions are local and turn with it.
    door->transform().SetEulerAngles({0.0f, spot.acrossX ? 0.0f : 90.0f, 0.0f});
    door->tag = "Door";
    const float half = maze.cellSize * 0.5f;
    auto* trigger = door->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // Measured from the wall's faces, the reach is the same on both sides: a wall 0.4 thick gives
    // a depth of 0.4 + 2 * 1.6 = 3.6.
    trigger->size = {maze.cellSize, kDoorHeight, maze.wallThickness + 2.0f * kDoorReach};
    trigger->center = {0.0f, kDoorHeight * 0.5f, 0.0f};
    Looks(world.CreateObject("Frame", door), "GateFrame", {maze.cellSize, kDoorHeight, 0.5f});
    auto* gate = door->AddComponent<GateAnim>();
    for (int side = 0; side < 2; ++side) {
        GameObject* leaf = world.CreateObject(side == 0 ? "LeftBars" : "RightBars", door);
        // Each leaf has its origin at a post and its box extends inward, the second being turned
        // by 180 degrees. In a cell 4 wide, half is 2: the left leaf covers -2 to 0 and the right
        // one 2 to 0, so they meet in the middle.
        leaf->transform().SetLocalPosition({side == 0 ? -half : half, 0.0f, 0.0f});
        // These angles repeat the door's own turn, unlike the local position above, so a change to
        // the door's yaw must be made here too.
        leaf->transform().SetEulerAngles(
            {0.0f, (spot.acrossX ? 0.0f : 90.0f) + side * 180.0f, 0.0f});
        Looks(leaf, "GateBars", {half, kDoorHeight, 0.2f});
        auto* box = leaf->AddComponent<engine::BoxCollider>();
        box->size = {half, kDoorHeight, 0.3f};
        box->center = {half * 0.5f, kDoorHeight * 0.5f, 0.0f};
        auto* slide = leaf->AddComponent<engine::ui::Tween>();
        slide->property = engine::ui::TweenProperty::Scale;
        slide->from = glm::vec3(1.0f);
        // Because the origin is at the post, shrinking x pulls the leaf towards it: a leaf 2 wide
        // ends as a sliver of 0.08. Height and thickness keep their scale.
        slide->to = {0.04f, 1.0f, 1.0f};
        slide->duration = 0.8f;
        slide->unscaledTime = false;
        gate->DoorBars.emplace_back(leaf);
        // The same collider is listed for the lion's blocker, which therefore refers to the leaf
        // itself and not to a copy of its size.
        parts.blockers.push_back(box);
    }
}

// The trigger, the burst and the detector sit on the pickup, while the coin and its glow are
// separate children handed to the detector. They can thus be hidden without switching off the
// object that plays the burst.
void BuildCoin(engine::World& world, GameObject* parent, const MazeData& maze, size_t index,
               engine::Ref<engine::Component> level) {
    GameObject* spot =
        Place(world, parent, "Coin " + std::to_string(index + 1), maze.Center(maze.coins[index]));
    GameObject* holder = world.CreateObject("Holder", spot);
    GameObject* pickup = world.CreateObject("Pickup", holder);
    auto* trigger = pickup->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.8f;
    // A radius of 0.8 centred 0.8 up makes the trigger rest on the floor and reach to 1.6.
    trigger->center = {0.0f, 0.8f, 0.0f};
    // Without this the burst could go off as soon as the level is switched on, before the coin is
    // taken.
    Effect(pickup, "sparks", kGold, false)->playOnEnable = false;
    auto* detect = pickup->AddComponent<CoinsDetect>();
    GameObject* coin = world.CreateObject("Coin", pickup);
    coin->transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    Looks(coin, "Coin");
    coin->AddComponent<Rotater>()->MoveSpeed = 90.0f;
    GameObject* glow = world.CreateObject("Glow", pickup);
    glow->transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    Effect(glow, "glow", kGold, true);
    detect->Coins = coin;
    detect->GlowPoint = glow;
    engine::BindOperation(detect->picked, level, "LevelManager_MazeMode.CoinsAddition");
}

void BuildObstacle(engine::World& world, GameObject* parent, const MazeData& maze, size_t index,
                   MazeLevelParts& parts) {
    GameObject* pivot = Place(world, parent, "Obstacle " + std::to_string(index + 1),
                              maze.Center(maze.obstacles[index]));
    // Each post starts 47 degrees further round than the last (0, 47, 94 and so on), so
    // neighbouring arms do not start out parallel.
    pivot->transform().SetEulerAngles({0.0f, static_cast<float>(index) * 47.0f, 0.0f});
    Looks(pivot, "SweeperPost");
    pivot->AddComponent<moveObstacle>()->speed = maze.obstacleSpeed;
    GameObject* arm = world.CreateObject("Arm", pivot);
    Looks(arm, "SweeperArm", {kArmLength, 0.5f, 0.3f});
    auto* box = arm->AddComponent<engine::BoxCollider>();
    box->size = {kArmLength, 0.9f, 0.35f};
    // The arm is centred on the pivot and reaches 1.35 to each side. Its box spans heights 0.3 to
    // 1.2, clear of the floor.
    box->center = {0.0f, 0.75f, 0.0f};
    parts.blockers.push_back(box);
}

void BuildOwner(engine::World& world, GameObject* parent, const MazeData& maze) {
    // The owner is optional in a maze; without one nothing is created and no other piece depends
    // on it.
    if (!maze.owner) return;
    GameObject* owner = Place(world, parent, "Owner", maze.Center(*maze.owner));
    owner->tag = "Owner";
    owner->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    auto* trigger = owner->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 1.4f;
    trigger->center = {0.0f, 0.7f, 0.0f};
    GameObject* look = world.CreateObject("Lioness", owner);
    Looks(look, "Lioness");
    look->AddComponent<engine::Animator>();
}

void BuildEndPoint(engine::World& world, GameObject* parent, const MazeData& maze,
                   MazeLevelParts& parts) {
    GameObject* end = Place(world, parent, "EndPoint", maze.Center(maze.endPoint));
    end->tag = "EndPoint";
    auto* trigger = end->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // The trigger covers 60 percent of the cell each way, 2.4 in a cell of 4, so brushing the
    // cell's edge is not enough to reach it.
    trigger->size = {maze.cellSize * 0.6f, 2.0f, maze.cellSize * 0.6f};
    trigger->center = {0.0f, 1.0f, 0.0f};
    GameObject* star = world.CreateObject("Star", end);
    Looks(star, "GoalStar");
    star->AddComponent<Rotater>();
    GameObject* celebration = world.CreateObject("Celebration", end);
    const char* kinds[] = {"sparks", "sparks", "glow", "glow", "sparks", "sparks"};
    const glm::vec4 colors[] = {kGold, {1.0f, 0.45f, 0.3f, 1.0f}, {0.5f, 0.9f, 1.0f, 1.0f},
                                kGold, {0.6f, 1.0f, 0.5f, 1.0f},  {1.0f, 0.6f, 0.9f, 1.0f}};
    for (int i = 0; i < kCelebrationObjects; ++i) {
        GameObject* effect = world.CreateObject("Effect " + std::to_string(i), celebration);
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        // Integer division pairs the effects: 0 and 1 at height 0.8, 2 and 3 at 1.4, 4 and 5 at
        // 2.0, with even ones on the left and odd ones on the right.
        effect->transform().SetLocalPosition(
            {side * 0.9f, 0.8f + 0.6f * static_cast<float>(i / 2), 0.0f});
        // The limit matches the six entries of both tables. The seventh effect replaces the
        // position set above, stays on from the start and must remain last in the list.
        if (i < 6) {
            Effect(effect, kinds[i], colors[i], true)->duration = 1.2f;
            effect->SetActive(false);
        } else {
            effect->transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
            Effect(effect, "glow", kGold, true);  // the beacon the celebration puts out
        }
        parts.celebration.emplace_back(effect);
    }
    parts.endPoint = end;
}

}  // namespace

MazeLevelParts BuildMazeLevel(engine::World& world, GameObject* parent, const MazeData& maze,
                              const std::vector<GameObject*>& statusBars,
                              LevelManager_MazeMode& flow) {
    MazeLevelParts parts;
    GameObject* level = world.CreateObject("Level " + std::to_string(maze.index), parent);
    // Switched off before anything is added, so the pieces of a level do not come alive while it
    // is being built or while another level is played.
    level->SetActive(false);
    parts.level = level;
    BuildFloorAndWalls(world, level, maze);
    parts.spawn = Place(world, level, "SpawnPoint", maze.Center(maze.spawn));
    GameObject* pieces = world.CreateObject("Pieces", level);
    for (size_t stage = 0; stage < maze.balls.size(); ++stage) {
        const int k = static_cast<int>(stage);
        GameObject* hole = BuildHole(world, pieces, maze, k);
        // Every level is given the same HUD rows; a stage beyond the last row gets null instead of
        // reading past the end.
        GameObject* bar = stage < statusBars.size() ? statusBars[stage] : nullptr;
        BuildBall(world, pieces, maze, k, hole, bar);
        BuildDoor(world, pieces, maze, k, parts);
    }
    for (size_t i = 0; i < maze.coins.size(); ++i) BuildCoin(world, pieces, maze, i, &flow);
    for (size_t i = 0; i < maze.obstacles.size(); ++i) BuildObstacle(world, pieces, maze, i, parts);
    BuildOwner(world, pieces, maze);
    BuildEndPoint(world, pieces, maze, parts);
    return parts;
}
