/*
 * Reads a career level's JSON file into a CareerLevelData and checks it on the way.
 * LoadCareerLevel reads the plain values, then one Read function per kind of entry fills a
 * placement and checks its ranges; LinkCheckpoints runs after these lists are filled, because
 * names can only be matched once all of them are known. CheckCareerLevel wraps the load for one
 * index and turns a data error into a status and a message, and LoadAllCareerLevels does so for
 * every index. A new key needs both a read and a place in its AllowOnly list.
 */
#include "career/CareerLevelData.h"

#include <algorithm>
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
constexpr int kMaxCutSceneDelay = 60;  // seconds per shot
constexpr float kMaxTint = 2.0f;
constexpr float kMinParTime = 10.0f;  // seconds
constexpr float kMaxParTime = 3600.0f;

// The kinds animals.json tunes; an enemy of any other kind has no model and no tuning.
const std::set<std::string>& KnownKinds() {
    // Filled on the first call and kept for the rest of the run, so later edits to animals.json
    // are not seen. If the tunings cannot be loaded the set stays empty, and CheckKind then
    // refuses every kind.
    static const std::set<std::string> kinds = [] {
        std::set<std::string> names;
        if (auto tunings = engine::LoadAnimalTunings(engine::AssetPath("animals.json")))
            for (const auto& [kind, tuning] : *tunings) names.insert(kind);
        return names;
    }();
    return kinds;
}

void CheckKind(const DataFields& f, const std::string& kind) {
    if (!KnownKinds().count(kind))
        f.Fail("kind",
               "\"" + engine::QuotedValue(kind) + "\" is not an animal kind of animals.json");
}

TaskData ReadTask(const DataFields& f) {
    f.AllowOnly({"number", "enemy", "required", "dead", "icon"});
    TaskData t;
    t.number = f.Int("number", 0, 0, kMaxCount);
    t.enemyName = f.String("enemy");
    // Asked for explicitly, since the read below falls back to 0 and would hide a forgotten
    // number.
    if (!f.Has("required")) f.Fail("required", "missing");
    t.required = f.Int("required", 0, 0, kMaxCount);
    t.dead = f.Int("dead", 0, 0, kMaxCount);
    t.icon = f.String("icon", t.enemyName);
    return t;
}

// Both names fall back to the kind: an entry with only the kind "Deer" and a position is an object
// named "Deer" that counts as enemy "Deer". Two such entries share a name, which LinkCheckpoints
// refuses as soon as one of them has openOnDeath.
EnemyPlacement ReadEnemy(const DataFields& f) {
    f.AllowOnly({"kind", "name", "enemy", "position", "heading", "taskObject", "requiredAnimal",
                 "deathState", "openOnDeath", "carry"});
    EnemyPlacement e;
    e.kind = f.String("kind");
    CheckKind(f, e.kind);
    e.name = f.String("name", e.kind);
    e.enemyName = f.String("enemy", e.kind);
    e.position = f.Vec3("position");
    e.heading = f.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    e.taskObject = f.Bool("taskObject", true);
    e.requiredAnimal = f.Bool("requiredAnimal", true);
    e.deathStateId = f.Int("deathState", e.deathStateId, 0, kMaxDeathState);
    e.openOnDeath = f.String("openOnDeath", "");
    e.carry = f.Bool("carry", false);
    // The body is carried to the checkpoint that openOnDeath names, so carry has no destination
    // without it. Whether that checkpoint exists is tested later, in LinkCheckpoints.
    if (e.carry && e.openOnDeath.empty())
        f.Fail("carry", "needs openOnDeath: the checkpoint the body is carried to");
    return e;
}

