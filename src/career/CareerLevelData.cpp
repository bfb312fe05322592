#include "career/CareerLevelData.h"

#include <set>

#include "platform/animal/AnimalTuning.h"
#include "platform/data/Assets.h"
#include "platform/data/DataFile.h"
#include "platform/log/Log.h"

namespace {

using engine::DataFields;

// Ranges of the level files' numbers (docs/career.md lists them).
constexpr float kMaxHeading = 360.0f;
constexpr float kMaxPitch = 89.0f;
constexpr int kMaxCount = 1000;  // kills a task asks for, objects a level needs
constexpr int kMaxStrikePoints = 100000;
constexpr float kMaxDistance = 1000.0f;  // metres: radii, ranges
constexpr float kMaxSpeed = 50.0f;       // metres per second
constexpr float kMaxDamage = 100.0f;     // health points of the lion per bullet
constexpr float kMinGround = 20.0f;
constexpr float kMaxGround = 2000.0f;  // the navmesh covers the ground; beyond this it cannot
constexpr int kMaxDeathState = 100;

// The kinds animals.json tunes; an enemy of any other kind has no model and no tuning.
const std::set<std::string>& KnownKinds() {
    static const std::set<std::string> kinds = [] {
        std::set<std::string> names;
        if (auto tunings = engine::LoadAnimalTunings(engine::AssetPath("animals.json")))
            for (const auto& [kind, tuning] : *tunings) names.insert(kind);
        return names;
    }();
    return kinds;
}

TaskData ReadTask(const DataFields& f) {
    f.AllowOnly({"number", "enemy", "required", "dead", "icon"});
    TaskData t;
    t.number = f.Int("number", 0, 0, kMaxCount);
    t.enemyName = f.String("enemy");
    if (!f.Has("required")) f.Fail("required", "missing");
    t.required = f.Int("required", 0, 0, kMaxCount);
    t.dead = f.Int("dead", 0, 0, kMaxCount);
    t.icon = f.String("icon", t.enemyName);
    return t;
}

EnemyPlacement ReadEnemy(const DataFields& f) {
    f.AllowOnly({"kind", "name", "enemy", "position", "heading", "taskObject", "requiredAnimal",
                 "deathState"});
    EnemyPlacement e;
    e.kind = f.String("kind");
    if (!KnownKinds().count(e.kind))
        f.Fail("kind",
               "\"" + engine::QuotedValue(e.kind) + "\" is not an animal kind of animals.json");
    e.name = f.String("name", e.kind);
    e.enemyName = f.String("enemy", e.kind);
    e.position = f.Vec3("position");
    e.heading = f.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    e.taskObject = f.Bool("taskObject", true);
    e.requiredAnimal = f.Bool("requiredAnimal", true);
    e.deathStateId = f.Int("deathState", e.deathStateId, 0, kMaxDeathState);
    return e;
}

HunterPlacement ReadHunter(const DataFields& f) {
    f.AllowOnly({"name", "enemy", "position", "heading", "path", "loop", "health", "alertRadius",
                 "attackDistance", "walkSpeed", "runSpeed", "bulletDamage", "taskObject"});
    HunterPlacement h;
    h.name = f.String("name", h.name);
    h.enemyName = f.String("enemy", h.enemyName);
    h.position = f.Vec3("position");
    h.heading = f.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    h.path = f.Vec3s("path");
    h.loop = f.String("loop", h.loop);
    if (h.loop != "once" && h.loop != "loop" && h.loop != "pingpong")
        f.Fail("loop", "expected \"once\", \"loop\" or \"pingpong\", got \"" + h.loop + "\"");
    h.health = f.Int("health", h.health, 1, kMaxStrikePoints);
    h.alertRadius = f.Float("alertRadius", h.alertRadius, 0.0f, kMaxDistance);
    h.attackDistance = f.Float("attackDistance", h.attackDistance, 0.0f, kMaxDistance);
    h.walkSpeed = f.Float("walkSpeed", h.walkSpeed, 0.01f, kMaxSpeed);
    h.runSpeed = f.Float("runSpeed", h.runSpeed, 0.01f, kMaxSpeed);
    h.bulletDamage = f.Float("bulletDamage", h.bulletDamage, 0.0f, kMaxDamage);
    h.taskObject = f.Bool("taskObject", true);
    return h;
}

TowerPlacement ReadTower(const DataFields& f) {
    f.AllowOnly({"position", "heading", "health", "size"});
    TowerPlacement t;
    t.position = f.Vec3("position");
    t.heading = f.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    t.health = f.Int("health", t.health, 1, kMaxStrikePoints);
    t.size = f.Vec3("size", t.size);
    if (t.size.x <= 0.0f || t.size.y <= 0.0f || t.size.z <= 0.0f || t.size.x > kMaxDistance ||
        t.size.y > kMaxDistance || t.size.z > kMaxDistance)
        f.Fail("size", "every edge must be above 0 and at most 1000");
    return t;
}

SceneryData ReadScenery(const DataFields& f) {
    f.AllowOnly({"groundSize", "trees", "rocks", "bushes"});
    SceneryData s;
    s.groundSize = f.Float("groundSize", s.groundSize, kMinGround, kMaxGround);
    s.trees = f.Vec3s("trees");
    s.rocks = f.Vec3s("rocks");
    s.bushes = f.Vec3s("bushes");
    return s;
}

}  // namespace

