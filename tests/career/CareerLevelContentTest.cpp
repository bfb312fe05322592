// The shipped career levels as a player meets them: every target can be walked to from the
// spawn, every chase can be won, every animal the intro line names is there, and every level
// has a par time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "career/CareerLevelData.h"
#include "platform/nav/Navigation.h"
#include "scenes/AnimalFactory.h"
#include "scenes/career/GroundProps.h"
#include "support/WorldHarness.h"
#include "ui/TypingText.h"

namespace {

// How far from its ground a prey may flee faster than the lion sprints: within it a hill,
// rock or waterhole corners it.
constexpr float kClosedWithin = 60.0f;
constexpr float kReach = 2.5f;  // a path that ends this close reaches an animal

// Levels that do not load are left out, so the tests below speak only for those that do; a broken
// file is caught by EveryShippedLevelLoads in CareerLevelDataTest.cpp.
std::vector<CareerLevelData> ShippedLevels() {
    std::vector<CareerLevelData> levels;
    for (int i = 0; i < kCareerLevelCount; ++i) {
        CareerLevelCheck check = CheckCareerLevel(i);
        if (check.loads()) levels.push_back(std::move(*check.level));
    }
    return levels;
}

struct Target {
    std::string name;
    glm::vec3 at;
    float reach;  // how close the walk must end
};

// Lists the places the player may have to walk to. An enemy counts if it is a task object or has
// an enemy name, a hunter only if he is a task object, and a checkpoint is reached at its own
// radius instead of kReach.
std::vector<Target> TargetsOf(const CareerLevelData& level) {
    std::vector<Target> targets;
    for (const EnemyPlacement& e : level.enemies)
        if (e.taskObject || !e.enemyName.empty()) targets.push_back({e.name, e.position, kReach});
    for (const CheckpointPlacement& c : level.checkpoints)
        targets.push_back({c.name, c.position, c.radius});
    for (const HunterPlacement& h : level.hunters)
        if (h.taskObject) targets.push_back({h.name, h.position, kReach});
    // The tower is an obstacle in the nav geometry, so a path can only end beside it. Its reach is
    // therefore half its longer side plus kReach: a 6 by 4 base gives 3 + 2.5 = 5.5.
    if (level.tower)
        targets.push_back({"Tower", level.tower->position,
                           std::max(level.tower->size.x, level.tower->size.z) * 0.5f + kReach});
    return targets;
}

engine::NavGeometry LevelGeometry(const CareerLevelData& level) {
    engine::NavGeometry nav = GroundNavGeometry(level.scenery);
    // The position is the middle of the base, but the obstacle is given by its centre and half
    // sizes. A tower 10 high is raised by 5 and reaches 5 up and down, so it stands on the ground.
    if (level.tower)
        nav.AddObstacle(level.tower->position + glm::vec3(0.0f, level.tower->size.y * 0.5f, 0.0f),
                        level.tower->size * 0.5f, level.tower->heading);
    return nav;
}

// Height is ignored, so a target on a slope or a path point slightly above the ground does not
// count as farther away.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// A hill, rock or waterhole within kClosedWithin of the point.
bool ClosedNear(const SceneryData& s, const glm::vec3& at) {
    // The middle number of a piece is its size, not a height, so subtracting it measures to the
    // edge: a hill 70 away with size 12 is 58 away and counts as near.
    auto near = [&](const std::vector<glm::vec3>& pieces) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const glm::vec3& p) {
            return FlatDistance(p, at) - p.y <= kClosedWithin;
        });
    };
    return near(s.hills) || near(s.rocks) || near(s.water);
}

// True when one of the level's tasks counts this name, which makes the animal required prey.
bool Counted(const CareerLevelData& level, const std::string& enemyName) {
    return std::any_of(level.tasks.begin(), level.tasks.end(),
                       [&](const TaskData& t) { return t.enemyName == enemyName; });
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, and a plain char can be negative, hence the cast
    // to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Finds the word standing alone or with a plural "s". Each occurrence is tried in turn, because a
// first match inside a longer word, like "son" in "reason", must not hide a proper one later in
// the line.
bool HasWord(const std::string& line, const std::string& word) {
    for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(line[at - 1]));
        const size_t end = at + word.size();
        // "deer" and "deers", "rabbit" and "rabbits"
        const bool endsWord =
            end >= line.size() || !std::isalpha(static_cast<unsigned char>(line[end])) ||
            (line[end] == 's' &&
             (end + 1 >= line.size() || !std::isalpha(static_cast<unsigned char>(line[end + 1]))));
        if (startsWord && endsWord) return true;
    }
    return false;
}

// The kinds an intro line names, by the words the lines use for them.
std::set<std::string> KindsNamed(const std::string& introLine) {
    // Several words may lead to one kind, and an entry may contain a space, since whole stretches
    // of text are compared. Entries must be lower case because the line is lowered first. "lion"
    // alone is not listed, so it names nothing.
    static const std::pair<const char*, const char*> kWords[] = {
        {"ibex", "Ibex"},           {"deer", "Deer"},         {"zebra", "Zebra"},
        {"rabbit", "Rabbit"},       {"elephant", "Elephant"}, {"rhino", "Rhino"},
        {"crocodile", "Crocodile"}, {"lioness", "Lioness"},   {"mate", "Lioness"},
        {"mom", "Lioness"},         {"baby lion", "Cub"},     {"son", "Cub"},
        {"opponent", "Lion"},       {"hunter", "Hunter"},
    };
    const std::string line = Lower(introLine);
    std::set<std::string> kinds;
    for (const auto& [word, kind] : kWords)
        if (HasWord(line, word)) kinds.insert(kind);
    return kinds;
}