// The key startsOn is accepted here but read in LinkCheckpoints, because its default depends on
// whether another entry opens this checkpoint.
CheckpointPlacement ReadCheckpoint(const DataFields& f) {
    f.AllowOnly({"name", "enemy", "position", "radius", "next", "meat", "taskObject", "startsOn"});
    CheckpointPlacement c;
    c.name = f.String("name");
    c.enemyName = f.String("enemy", c.name);
    // Catches an empty "enemy" as well as an empty "name", which is what the field falls back to.
    if (c.enemyName.empty()) f.Fail("enemy", "must name what the tasks count");
    c.position = f.Vec3("position");
    c.radius = f.Float("radius", c.radius, 0.01f, kMaxDistance);
    c.next = f.String("next", "");
    c.meat = f.Bool("meat", false);
    c.taskObject = f.Bool("taskObject", true);
    return c;
}

PartnerPlacement ReadPartner(const DataFields& f) {
    f.AllowOnly({"kind", "name", "position", "heading", "goal", "follow", "watch",
                 "stoppingDistance", "protect"});
    PartnerPlacement p;
    p.kind = f.String("kind", p.kind);
    CheckKind(f, p.kind);
    p.name = f.String("name", p.kind);
    p.position = f.Vec3("position");
    p.heading = f.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    // Handled before "follow" is read, because a goal changes that key's default to false. The
    // placement's own default holds only when neither a goal nor watch is given.
    if (f.Has("goal")) {
        p.follow = false;
        p.goal = f.Vec3("goal");
    }
    p.watch = f.Bool("watch", false);
    // An explicit value wins over the default worked out so far: a goal with "follow" set to true
    // keeps both, while watch with "follow" set to true is refused just below.
    p.follow = f.Bool("follow", p.follow && !p.watch);
    if (p.watch && (p.follow || f.Has("goal")))
        f.Fail("watch", "a partner that watches stays where she is: no follow, no goal");
    else if (!p.follow && !p.watch && !f.Has("goal"))
        f.Fail("goal", "missing: a partner that does not follow walks to a goal");
    p.stoppingDistance = f.Float("stoppingDistance", p.stoppingDistance, 0.0f, kMaxDistance);
    p.protect = f.Bool("protect", false);
    return p;
}

// The names in the path are not looked up here; LinkCheckpoints does that once the level's
// checkpoints are in place.
RivalPlacement ReadRival(const DataFields& f) {
    f.AllowOnly({"kind", "name", "position", "heading", "speed", "path"});
    RivalPlacement r;
    r.kind = f.String("kind", r.kind);
    CheckKind(f, r.kind);
    r.name = f.String("name", r.name);
    r.position = f.Vec3("position");
    r.heading = f.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    r.speed = f.Float("speed", r.speed, 0.01f, kMaxSpeed);
    r.path = f.Strings("path");
    if (r.path.empty()) f.Fail("path", "must name at least one checkpoint");
    return r;
}