std::filesystem::path CareerLevelFile(int index) {
    return engine::AssetPath("career") / ("level-" + std::to_string(index) + ".json");
}

CareerLevelData LoadCareerLevel(const std::filesystem::path& file) {
    const nlohmann::json json = engine::LoadJsonFile(file);
    const DataFields f(json, file.string());
    f.AllowOnly({"index", "objectives", "spawn", "cameraXAxis", "cameraYAxis", "haveStartCutScene",
                 "haveEndCutScene", "haveTutorial", "ifNeedPlayerOff", "needRequiredEnemies",
                 "howmanyobjectsneed", "tasks", "enemies", "hunters", "tower", "scenery"});
    CareerLevelData level;
    level.file = file;
    level.index = f.Int("index");
    if (level.index < 0 || level.index >= kCareerLevelCount)
        f.Fail("index", "must be 0 to " + std::to_string(kCareerLevelCount - 1));
    level.objectives = f.Strings("objectives");
    if (auto spawn = f.Object("spawn")) {
        spawn->AllowOnly({"position", "heading"});
        level.spawnPosition = spawn->Vec3("position");
        level.spawnHeading = spawn->Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    } else {
        f.Fail("spawn", "missing");
    }
    level.cameraXAxis = f.Float("cameraXAxis", level.cameraXAxis, -kMaxHeading, kMaxHeading);
    level.cameraYAxis = f.Float("cameraYAxis", level.cameraYAxis, -kMaxPitch, kMaxPitch);
    level.haveStartCutScene = f.Bool("haveStartCutScene", false);
    level.haveEndCutScene = f.Bool("haveEndCutScene", false);
    level.haveTutorial = f.Bool("haveTutorial", false);
    level.ifNeedPlayerOff = f.Bool("ifNeedPlayerOff", false);
    level.needRequiredEnemies = f.Bool("needRequiredEnemies", false);
    level.howmanyobjectsneed = f.Int("howmanyobjectsneed", 0, 0, kMaxCount);
    const std::vector<DataFields> tasks = f.Objects("tasks");
    if (tasks.size() > static_cast<size_t>(kMaxCareerTasks))
        f.Fail("tasks", "the task panel shows at most " + std::to_string(kMaxCareerTasks) +
                            " tasks, got " + std::to_string(tasks.size()));
    for (const DataFields& t : tasks) level.tasks.push_back(ReadTask(t));
    for (const DataFields& e : f.Objects("enemies")) level.enemies.push_back(ReadEnemy(e));
    for (const DataFields& h : f.Objects("hunters")) level.hunters.push_back(ReadHunter(h));
    if (auto tower = f.Object("tower")) {
        level.tower = ReadTower(*tower);
        if (level.index != kTowerLevelIndex)
            engine::LogWarn("{}: tower: only career level {} forwards strikes to its tower",
                            file.string(), kTowerLevelIndex);
    }
    if (auto scenery = f.Object("scenery")) level.scenery = ReadScenery(*scenery);
    return level;
}

CareerLevelCheck CheckCareerLevel(int index) {
    CareerLevelCheck check;
    if (index < 0 || index >= kCareerLevelCount) {
        check.status = CareerLevelCheck::Status::Missing;
        check.problem = "there is no career level " + std::to_string(index);
        return check;
    }
    const auto file = CareerLevelFile(index);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        check.status = CareerLevelCheck::Status::Missing;
        check.problem = "career level " + std::to_string(index) + " is not built yet";
        return check;
    }
    try {
        check.level = LoadCareerLevel(file);
    } catch (const engine::DataError& e) {
        check.status = CareerLevelCheck::Status::Broken;
        check.problem = e.what();
        return check;
    }
    if (check.level->index != index) {
        check.status = CareerLevelCheck::Status::Broken;
        check.problem = fmt::format("{}: index: says {} but the file is for level {}",
                                    file.string(), check.level->index, index);
        check.level.reset();
    }
    return check;
}

std::vector<std::optional<CareerLevelData>> LoadAllCareerLevels() {
    std::vector<std::optional<CareerLevelData>> levels(kCareerLevelCount);
    for (int i = 0; i < kCareerLevelCount; ++i) {
        CareerLevelCheck check = CheckCareerLevel(i);
        if (check.status == CareerLevelCheck::Status::Broken)
            engine::LogError("career level {} cannot be played: {}", i, check.problem);
        levels[static_cast<size_t>(i)] = std::move(check.level);
    }
    return levels;
}
