#include "app/AutoplayCareer.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "app/AutoplayHands.h"
#include "app/AutoplayMenu.h"
#include "app/UiAccess.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/render/DrawnObjects.h"
#include "platform/scene/World.h"

namespace app {
namespace {

constexpr double kStrikeEvery = 0.25;  // game seconds between presses of the strike key
constexpr const char* kStrikeButton = "Canvas/MainGameUI/AttackButton";
constexpr const char* kAutoButton = "Canvas/MainGameUI/AutoAttackButton";
constexpr double kLookAtTasksEvery = 6.0;  // game seconds between looks at the task panel
constexpr float kTowerReach = 4.5f;        // metres from the tower's side where a strike lands
constexpr float kStrikeReach = 2.9f;       // metres from the lion to the prey's middle
constexpr float kCloseIn = 1.6f;           // nearer than this ...
constexpr float kCloseCosine = 0.0f;       // ... a prey anywhere ahead is met
constexpr float kFarCosine = 0.77f;        // farther, within about 40 degrees of the nose
constexpr float kBodyHeight = 0.8f;        // where on the prey the eye looks for its body
constexpr const char* kHealthLabel = "Canvas/MainGameUI/HealthText";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Checkpoints and meals show on the minimap only while they are open to be reached.
bool IsPlace(const std::string& icon) {
    return icon == "Checkpoint" || icon == "Meat";
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// The key the strike button shows on its badge (a rebind changes the badge at once); the
// default key until the badge has been drawn.
std::string StrikeKey(engine::World& world) {
    std::string key = ShownText(world, std::string(kStrikeButton) + "/KeyHint/Text");
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key.empty() ? "f" : key;
}

bool OnScreen(const glm::vec3& point) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const glm::vec3 p = camera->WorldToScreenPoint(point, {1.0f, 1.0f});
    return p.z > 0.0f && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

// A prey is in reach when the lion is close to it and faces it, as the screen and the map
// show: its mark on the minimap a short step from the lion, its body on screen, and the lion's
// nose pointing its way.
bool InReach(const engine::GameObject& lion, const glm::vec3& prey, const glm::vec3& body) {
    return StrikeWouldMeet(lion.transform().position(), lion.transform().forward(), prey) &&
           OnScreen(body);
}

bool TutorialShown(engine::World& world) {
    engine::GameObject* tutorials = world.FindByPath("Canvas/Tutorials");
    if (!tutorials || !tutorials->activeInHierarchy()) return false;
    for (const auto& step : tutorials->children())
        if (step->activeInHierarchy()) return true;
    return false;
}

}  // namespace

// The strike lands in front of the jaws, so the nearer the prey, the wider the angle that
// still meets it.
bool StrikeWouldMeet(const glm::vec3& lion, const glm::vec3& facing, const glm::vec3& prey) {
    const float distance = FlatDistance(lion, prey);
    if (distance > kStrikeReach) return false;
    if (distance < 0.5f) return true;
    const glm::vec2 flatFacing(facing.x, facing.z);
    if (glm::length(flatFacing) < 1e-4f) return false;
    const glm::vec2 to = glm::vec2(prey.x - lion.x, prey.z - lion.z) / distance;
    const float cosine = glm::dot(glm::normalize(flatFacing), to);
    return cosine >= (distance < kCloseIn ? kCloseCosine : kFarCosine);
}

void CareerPlayer::Stop(engine::Engine& engine) {
    keys_.ReleaseAll(engine);
    moving_ = false;
}

void CareerPlayer::Step(engine::Engine& engine, const std::vector<SeenButton>& buttons,
                        AutoplayHands& hands) {
    if (const std::string health = ShownText(engine.world, kHealthLabel); !health.empty())
        health_ = health;
    const bool playing = Shown(engine.world, kStrikeButton);
    if (!playing || !hands.Resting(engine))
        if (PressForScreen(engine, buttons, hands)) {
            Stop(engine);
            return;
        }
    if (playing) LookAtTasks(engine, buttons, hands);
    const std::optional<MinimapView> map = ReadMinimap(engine.world);
    if (!playing || !map) {
        Stop(engine);  // a cutscene, the auto-chase or a panel: nothing to steer
        return;
    }
    Hunt(engine, *map);
}

// A press the screen asks for before play goes on; false when there is none.
bool CareerPlayer::PressForScreen(engine::Engine& engine, const std::vector<SeenButton>& buttons,
                                  AutoplayHands& hands) {
    if (hands.Resting(engine)) return true;
    bool waitForAd = false;
    if (const SeenButton* overlay = OverlayChoice(buttons, waitForAd)) {
        hands.Click(engine, *overlay->object);
        return true;
    }
    if (waitForAd) return true;
    for (const char* ending : {"/SkipButton", "ObjectivePanel/Box/CloseButton", "/Resume"})
        if (const SeenButton* button = FindButton(buttons, ending)) {
            hands.Click(engine, *button->object);
            return true;
        }
    if (const SeenButton* next = FindLabel(buttons, "NEXT")) {
        hands.Click(engine, *next->object);
        return true;
    }
    // The marks of the auto-attack are up: send the lion after the first.
    for (const SeenButton& button : buttons)
        if (Contains(button.path, "AutoAttackMarkers/")) {
            hands.Click(engine, *button.object);
            return true;
        }
    // A tutorial step that asks for the auto-attack (it has no NEXT of its own).
    if (!autoPressed_ && TutorialShown(engine.world))
        if (const SeenButton* autoAttack = FindButton(buttons, kAutoButton)) {
            autoPressed_ = true;
            hands.Click(engine, *autoAttack->object);
            return true;
        }
    return false;
}

// The task panel shows itself for a few seconds at a time; what it said is remembered, and
// now and then the TASKS button brings it back for another look.
void CareerPlayer::LookAtTasks(engine::Engine& engine, const std::vector<SeenButton>& buttons,
                               AutoplayHands& hands) {
    const double now = engine.time.time();
    if (Shown(engine.world, "Canvas/TaskPanel/Row0")) {
        rows_ = ReadTaskRows(engine.world);
        rowsSeenAt_ = now;
        return;
    }
    if (now - rowsSeenAt_ < kLookAtTasksEvery || hands.Resting(engine)) return;
    if (const SeenButton* tasks = FindButton(buttons, "MainGameUI/TaskButton")) {
        hands.Click(engine, *tasks->object);
        rowsSeenAt_ = now;  // give it time to open
    }
}

engine::GameObject* CareerPlayer::TowerInSight(engine::Engine& engine) {
    if (tower_) return tower_.Get();
    for (const engine::render::DrawnMesh& drawn : engine::render::DrawnMeshes(engine.world))
        if (drawn.model == "Tower" && OnScreen(drawn.position)) {
            tower_ = drawn.object;
            break;
        }
    return tower_.Get();
}

// The nearest thing the task rows still want: a wanted kind's mark, an open checkpoint's
// mark, or the tower once it has been seen.
engine::GameObject* CareerPlayer::PickTarget(engine::Engine& engine, const MinimapView& map,
                                             glm::vec3& at, bool& strikes) {
    std::vector<std::string> wanted;
    bool towerWanted = false;
    for (const TaskRow& row : rows_)
        if (!row.done()) {
            wanted.push_back(row.icon);
            towerWanted = towerWanted || row.icon == "Tower";
        }
    engine::GameObject* best = nullptr;
    float bestDistance = 1e9f;
    for (const MinimapMark& mark : map.marks) {
        const bool place = IsPlace(mark.icon);
        if (!place && std::find(wanted.begin(), wanted.end(), mark.icon) == wanted.end()) continue;
        float distance = FlatDistance(mark.at, map.centre);
        if (mark.object == target_.Get()) distance *= 0.7f;  // keep after the one chased
        if (distance < bestDistance) {
            bestDistance = distance;
            best = mark.object;
            at = mark.at;
            strikes = !place;
        }
    }
    if (!best && towerWanted)
        if (engine::GameObject* tower = TowerInSight(engine)) {
            best = tower;
            at = tower->transform().position();
            strikes = true;
        }
    return best;
}

void CareerPlayer::Hunt(engine::Engine& engine, const MinimapView& map) {
    engine::GameObject* lion = map.lion;  // the map is centred on the lion
    if (!lion) return;
    glm::vec3 at{0.0f};
    bool strikes = false;
    engine::GameObject* target = PickTarget(engine, map, at, strikes);
    if (target != target_.Get() && verbose_ && target)
        std::cerr << "autoplay: after " << target->Path() << "\n";
    target_ = target;
    if (!target && verbose_ && engine.time.time() - lastReport_ > 2.0) {
        lastReport_ = engine.time.time();
        std::cerr << "autoplay: nothing wanted in sight; rows";
        for (const TaskRow& row : rows_)
            std::cerr << " " << row.icon << " " << row.achieved << "/" << row.required;
        std::cerr << "; marks";
        for (const MinimapMark& mark : map.marks) std::cerr << " " << mark.icon;
        std::cerr << "\n";
    }
    if (!target) {
        Stop(engine);
        return;
    }
    // The tower stands still and is big: walk to its side rather than into its middle.
    if (target == tower_.Get() && FlatDistance(lion->transform().position(), at) < kTowerReach) {
        keys_.ReleaseAll(engine);
    } else {
        keys_.Step(engine, *lion, at);
    }
    moving_ = true;
    const double now = engine.time.time();
    if (verbose_ && now - lastReport_ > 2.0) {
        lastReport_ = now;
        const glm::vec3 p = lion->transform().position();
        std::cerr << "autoplay: lion at " << p.x << "," << p.z << " after " << target->Path()
                  << " at " << at.x << "," << at.z << "\n";
    }
    const bool reach =
        target == tower_.Get()
            ? FlatDistance(lion->transform().position(), at) < kTowerReach + 1.0f
            : InReach(*lion, at,
                      target->transform().position() + glm::vec3(0.0f, kBodyHeight, 0.0f));
    if (strikes && reach && now - lastStrike_ >= kStrikeEvery) {
        const std::string key = StrikeKey(engine.world);
        if (verbose_ && key != strikeKey_)
            std::cerr << "autoplay: the strike key is " << key << "\n";
        strikeKey_ = key;
        keys_.Tap(engine, key);
        lastStrike_ = now;
    }
}

}  // namespace app