CutSceneData ReadCutScene(const DataFields& f) {
    f.AllowOnly({"delay", "shots", "actors", "eatSound"});
    CutSceneData c;
    c.delay = f.Int("delay", c.delay, 1, kMaxCutSceneDelay);
    for (const DataFields& shot : f.Objects("shots")) {
        shot.AllowOnly({"position", "lookAt", "fieldOfView"});
        ShotPlacement s;
        s.position = shot.Vec3("position");
        s.lookAt = shot.Vec3("lookAt");
        s.fieldOfView = shot.Float("fieldOfView", s.fieldOfView);
        // Both limits are themselves refused: 1 and 170 fail, 1.5 and 169 pass.
        if (s.fieldOfView <= 1.0f || s.fieldOfView >= 170.0f)
            shot.Fail("fieldOfView", "must be between 1 and 170 degrees");
        c.shots.push_back(s);
    }
    if (c.shots.empty()) f.Fail("shots", "must hold at least one shot");
    for (const DataFields& actor : f.Objects("actors")) {
        actor.AllowOnly({"kind", "position", "heading", "animation"});
        ActorPlacement a;
        a.kind = actor.String("kind", a.kind);
        CheckKind(actor, a.kind);
        a.position = actor.Vec3("position");
        a.heading = actor.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
        a.animation = actor.Int("animation", 0);
        // 0 is also what an actor without the key gets, and it passes although the message gives
        // it no pose.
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
    // Names of the checkpoints that another checkpoint or a prey's death switches on. The last
    // pass over the checkpoints uses it to choose their starting state.
    std::vector<std::string> opened;
    // The raw entries are fetched again so that a failure is reported against the entry at fault.
    // Index i means the same checkpoint in both lists, because ReadScript adds exactly one
    // placement per entry, in file order; skipping an entry there would shift the reports.
    const auto checkpoints = f.Objects("checkpoints");
    for (size_t i = 0; i < level.checkpoints.size(); ++i) {
        const CheckpointPlacement& c = level.checkpoints[i];
        // Only earlier entries are compared, so of two equal names the second is the one reported,
        // and no entry meets itself.
        for (size_t j = 0; j < i; ++j)
            if (level.checkpoints[j].name == c.name)
                checkpoints[i].Fail("name", "\"" + c.name + "\" is used twice");
        if (c.next.empty()) continue;
        if (c.next == c.name) checkpoints[i].Fail("next", "\"" + c.name + "\" cannot open itself");
        if (!HasCheckpoint(level, c.next))
            checkpoints[i].Fail("next", "no checkpoint named \"" + c.next + "\"");
        opened.push_back(c.next);
    }
    // Relies on the same matching of indexes as above: LoadCareerLevel adds one enemy per entry,
    // in order.
    const auto enemies = f.Objects("enemies");
    for (size_t i = 0; i < level.enemies.size(); ++i) {
        const std::string& target = level.enemies[i].openOnDeath;
        if (target.empty()) continue;
        if (!HasCheckpoint(level, target))
            enemies[i].Fail("openOnDeath", "no checkpoint named \"" + target + "\"");
        // Its death is found by its name: another animal of that name would take its place.
        for (size_t j = 0; j < level.enemies.size(); ++j)
            if (j != i && level.enemies[j].name == level.enemies[i].name)
                enemies[i].Fail("name", "\"" + level.enemies[i].name +
                                            "\" is used twice; a prey with openOnDeath needs "
                                            "a name of its own");
        opened.push_back(target);
    }
    // A pass of its own, because a checkpoint may be opened by an entry further down the file.
    // With A leading to B and nothing leading to A, the list holds only B: A starts on and B
    // starts off. A "startsOn" in the file overrides either.
    for (size_t i = 0; i < level.checkpoints.size(); ++i) {
        CheckpointPlacement& c = level.checkpoints[i];
        const bool isOpened = std::find(opened.begin(), opened.end(), c.name) != opened.end();
        c.startsOn = checkpoints[i].Bool("startsOn", !isOpened);
    }
    // The rival's path only has to name existing checkpoints. It does not count as opening them,
    // so it leaves their starting state alone.
    if (level.rival)
        for (const std::string& name : level.rival->path)
            if (!HasCheckpoint(level, name))
                f.Object("rival")->Fail("path", "no checkpoint named \"" + name + "\"");
}

// Expects level.enemies to be filled already, since LinkCheckpoints walks it. The checkpoints and
// the rival are read before that call for the same reason.
void ReadScript(const DataFields& f, CareerLevelData& level) {
    for (const DataFields& c : f.Objects("checkpoints"))
        level.checkpoints.push_back(ReadCheckpoint(c));
    for (const DataFields& p : f.Objects("partners")) level.partners.push_back(ReadPartner(p));
    if (auto rival = f.Object("rival")) level.rival = ReadRival(*rival);
    LinkCheckpoints(f, level);
    if (auto cut = f.Object("startCutScene")) level.startCutScene = ReadCutScene(*cut);
    if (auto cut = f.Object("endCutScene")) level.endCutScene = ReadCutScene(*cut);
    // Giving a scene is enough to switch it on. Setting the flag to false keeps the scene in the
    // file, still read and checked, but marks it as not in use; setting it to true without a scene
    // is an error.
    level.haveStartCutScene = f.Bool("haveStartCutScene", level.startCutScene.has_value());
    level.haveEndCutScene = f.Bool("haveEndCutScene", level.endCutScene.has_value());
    if (level.haveStartCutScene && !level.startCutScene)
        f.Fail("startCutScene", "missing: haveStartCutScene is true");
    if (level.haveEndCutScene && !level.endCutScene)
        f.Fail("endCutScene", "missing: haveEndCutScene is true");
    level.tutorial = f.Strings("tutorial");
    // Follows the same rule as the cutscenes, with an empty list counting as no tutorial.
    level.haveTutorial = f.Bool("haveTutorial", !level.tutorial.empty());
    if (level.haveTutorial && level.tutorial.empty())
        f.Fail("tutorial", "missing: haveTutorial is true");
}

HunterPlacement ReadHunter(const DataFields& f) {
    f.AllowOnly({"name", "enemy", "position", "heading", "path", "loop", "health", "alertRadius",
                 "attackDistance", "walkSpeed", "runSpeed", "bulletDamage", "taskObject"});
    HunterPlacement h;
    h.name = f.String("name", h.name);
    h.enemyName = f.String("enemy", h.enemyName);
    h.position = f.Vec3("position");
    h.heading = f.Float("heading", 0.0f, -kMaxHeading, kMaxHeading);
    // An empty path passes, unlike the rival's, which must name at least one checkpoint.
    h.path = f.Vec3s("path");
    h.loop = f.String("loop", h.loop);
    if (h.loop != "once" && h.loop != "loop" && h.loop != "pingpong")
        f.Fail("loop", "expected \"once\", \"loop\" or \"pingpong\", got \"" + h.loop + "\"");
    h.health = f.Int("health", h.health, 1, kMaxStrikePoints);
    h.alertRadius = f.Float("alertRadius", h.alertRadius, 0.0f, kMaxDistance);
    h.attackDistance = f.Float("attackDistance", h.attackDistance, 0.0f, kMaxDistance);
    // The speeds begin at 0.01, so neither can be 0, whereas the radius, the attack distance and
    // the bullet damage have ranges that begin at 0.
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
    // Each edge is tested by hand because the vector is read without a range. A size of 4, 0, 4
    // fails for its height alone.
    if (t.size.x <= 0.0f || t.size.y <= 0.0f || t.size.z <= 0.0f || t.size.x > kMaxDistance ||
        t.size.y > kMaxDistance || t.size.z > kMaxDistance)
        f.Fail("size", "every edge must be above 0 and at most 1000");
    return t;
}

// A colour of the scenery: each channel 0 to 1 (a tint may brighten up to 2).
glm::vec3 ReadColour(const DataFields& f, const std::string& key, float max) {
    const glm::vec3 c = f.Vec3(key);
    // Written as "not inside the range" rather than "below or above it", so a value that is not a
    // number fails too: every comparison with it is false.
    for (int i = 0; i < 3; ++i)
        if (!(c[i] >= 0.0f && c[i] <= max))
            f.Fail(key, "every channel must be 0 to " + fmt::format("{}", max));
    return c;
}

glm::vec4 ReadTint(const DataFields& f, const std::string& key) {
    // A missing tint becomes opaque white. The file gives three channels only, so alpha is 1 in
    // both cases.
    return f.Has(key) ? glm::vec4(ReadColour(f, key, kMaxTint), 1.0f) : glm::vec4(1.0f);
}

// Radii and sizes in y of the round pieces (hills, water, fires) must be above 0.
std::vector<glm::vec3> ReadRoundPieces(const DataFields& f, const std::string& key) {
    std::vector<glm::vec3> pieces = f.Vec3s(key);
    // Only the middle number is a size and has limits; the first and last may be anything,
    // negative included.
    for (const glm::vec3& p : pieces)
        if (!(p.y > 0.0f && p.y <= kMaxDistance))
            f.Fail(key, "the size (the middle number) must be above 0 and at most 1000");
    return pieces;
}

SceneryData ReadScenery(const DataFields& f) {
    f.AllowOnly({"groundSize", "trees", "rocks", "bushes", "hills", "water", "fires", "light",
                 "grassDry", "grassGreen", "treeTint", "rockTint", "bushTint"});
    SceneryData s;
    s.groundSize = f.Float("groundSize", s.groundSize, kMinGround, kMaxGround);
    // Trees, rocks and bushes are taken as they stand, without the size check that the round
    // pieces below go through.
    s.trees = f.Vec3s("trees");
    s.rocks = f.Vec3s("rocks");
    s.bushes = f.Vec3s("bushes");
    s.hills = ReadRoundPieces(f, "hills");
    s.water = ReadRoundPieces(f, "water");
    s.fires = ReadRoundPieces(f, "fires");
    s.light = f.String("light", "");
    // An empty string means that the level names no light, so it must pass before the four known
    // words are compared.
    if (!s.light.empty() && s.light != "dawn" && s.light != "noon" && s.light != "dusk" &&
        s.light != "night")
        f.Fail("light", "expected \"dawn\", \"noon\", \"dusk\" or \"night\", got \"" +
                            engine::QuotedValue(s.light) + "\"");
    // ReadColour has no fallback of its own. The test for the key is what keeps SceneryData's
    // colours when the file leaves them out.
    if (f.Has("grassDry")) s.grassDry = ReadColour(f, "grassDry", 1.0f);
    if (f.Has("grassGreen")) s.grassGreen = ReadColour(f, "grassGreen", 1.0f);
    s.treeTint = ReadTint(f, "treeTint");
    s.rockTint = ReadTint(f, "rockTint");
    s.bushTint = ReadTint(f, "bushTint");
    return s;
}

// The level's changes to animals.json, one entry per kind.
std::vector<KindTuning> ReadTunings(const DataFields& f) {
    std::vector<KindTuning> tunings;
    for (const DataFields& entry : f.Objects("tuning")) {
        KindTuning t = ReadKindTuning(entry);
        CheckKind(entry, t.kind);
        // Compared with the entries already stored, so this must come before the push: afterwards
        // the entry would find itself, and its contents have been moved away.
        for (const KindTuning& before : tunings)
            if (before.kind == t.kind) entry.Fail("kind", "\"" + t.kind + "\" is tuned twice");
        tunings.push_back(std::move(t));
    }
    return tunings;
}

}  // namespace

