#pragma once
// The autoplay bot in a career level: it skips the opening cutscene, closes the objective,
// follows the tutorial's NEXT (and its AUTO step), then plays the level's tasks from the HUD:
// the task rows say what is still wanted, the minimap says where it is (the prey of a wanted
// kind, the open checkpoint), and the lion is run there with the movement keys, Shift and
// Space (KeyChaser), striking with the strike key once the prey is in reach.
#include <string>
#include <vector>

#include "app/AutoplayEyes.h"
#include "platform/automation/KeyChaser.h"
#include "platform/object/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class AutoplayHands;

// Whether a strike now meets a prey whose middle is at `prey`, for a lion at `lion` facing
// `facing`: a short step away and ahead of its nose (nearer, a wider angle still meets it).
bool StrikeWouldMeet(const glm::vec3& lion, const glm::vec3& facing, const glm::vec3& prey);

class CareerPlayer {
  public:
    explicit CareerPlayer(bool verbose) : verbose_(verbose) {}

    // One frame of the level: a press on what is shown, or a frame of the hunt.
    void Step(engine::Engine& engine, const std::vector<SeenButton>& buttons, AutoplayHands& hands);
    // Lets go of every key (the level ended).
    void Stop(engine::Engine& engine);
    // The lion's health as the HUD shows it ("87%"), the last time it was seen.
    const std::string& healthShown() const { return health_; }

  private:
    bool PressForScreen(engine::Engine& engine, const std::vector<SeenButton>& buttons,
                        AutoplayHands& hands);
    void LookAtTasks(engine::Engine& engine, const std::vector<SeenButton>& buttons,
                     AutoplayHands& hands);
    void Hunt(engine::Engine& engine, const MinimapView& map);
    engine::GameObject* PickTarget(engine::Engine& engine, const MinimapView& map, glm::vec3& at,
                                   bool& strikes);
    engine::GameObject* TowerInSight(engine::Engine& engine);

    bool verbose_;
    engine::KeyChaser keys_;
    bool moving_ = false;
    engine::Ref<engine::GameObject> target_;
    engine::Ref<engine::GameObject> tower_;
    bool autoPressed_ = false;  // the tutorial's auto-attack step was followed
    double lastStrike_ = -1e9;
    double lastReport_ = -1e9;  // game time of the last verbose line on the chase
    std::string health_;
    std::string strikeKey_;      // as the strike button's badge showed it last
    std::vector<TaskRow> rows_;  // what the task panel said when it was last shown
    double rowsSeenAt_ = -1e9;   // game time
};

}  // namespace app
