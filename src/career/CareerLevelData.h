#pragma once
// One career level as configured in data/career/level-<index>.json: what the level record,
// its tasks, its opponents and its ground are built from.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "career/LevelTuning.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalState.h"

namespace engine {
class DataFields;
}

struct TaskData {
    int number = 0;
    std::string enemyName;
    int required = 0;
    int dead = 0;  // the configured starting count
    std::string icon;
};

// A prey animal, a partner or a checkpoint placed in the level.
struct EnemyPlacement {
    std::string kind;       // animal kind (its model and tuning): "Ibex", "Deer", ...
    std::string name;       // object name
    std::string enemyName;  // what the tasks count; empty: no enemy record
    glm::vec3 position{0.0f};
    float heading = 0.0f;        // degrees, clockwise from +Z seen from above
    bool taskObject = true;      // listed in TaskObjects
    bool requiredAnimal = true;  // listed in RequiredAnimals (auto-attack may mark it)
    int deathStateId = engine::AnimalState::Death;  // the animal controller's death state
    std::string openOnDeath;  // a checkpoint its death switches on; empty: none
    bool carry = false;       // the lion carries the body to openOnDeath's checkpoint
};

// A place the lion reaches: a trigger with an enemy record the tasks count ("Checkpoint",
// "Finish", "Point", "Home", "Den", "Meat").
struct CheckpointPlacement {
    std::string name;       // object name, unique in the level
    std::string enemyName;  // what the tasks count
    glm::vec3 position{0.0f};
    float radius = 2.5f;
    std::string next;        // the checkpoint switched on when this one is reached
    bool meat = false;       // the lion eats when it reaches it
    bool startsOn = true;    // false for a chain's later links and death-opened ones
    bool taskObject = true;  // listed in TaskObjects
};

// A lioness or a mate: follows the lion, walks to a goal, or stays and watches the lion.
struct PartnerPlacement {
    std::string kind = "Lioness";
    std::string name;
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    bool follow = true;  // false: walks to goal (or watches)
    glm::vec3 goal{0.0f};
    float stoppingDistance = 3.0f;  // how close she comes
    bool protect = false;           // hunters hunt her too; her death loses the play
    bool watch = false;             // stays where she is, turned towards the lion
};

// A lion that races the player over the checkpoints.
struct RivalPlacement {
    std::string kind = "Lion";
    std::string name = "Rival";
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    float speed = 6.0f;
    std::vector<std::string> path;  // checkpoint names, in running order
};

// One camera shot of a cutscene.
struct ShotPlacement {
    glm::vec3 position{0.0f};
    glm::vec3 lookAt{0.0f};
    float fieldOfView = 50.0f;
};

// A model that plays a pose during a cutscene ("animationnumber": 1 walk, 2 roar, 3 eat,
// 4 sit).
struct ActorPlacement {
    std::string kind = "Lion";
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    int animation = 0;
};

struct CutSceneData {
    int delay = 2;  // seconds per shot
    std::vector<ShotPlacement> shots;
    std::vector<ActorPlacement> actors;  // at most two
    bool eatSound = false;               // the eating sound plays through it
};

// An armed hunter: where it stands, the path it walks, and how it fights.
struct HunterPlacement {
    std::string name = "Hunter";       // object name
    std::string enemyName = "Hunter";  // what the tasks count
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    std::vector<glm::vec3> path;    // waypoints; empty: the hunter stands guard
    std::string loop = "pingpong";  // "once", "loop" or "pingpong"
    int health = 15;                // strike points (a strike takes 5)
    float alertRadius = 20.0f;      // turns on the lion inside this distance
    float attackDistance = 10.0f;   // stops and shoots once the path to the lion is shorter
    float walkSpeed = 1.5f;
    float runSpeed = 4.5f;
    float bulletDamage = 6.0f;  // health points of the lion (100 is full) per bullet
    bool taskObject = true;
};

// The hunters' tower: broken by strikes, it ends the level.
struct TowerPlacement {
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    int health = 50;  // a strike takes 10
    glm::vec3 size{4.0f, 9.0f, 4.0f};
};

struct SceneryData {
    float groundSize = 160.0f;
    std::vector<glm::vec3> trees;
    std::vector<glm::vec3> rocks;  // x, z and size in y
    std::vector<glm::vec3> bushes;
    std::vector<glm::vec3> hills;  // x, z and radius in y: mounds nothing walks over
    std::vector<glm::vec3> water;  // x, z and radius in y: waterholes nothing walks into
    std::vector<glm::vec3> fires;  // x, z and size in y: camp fires ringed with stones
    // The time of day: "dawn", "noon", "dusk", "night"; empty: the renderer's afternoon.
    std::string light;
    std::optional<glm::vec3> grassDry;  // the ground's colours, over the light's own
    std::optional<glm::vec3> grassGreen;
    glm::vec4 treeTint{1.0f};
    glm::vec4 rockTint{1.0f};
    glm::vec4 bushTint{1.0f};
};

struct CareerLevelData {
    int index = 0;
    std::vector<std::string> objectives;
    glm::vec3 spawnPosition{0.0f};
    float spawnHeading = 0.0f;
    float cameraXAxis = 0.0f;   // degrees of heading
    float cameraYAxis = 15.0f;  // degrees of pitch, looking down
    bool haveStartCutScene = false;
    bool haveEndCutScene = false;
    bool haveTutorial = false;
    bool ifNeedPlayerOff = false;
    bool needRequiredEnemies = false;
    int howmanyobjectsneed = -1;  // -1: every task object that is on at the start
    std::vector<TaskData> tasks;
    std::vector<EnemyPlacement> enemies;
    std::vector<HunterPlacement> hunters;
    std::optional<TowerPlacement> tower;  // always the level's first task object
    std::vector<CheckpointPlacement> checkpoints;
    std::vector<PartnerPlacement> partners;
    std::optional<RivalPlacement> rival;
    std::optional<CutSceneData> startCutScene;
    std::optional<CutSceneData> endCutScene;
    std::vector<std::string> tutorial;  // the tutorial's panel texts, in order
    float parTime = 0.0f;               // seconds a good play takes; 0: not given
    std::vector<KindTuning> tuning;     // this level's changes to data/animals.json
    SceneryData scenery;
    std::filesystem::path file;
};

inline constexpr int kCareerLevelCount = game_mode::kCareerLevelCount;
// The task panel has this many rows; a level asks for at most this many tasks.
inline constexpr int kMaxCareerTasks = 4;
// The one level whose strikes reach its tower.
inline constexpr int kTowerLevelIndex = 8;

// The data file of a career level index.
std::filesystem::path CareerLevelFile(int index);
// Reads and checks a level file. Throws engine::DataError naming the file and the field.
CareerLevelData LoadCareerLevel(const std::filesystem::path& file);
// Whether career level `index` loads, and if not why: the one answer for the level's button.
struct CareerLevelCheck {
    enum class Status { Loads, Missing, Broken };
    Status status = Status::Loads;
    std::string problem;  // empty when it loads; else one line naming the file and the field
    std::optional<CareerLevelData> level;
    bool loads() const { return status == Status::Loads; }
};
CareerLevelCheck CheckCareerLevel(int index);

// Every authored level, by index; a broken file is logged once and left out.
std::vector<std::optional<CareerLevelData>> LoadAllCareerLevels();