// Every kind that is a task, or stands in the level or its cutscenes.
std::set<std::string> KindsPresent(const CareerLevelData& level) {
    // Task names go in unchanged and need not be animal kinds. An extra name does no harm, because
    // the set is only asked about kinds that an intro line mentions.
    std::set<std::string> kinds;
    for (const TaskData& t : level.tasks) kinds.insert(t.enemyName);
    for (const EnemyPlacement& e : level.enemies) kinds.insert(e.kind);
    for (const PartnerPlacement& p : level.partners) kinds.insert(p.kind);
    if (level.rival) kinds.insert(level.rival->kind);
    // Hunters have no kind to read here, so the name used in the word table is put in by hand.
    if (!level.hunters.empty()) kinds.insert("Hunter");
    // Either cutscene may be absent, so *cut is tested before its actors are read.
    for (const auto* cut : {&level.startCutScene, &level.endCutScene})
        if (*cut)
            for (const ActorPlacement& a : (*cut)->actors) kinds.insert(a.kind);
    return kinds;
}

}  // namespace

TEST(CareerLevelContent, TheIntroLineWordsNameTheirKinds) {
    EXPECT_EQ(KindsNamed("Hunt an Ibex, Deer and a rabbit to show your son how it's done."),
              (std::set<std::string>{"Ibex", "Deer", "Rabbit", "Cub"}));
    EXPECT_EQ(KindsNamed("prove it by hunting deers."), std::set<std::string>{"Deer"});
    // "reason" holds "son" and "Hunting" is no "hunter": they name nothing
    EXPECT_TRUE(KindsNamed("Hunting some animals for your family, for a reason.").empty());
}

// Both ends of each path are measured, since having a path is not enough: it may start away from
// the spawn or stop short of the target.
TEST(CareerLevelContent, EveryTargetIsReachableFromTheSpawn) {
    testing_support::WorldHarness harness(testing_support::EngineOnly());
    engine::Navigation& nav = engine::Navigation::Get();
    for (const CareerLevelData& level : ShippedLevels()) {
        SCOPED_TRACE(level.file.string());
        // Navigation is shared, so each level's geometry must be in place before any path is asked
        // for; otherwise the paths would belong to the level before.
        ASSERT_TRUE(nav.UseLevel(level.file.string(), LevelGeometry(level)));
        for (const Target& t : TargetsOf(level)) {
            const std::vector<glm::vec3> path = nav.CalculatePath(level.spawnPosition, t.at);
            ASSERT_FALSE(path.empty()) << t.name << ": no path from the spawn";
            EXPECT_LE(FlatDistance(path.front(), level.spawnPosition), 1.0f)
                << "the spawn is off the navmesh";
            EXPECT_LE(FlatDistance(path.back(), t.at), t.reach) << t.name << " cannot be reached";
        }
    }
}

// Looks only at prey that a task counts. Animals that fight back, or run no faster than the lion,
// can be caught anywhere; the others need something near their starting point to corner them.
TEST(CareerLevelContent, NoRequiredPreyOutrunsTheLionOnAnOpenGround) {
    const float sprint = TuningFor("Lion").runSpeed;
    for (const CareerLevelData& level : ShippedLevels())
        for (const EnemyPlacement& e : level.enemies) {
            if (!Counted(level, e.enemyName)) continue;
            // The level's own tuning is laid over the animal's usual one, so a level that speeds
            // up its prey is judged by the faster speed. The lion's sprint above is its usual one.
            const engine::AnimalTuning t = LevelTuning(level.tuning, e.kind, TuningFor(e.kind));
            if (t.fightsBack || t.runSpeed <= sprint) continue;
            EXPECT_TRUE(ClosedNear(level.scenery, e.position))
                << level.file.string() << ": " << e.name << " flees at " << t.runSpeed
                << " m/s, faster than the lion's " << sprint
                << ", with no hill, rock or water within " << kClosedWithin << " m";
        }
}

// Checks one direction only: a level may hold animals that its line never mentions.
TEST(CareerLevelContent, EveryAnimalTheIntroLineNamesIsInTheLevel) {
    for (const CareerLevelData& level : ShippedLevels()) {
        const char* line = CareerIntroLine(level.index);
        ASSERT_NE(line, nullptr);
        const std::set<std::string> present = KindsPresent(level);
        for (const std::string& kind : KindsNamed(line))
            EXPECT_TRUE(present.count(kind))
                << level.file.string() << ": the intro line \"" << line << "\" names a " << kind
                << ", which is neither a task nor an actor of the level";
    }
}

TEST(CareerLevelContent, EveryLevelHasAParTime) {
    // The loader refuses par times outside 10 to 3600, so a value that is not above 0 means the
    // file left the field out.
    for (const CareerLevelData& level : ShippedLevels())
        EXPECT_GT(level.parTime, 0.0f) << level.file.string() << ": no parTime";
}
