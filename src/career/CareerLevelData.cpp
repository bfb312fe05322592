#include "career/CareerLevelData.h"

#include <algorithm>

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
    e.openOnDeath = f.String("openOnDeath", "");
    e.carry = f.Bool("carry", false);
    if (e.carry && e.openOnDeath.empty())
        f.Fail("carry", "needs openOnDeath: the checkpoint the body is carried to");
    return e;
}

CheckpointPlacement ReadCheckpoint(const DataFields& f) {
    CheckpointPlacement c;
    c.name = f.String("name");
    c.enemyName = f.String("enemy", c.name);
    if (c.enemyName.empty()) f.Fail("enemy", "must name what the tasks count");
    c.position = f.Vec3("position");
    c.radius = f.Float("radius", c.radius);
    if (c.radius <= 0.0f) f.Fail("radius", "must be above 0");
    c.next = f.String("next", "");
    c.meat = f.Bool("meat", false);
    c.taskObject = f.Bool("taskObject", true);
    return c;
}

PartnerPlacement ReadPartner(const DataFields& f) {
    PartnerPlacement p;
    p.kind = f.String("kind", p.kind);
    p.name = f.String("name", p.kind);
    p.position = f.Vec3("position");
    p.heading = f.Float("heading", 0.0f);
    if (f.Has("goal")) {
        p.follow = false;
        p.goal = f.Vec3("goal");
    }
    p.follow = f.Bool("follow", p.follow);
    if (!p.follow && !f.Has("goal"))
        f.Fail("goal", "missing: a partner that does not follow walks to a goal");
    p.stoppingDistance = f.Float("stoppingDistance", p.stoppingDistance);
    if (p.stoppingDistance < 0.0f) f.Fail("stoppingDistance", "must be 0 or more");
    p.protect = f.Bool("protect", false);
    return p;
}

RivalPlacement ReadRival(const DataFields& f) {
    RivalPlacement r;
    r.kind = f.String("kind", r.kind);
    r.name = f.String("name", r.name);
    r.position = f.Vec3("position");
    r.heading = f.Float("heading", 0.0f);
    r.speed = f.Float("speed", r.speed);
    if (r.speed <= 0.0f) f.Fail("speed", "must be above 0");
    r.path = f.Strings("path");
    if (r.path.empty()) f.Fail("path", "must name at least one checkpoint");
    return r;
}

CutSceneData ReadCutScene(const DataFields& f) {
    CutSceneData c;
    c.delay = f.Int("delay", c.delay);
    if (c.delay <= 0) f.Fail("delay", "must be above 0");
    for (const DataFields& shot : f.Objects("shots")) {
        ShotPlacement s;
        s.position = shot.Vec3("position");
        s.lookAt = shot.Vec3("lookAt");
        s.fieldOfView = shot.Float("fieldOfView", s.fieldOfView);
        if (s.fieldOfView <= 1.0f || s.fieldOfView >= 170.0f)
            shot.Fail("fieldOfView", "must be between 1 and 170 degrees");
        c.shots.push_back(s);
    }
    if (c.shots.empty()) f.Fail("shots", "must hold at least one shot");
    for (const DataFields& actor : f.Objects("actors")) {
        ActorPlacement a;
        a.kind = actor.String("kind", a.kind);
        a.position = actor.Vec3("position");
        a.heading = actor.Float("heading", 0.0f);
        a.animation = actor.Int("animation", 0);
        if (a.animation < 0 || a.animation > 4)
            actor.Fail("animation", "expected 0 to 4 (1 walk, 2 roar, 3 eat, 4 sit)");
        c.actors.push_back(a);
    }
    if (c.actors.size() > 2) f.Fail("actors", "at most two");
    c.eatSound = f.Bool("eatSound", false);
    return c;
}

bool HasCheckpoint(const CareerLevelData& level, const std::string& name) {
    for (const CheckpointPlacement& c : level.checkpoints)
        if (c.name == name) return true;
    return false;
}

// Names that point at checkpoints must find one; a checkpoint something else switches on
// starts off unless the file says otherwise.
void LinkCheckpoints(const DataFields& f, CareerLevelData& level) {
    std::vector<std::string> opened;
    const auto checkpoints = f.Objects("checkpoints");
    for (size_t i = 0; i < level.checkpoints.size(); ++i) {
        const CheckpointPlacement& c = level.checkpoints[i];
        for (size_t j = 0; j < i; ++j)
            if (level.checkpoints[j].name == c.name)
                checkpoints[i].Fail("name", "\"" + c.name + "\" is used twice");
        if (c.next.empty()) continue;
        if (!HasCheckpoint(level, c.next))
            checkpoints[i].Fail("next", "no checkpoint named \"" + c.next + "\"");
        opened.push_back(c.next);
    }
    const auto enemies = f.Objects("enemies");
    for (size_t i = 0; i < level.enemies.size(); ++i) {
        const std::string& target = level.enemies[i].openOnDeath;
        if (target.empty()) continue;
        if (!HasCheckpoint(level, target))
            enemies[i].Fail("openOnDeath", "no checkpoint named \"" + target + "\"");
        opened.push_back(target);
    }
    for (size_t i = 0; i < level.checkpoints.size(); ++i) {
        CheckpointPlacement& c = level.checkpoints[i];
        const bool isOpened = std::find(opened.begin(), opened.end(), c.name) != opened.end();
        c.startsOn = checkpoints[i].Bool("startsOn", !isOpened);
    }
    if (level.rival)
        for (const std::string& name : level.rival->path)
            if (!HasCheckpoint(level, name))
                f.Object("rival")->Fail("path", "no checkpoint named \"" + name + "\"");
}

void ReadScript(const DataFields& f, CareerLevelData& level) {
    for (const DataFields& c : f.Objects("checkpoints"))
        level.checkpoints.push_back(ReadCheckpoint(c));
    for (const DataFields& p : f.Objects("partners")) level.partners.push_back(ReadPartner(p));
    if (auto rival = f.Object("rival")) level.rival = ReadRival(*rival);
    LinkCheckpoints(f, level);
    if (auto cut = f.Object("startCutScene")) level.startCutScene = ReadCutScene(*cut);
    if (auto cut = f.Object("endCutScene")) level.endCutScene = ReadCutScene(*cut);
    level.haveStartCutScene = f.Bool("haveStartCutScene", level.startCutScene.has_value());
    level.haveEndCutScene = f.Bool("haveEndCutScene", level.endCutScene.has_value());
    if (level.haveStartCutScene && !level.startCutScene)
        f.Fail("startCutScene", "missing: haveStartCutScene is true");
    if (level.haveEndCutScene && !level.endCutScene)
        f.Fail("endCutScene", "missing: haveEndCutScene is true");
    level.tutorial = f.Strings("tutorial");
    level.haveTutorial = f.Bool("haveTutorial", !level.tutorial.empty());
    if (level.haveTutorial && level.tutorial.empty())
        f.Fail("tutorial", "missing: haveTutorial is true");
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
    level.ifNeedPlayerOff = f.Bool("ifNeedPlayerOff", false);
    level.needRequiredEnemies = f.Bool("needRequiredEnemies", false);
    level.howmanyobjectsneed = f.Int("howmanyobjectsneed", -1);
    if (level.howmanyobjectsneed < -1) f.Fail("howmanyobjectsneed", "must be 0 or more");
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
    ReadScript(f, level);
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