// Builds the path from the index, unpadded and without a range check: 3 gives "level-3.json" in
// the career folder.
std::filesystem::path CareerLevelFile(int index) {
    return engine::AssetPath("career") / ("level-" + std::to_string(index) + ".json");
}

CareerLevelData LoadCareerLevel(const std::filesystem::path& file) {
    const nlohmann::json json = engine::LoadJsonFile(file);
    const DataFields f(json, file.string());
    // The keys accepted at the top level, including those that ReadScript reads later from the
    // same object.
    f.AllowOnly({"index",
                 "objectives",
                 "spawn",
                 "cameraXAxis",
                 "cameraYAxis",
                 "haveStartCutScene",
                 "haveEndCutScene",
                 "haveTutorial",
                 "ifNeedPlayerOff",
                 "needRequiredEnemies",
                 "howmanyobjectsneed",
                 "tasks",
                 "enemies",
                 "hunters",
                 "tower",
                 "scenery",
                 "checkpoints",
                 "partners",
                 "rival",
                 "startCutScene",
                 "endCutScene",
                 "tutorial",
                 "parTime",
                 "tuning"});
    CareerLevelData level;
    level.file = file;
    // Read from the file itself, not from its name. CheckCareerLevel compares the two; a direct
    // caller of this function gets no such comparison.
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
    level.ifNeedPlayerOff = f.Bool("ifNeedPlayerOff", false);
    level.needRequiredEnemies = f.Bool("needRequiredEnemies", false);
    // -1 stands for a key that was not given, which keeps it apart from a level that asks for 0.
    level.howmanyobjectsneed = f.Int("howmanyobjectsneed", -1, -1, kMaxCount);
    const std::vector<DataFields> tasks = f.Objects("tasks");
    // Counted before any task is read, so an overlong list is reported as such and not by a
    // mistake in one of its entries.
    if (tasks.size() > static_cast<size_t>(kMaxCareerTasks))
        f.Fail("tasks", "the task panel shows at most " + std::to_string(kMaxCareerTasks) +
                            " tasks, got " + std::to_string(tasks.size()));
    for (const DataFields& t : tasks) level.tasks.push_back(ReadTask(t));
    for (const DataFields& e : f.Objects("enemies")) level.enemies.push_back(ReadEnemy(e));
    for (const DataFields& h : f.Objects("hunters")) level.hunters.push_back(ReadHunter(h));
    if (auto tower = f.Object("tower")) {
        level.tower = ReadTower(*tower);
        // Only a warning: the tower is stored all the same and the level stays playable.
        if (level.index != kTowerLevelIndex)
            engine::LogWarn("{}: tower: only career level {} forwards strikes to its tower",
                            file.string(), kTowerLevelIndex);
    }
    if (auto scenery = f.Object("scenery")) level.scenery = ReadScenery(*scenery);
    // Set only when the key is there, so the 0 passed as fallback is never used and a level
    // without a par time keeps the field's default.
    if (f.Has("parTime")) level.parTime = f.Float("parTime", 0.0f, kMinParTime, kMaxParTime);
    level.tuning = ReadTunings(f);
    // Comes last because it links enemies to checkpoints: moved above the enemies, it would find
    // none and leave the checkpoints they open switched on from the start.
    ReadScript(f, level);
    return level;
}

