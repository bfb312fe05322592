#include "career/CareerLevelData.h"

#include "platform/data/DataFile.h"
#include "platform/log/Log.h"

namespace {

using engine::DataFields;

TaskData ReadTask(const DataFields& f) {
    TaskData t;
    t.number = f.Int("number", 0);
    t.enemyName = f.String("enemy");
    t.required = f.Int("required");
    if (t.required < 0) f.Fail("required", "must be 0 or more");
    t.dead = f.Int("dead", 0);
    if (t.dead < 0) f.Fail("dead", "must be 0 or more");
    t.icon = f.String("icon", t.enemyName);
    return t;
}

EnemyPlacement ReadEnemy(const DataFields& f) {
    EnemyPlacement e;
    e.kind = f.String("kind");
    e.name = f.String("name", e.kind);
    e.enemyName = f.String("enemy", e.kind);
    e.position = f.Vec3("position");
    e.heading = f.Float("heading", 0.0f);
    e.taskObject = f.Bool("taskObject", true);
    e.requiredAnimal = f.Bool("requiredAnimal", true);
    e.deathStateId = f.Int("deathState", e.deathStateId);
    return e;
}

HunterPlacement ReadHunter(const DataFields& f) {
    HunterPlacement h;
    h.name = f.String("name", h.name);
    h.enemyName = f.String("enemy", h.enemyName);
    h.position = f.Vec3("position");
    h.heading = f.Float("heading", 0.0f);
    h.path = f.Vec3s("path");
    h.loop = f.String("loop", h.loop);
    if (h.loop != "once" && h.loop != "loop" && h.loop != "pingpong")
        f.Fail("loop", "expected \"once\", \"loop\" or \"pingpong\", got \"" + h.loop + "\"");
    h.health = f.Int("health", h.health);
    if (h.health <= 0) f.Fail("health", "must be above 0");
    h.alertRadius = f.Float("alertRadius", h.alertRadius);
    h.attackDistance = f.Float("attackDistance", h.attackDistance);
    if (h.alertRadius < 0.0f) f.Fail("alertRadius", "must be 0 or more");
    if (h.attackDistance < 0.0f) f.Fail("attackDistance", "must be 0 or more");
    h.walkSpeed = f.Float("walkSpeed", h.walkSpeed);
    h.runSpeed = f.Float("runSpeed", h.runSpeed);
    if (h.walkSpeed <= 0.0f) f.Fail("walkSpeed", "must be above 0");
    if (h.runSpeed <= 0.0f) f.Fail("runSpeed", "must be above 0");
    h.bulletDamage = f.Float("bulletDamage", h.bulletDamage);
    if (h.bulletDamage < 0.0f) f.Fail("bulletDamage", "must be 0 or more");
    h.taskObject = f.Bool("taskObject", true);
    return h;
}

TowerPlacement ReadTower(const DataFields& f) {
    TowerPlacement t;
    t.position = f.Vec3("position");
    t.heading = f.Float("heading", 0.0f);
    t.health = f.Int("health", t.health);
    if (t.health <= 0) f.Fail("health", "must be above 0");
    t.size = f.Vec3("size", t.size);
    if (t.size.x <= 0.0f || t.size.y <= 0.0f || t.size.z <= 0.0f)
        f.Fail("size", "every edge must be above 0");
    return t;
}

SceneryData ReadScenery(const DataFields& f) {
    SceneryData s;
    s.groundSize = f.Float("groundSize", s.groundSize);
    if (s.groundSize < 20.0f) f.Fail("groundSize", "must be at least 20");
    s.trees = f.Vec3s("trees");
    s.rocks = f.Vec3s("rocks");
    s.bushes = f.Vec3s("bushes");
    return s;
}

}  // namespace

std::filesystem::path CareerLevelFile(int index) {
    return std::filesystem::path(SAVANNA_DATA_DIR) / "career" /
           ("level-" + std::to_string(index) + ".json");
}

CareerLevelData LoadCareerLevel(const std::filesystem::path& file) {
    const nlohmann::json json = engine::LoadJsonFile(file);
    const DataFields f(json, file.string());
    CareerLevelData level;
    level.file = file;
    level.index = f.Int("index");
    if (level.index < 0 || level.index >= kCareerLevelCount)
        f.Fail("index", "must be 0 to " + std::to_string(kCareerLevelCount - 1));
    level.objectives = f.Strings("objectives");
    if (auto spawn = f.Object("spawn")) {
        level.spawnPosition = spawn->Vec3("position");
        level.spawnHeading = spawn->Float("heading", 0.0f);
    } else {
        f.Fail("spawn", "missing");
    }
    level.cameraXAxis = f.Float("cameraXAxis", level.cameraXAxis);
    level.cameraYAxis = f.Float("cameraYAxis", level.cameraYAxis);
    level.haveStartCutScene = f.Bool("haveStartCutScene", false);
    level.haveEndCutScene = f.Bool("haveEndCutScene", false);
    level.haveTutorial = f.Bool("haveTutorial", false);
    level.ifNeedPlayerOff = f.Bool("ifNeedPlayerOff", false);
    level.needRequiredEnemies = f.Bool("needRequiredEnemies", false);
    level.howmanyobjectsneed = f.Int("howmanyobjectsneed", 0);
    for (const DataFields& t : f.Objects("tasks")) level.tasks.push_back(ReadTask(t));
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

std::vector<std::optional<CareerLevelData>> LoadAllCareerLevels() {
    std::vector<std::optional<CareerLevelData>> levels(kCareerLevelCount);
    for (int i = 0; i < kCareerLevelCount; ++i) {
        const auto file = CareerLevelFile(i);
        if (!std::filesystem::exists(file)) continue;
        try {
            levels[i] = LoadCareerLevel(file);
            if (levels[i]->index != i) {
                engine::LogError("{}: index: says {} but the file is for level {}", file.string(),
                                 levels[i]->index, i);
                levels[i].reset();
            }
        } catch (const engine::DataError& e) {
            engine::LogError("{}", e.what());
        }
    }
    return levels;
}
