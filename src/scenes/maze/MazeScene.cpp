// "MazeModeGame": the lion, the maze camera, the ten maze levels and the maze's screen.
#include "scenes/maze/MazeScene.h"
#include "core/SprintModeSetting.h"

#include <algorithm>

#include "maze/DrawAndStopInputs.h"
#include "maze/GameManager_MazeMode.h"
#include "maze/LevelManager_MazeMode.h"
#include "maze/LionBlocker.h"
#include "maze/MazeData.h"
#include "maze/NavmeshPathDraw.h"
#include "maze/PlayerControllermaxz.h"
#include "menu/busGarage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/LionController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/AnimalFactory.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/maze/MazeHudBuilder.h"
#include "scenes/maze/MazeLevelBuilder.h"

namespace {

using engine::GameObject;

// Serves as the lower limit, the upper limit and the starting angle, which together fix the
// camera's tilt.
constexpr float kCameraPitch = 55.0f;  // the maze is seen from above, walls and all
constexpr float kCameraDistance = 15.0f;
constexpr float kFollowPriority = 10.0f;
const glm::vec4 kGuideGold{1.0f, 0.78f, 0.18f, 0.95f};

// Carries the lion's components from BuildLion to the later steps: the HUD needs the guide inputs,
// and BuildLevels fills in the guide's destination and the blocker's list. The pointers refer to
// components attached to world objects and own nothing.
struct MazeLion {
    GameObject* lion = nullptr;
    NavmeshPathDraw* guide = nullptr;
    DrawAndStopInputs* guideInputs = nullptr;
    LionBlocker* blocker = nullptr;
};

// Makes two objects, the main camera that renders and the follow camera that holds the framing.
// The second is returned because BuildLion sets its target and steers by its heading.
engine::FollowCamera* BuildCameras(engine::World& world) {
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>()->isMain = true;
    auto* follow = world.CreateObject("FollowCamera")->AddComponent<engine::FollowCamera>();
    follow->priority = kFollowPriority;
    follow->distance = kCameraDistance;
    follow->height = 1.2f;
    follow->minPitch = follow->maxPitch = kCameraPitch;
    // Only the wall layer counts for camera collision. Door leaves and sweeper arms are not put on
    // that layer, so they do not push the camera about.
    follow->collisionMask = engine::LayerBit(kMazeWallLayer);
    follow->SetAxis(0.0f, kCameraPitch);
    return follow;
}

// Adds three effects 2 units above the lion's origin, the middle one a glow and the others sparks.
// They start switched off and are listed in the flow in the order of creation.
void AddEmojis(engine::World& world, GameObject* lion, LevelManager_MazeMode& flow) {
    const glm::vec4 colors[] = {
        {1.0f, 0.4f, 0.5f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, {0.5f, 0.9f, 1.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* effect = world.CreateObject("Emoji " + std::to_string(i), lion);
        effect->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        auto* burst = effect->AddComponent<engine::ParticleEffect>();
        burst->kind = i == 1 ? "glow" : "sparks";
        burst->color = colors[i];
        effect->SetActive(false);
        flow.EmojisParticle.emplace_back(effect);
    }
}

// Needs the camera already built, since steering takes its heading from it. It leaves the guide
// without a destination and the blocker without obstacles; BuildLevels supplies both.
MazeLion BuildLion(engine::World& world, engine::FollowCamera& camera, LevelManager_MazeMode& flow,
                   GameManager_MazeMode& dress) {
    MazeLion parts;
    GameObject* lion = world.CreateObject("Player");
    lion->tag = "Player";
    auto* looks = lion->AddComponent<engine::MeshRenderer>();
    looks->model = "Lion";
    lion->AddComponent<engine::Animator>();
    const glm::vec2 body = BodySize("Lion");
    // The lion's own trigger meets the end point, doors, the owner, balls and coins; its
    // solid body ("Animal") is what bumps the balls.
    auto* reach = lion->AddComponent<engine::CapsuleCollider>();
    reach->isTrigger = true;
    reach->radius = body.x;
    reach->height = body.y;
    reach->center = {0.0f, body.y * 0.5f, 0.0f};
    GameObject* solid = world.CreateObject("Body", lion);
    solid->tag = "Animal";
    auto* capsule = solid->AddComponent<engine::CapsuleCollider>();
    // The solid body is a fifth narrower than the trigger around it, so contact is noticed
    // slightly before the bodies collide: a radius of 0.5 gives a solid one of 0.4. The blocker
    // below uses the full radius.
    capsule->radius = body.x * 0.8f;
    capsule->height = body.y;
    capsule->center = {0.0f, body.y * 0.5f, 0.0f};
    lion->AddComponent<engine::AnimalController>()->tuning = TuningFor("Lion");
    auto* steering = lion->AddComponent<engine::LionController>();
    steering->headingFrom = &camera.gameObject();
    steering->canJump = false;
    lion->AddComponent<SprintModeSetting>();
    lion->AddComponent<PlayerControllermaxz>();
    parts.blocker = lion->AddComponent<LionBlocker>();
    parts.blocker->radius = body.x;
    parts.blocker->height = body.y;
    camera.target = lion;

    GameObject* line = world.CreateObject("GuideLine", lion);
    auto* ribbon = line->AddComponent<engine::LineRenderer>();
    ribbon->width = 0.45f;
    ribbon->color = kGuideGold;
    ribbon->dashLength = 0.9f;
    ribbon->gapLength = 0.5f;
    ribbon->scrollSpeed = 1.4f;  // the dashes march on towards the way out
    parts.guide = line->AddComponent<NavmeshPathDraw>();
    // Limits the guide to the floor's layer, so walls are not taken for ground.
    parts.guide->groundLayers = engine::LayerBit(kMazeGroundLayer);
    parts.guideInputs = world.CreateObject("GuideInputs")->AddComponent<DrawAndStopInputs>();
    parts.guideInputs->navmeshDraw = parts.guide;
    AddEmojis(world, lion, flow);

    flow.player = lion;
    // The flow and the dresser both keep this lion, so whatever replaces it must be set in both
    // places as well as in the camera's target.
    dress.player = lion;
    dress.PlayerMeshRender = looks;
    // The coats the roster shows, so the maze is played in the lion the player chose.
    for (const busGarage& coat : LoadLionRoster()) dress.LionMaterial.push_back(coat.skin);
    parts.lion = lion;
    return parts;
}

// Builds every maze up front, each switched off, and records it under its own index. The status
// rows must already exist, because the balls take them while being built.
void BuildLevels(engine::World& world, LevelManager_MazeMode& flow, MazeLion& lion,
                 const std::vector<GameObject*>& statusBars, int selected) {
    GameObject* levels = world.CreateObject("Levels");
    // Filling the lists with null first keeps positions equal to level numbers even when a maze
    // fails to load: if level 3 is refused, slot 3 stays null and level 4 still lands in slot 4.
    flow.Levels.assign(kMazeLevelCount, nullptr);
    flow.playerSpawnPoints.assign(kMazeLevelCount, nullptr);
    for (int index = 0; index < kMazeLevelCount; ++index) {
        const auto maze = LoadMazeLevel(index);
        if (!maze) continue;  // refused: its selection goes back to the menu
        MazeLevelParts parts = BuildMazeLevel(world, levels, *maze, statusBars, flow);
        flow.Levels[static_cast<size_t>(index)] = parts.level;
        flow.playerSpawnPoints[static_cast<size_t>(index)] = parts.spawn;
        *flow.CompleteParticles(index) = parts.celebration;
        // Door leaves and arms of all the mazes go into one list, those of levels that are
        // switched off included.
        for (engine::BoxCollider* box : parts.blockers) lion.blocker->blockers.emplace_back(box);
        // The guide line leads to the end point of the maze about to be played; the navmesh
        // has every door open, so the way shown passes the next door to open.
        if (index == selected) lion.guide->destination = parts.endPoint;
    }
}

// Reads the chosen maze ahead of BuildLevels because the HUD needs its stage count and has to be
// built first. A maze that does not load counts as 0 stages, which leaves every row off.
int StagesOf(int selected) {
    const auto maze = LoadMazeLevel(selected);
    return maze ? static_cast<int>(maze->balls.size()) : 0;
}

// The order follows what each step needs: the camera before the lion that steers by it, the lion
// before the HUD that binds its guide button, and the HUD before the levels whose balls take its
// status rows.
void BuildMazeScene(engine::World& world) {
    scenes::AddLongLivedControllers(world);
    auto* flow = world.CreateObject("LevelManager")->AddComponent<LevelManager_MazeMode>();
    auto* dress = world.CreateObject("GameManager")->AddComponent<GameManager_MazeMode>();
    engine::FollowCamera* camera = BuildCameras(world);
    MazeLion lion = BuildLion(world, *camera, *flow, *dress);
    // A saved choice outside the range is pulled to the nearest level, so with ten levels 12
    // becomes 9 and -1 becomes 0. The HUD and the guide line both use this one value and so agree
    // on the maze.
    const int selected =
        std::clamp(engine::prefs().GetInt("MazeLevelSelected"), 0, kMazeLevelCount - 1);
    const auto statusBars = BuildMazeHud(world, *flow, *lion.guideInputs, StagesOf(selected));
    BuildLevels(world, *flow, lion, statusBars, selected);
    scenes::AddPopUpScript(world);
}

}  // namespace

// Hands over the builder function only; nothing is created until it is called with a world. The
// name must match the one used to load the scene.
void RegisterMazeScene(engine::SceneManager& scenes) {
    scenes.RegisterScene("MazeModeGame", BuildMazeScene);
}