// Tells two failures apart: Missing for an index out of range or a file that does not exist,
// Broken for a file that is there but cannot be used. In both cases problem holds the reason and
// level is empty.
CareerLevelCheck CheckCareerLevel(int index) {
    CareerLevelCheck check;
    if (index < 0 || index >= kCareerLevelCount) {
        check.status = CareerLevelCheck::Status::Missing;
        check.problem = "there is no career level " + std::to_string(index);
        return check;
    }
    const auto file = CareerLevelFile(index);
    std::error_code ec;
    // With the error code argument a failing lookup returns false instead of throwing, so a path
    // that cannot be examined counts as missing.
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
    // Catches a file saved under the wrong number: a copy of level 3 stored as "level-4.json"
    // still says 3 inside. The level has loaded by then, so it is dropped again to keep a Broken
    // result without one.
    if (check.level->index != index) {
        check.status = CareerLevelCheck::Status::Broken;
        check.problem = fmt::format("{}: index: says {} but the file is for level {}",
                                    file.string(), check.level->index, index);
        check.level.reset();
    }
    return check;
}

std::vector<std::optional<CareerLevelData>> LoadAllCareerLevels() {
    // Sized up front so that position i always belongs to level i, with gaps left as empty
    // entries.
    std::vector<std::optional<CareerLevelData>> levels(kCareerLevelCount);
    for (int i = 0; i < kCareerLevelCount; ++i) {
        CareerLevelCheck check = CheckCareerLevel(i);
        // Only broken files are logged. A missing level leaves its entry empty without a message,
        // and neither case stops the remaining levels from loading.
        if (check.status == CareerLevelCheck::Status::Broken)
            engine::LogError("career level {} cannot be played: {}", i, check.problem);
        levels[static_cast<size_t>(i)] = std::move(check.level);
    }
    return levels;
}
