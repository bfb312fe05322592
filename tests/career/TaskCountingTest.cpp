// The counting rule: which deaths count for which tasks, and when the level is won.
#include <gtest/gtest.h>

#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "platform/scene/World.h"
#include "support/WorldHarness.h"

using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// One task as a test row; dead is the count the task already holds before the first reported
// death.
struct TaskSpec {
    const char* enemy;
    int required;
    int dead;
};

// Wires a manager to a level by hand, with no scene. The harness must stay the first member:
// members are initialised in order of declaration, and the other two are created in its world.
struct Fixture {
    WorldHarness h{testing_support::EngineOnly()};
    GameManager* gm = h.world().CreateObject("GameManager")->AddComponent<GameManager>();
    LevelManager_CareerMode* level =
        h.world().CreateObject("Level")->AddComponent<LevelManager_CareerMode>();

    explicit Fixture(const std::vector<TaskSpec>& tasks) {
        for (const TaskSpec& t : tasks)
            level->taskdetail.push_back(TaskDetail{0, false, t.enemy, t.required, t.dead, ""});
        gm->lvlManger = level;
        gm->levelIndex = 3;
    }
    EnemyDetails* Enemy(const std::string& name) {
        auto* e = h.world().CreateObject(name)->AddComponent<EnemyDetails>();
        e->EnemyName = name;
        // Must be true before the death is reported, because a record that is no longer alive
        // counts as reported already.
        e->IsEnemyAlive = true;
        return e;
    }
    std::vector<int> Counts() const {
        std::vector<int> out;
        for (const auto& t : level->taskdetail) out.push_back(t.TotalEnemyDead);
        return out;
    }
};

}  // namespace

TEST(TaskCounting, DeathsCountAgainstTheTasksTheyName) {
    struct Case {
        const char* what;
        std::vector<TaskSpec> tasks;
        std::vector<const char*> deaths;
        std::vector<int> counts;
        bool won;
    };
    // A death raises every task that names its kind and is still below its requirement. One Deer
    // thus moves two Deer tasks to 1 each, while 5 dead of 2 required stays 5. The win is judged
    // after the death is counted and needs all tasks done, which an empty list meets at once.
    const Case cases[] = {
        {"a matching death", {{"Ibex", 3, 0}}, {"Ibex"}, {1}, false},
        {"three of three wins", {{"Ibex", 3, 0}}, {"Ibex", "Ibex", "Ibex"}, {3}, true},
        {"a death of another kind", {{"Ibex", 1, 0}}, {"Deer"}, {0}, false},
        {"two tasks of one kind", {{"Deer", 2, 0}, {"Deer", 3, 0}}, {"Deer"}, {1, 1}, false},
        {"0 required is done from the start",
         {{"Zebra", 0, 0}, {"Deer", 1, 0}},
         {"Zebra"},
         {0, 0},
         false},
        {"0 required and the other done",
         {{"Zebra", 0, 0}, {"Deer", 1, 0}},
         {"Deer"},
         {0, 1},
         true},
        {"a configured count already reached",
         {{"Ibex", 2, 2}, {"Deer", 1, 0}},
         {"Deer"},
         {2, 1},
         true},
        {"a configured count above its requirement", {{"Ibex", 2, 5}}, {"Ibex"}, {5}, true},
        {"no tasks at all: the first death wins", {}, {"Rabbit"}, {}, true},
    };
    for (const Case& c : cases) {
        Fixture f(c.tasks);
        for (const char* death : c.deaths) f.gm->EnemyOnDeath(f.Enemy(death));
        EXPECT_EQ(f.Counts(), c.counts) << c.what;
        EXPECT_EQ(f.level->AllTaskIsCompleted, c.won) << c.what;
        // The manager has to call the play decided exactly when the level is won.
        EXPECT_EQ(f.gm->PlayDecided(), c.won) << c.what;
    }
}

TEST(TaskCounting, AFourthIbexLeavesThreeAndTicksStay) {
    Fixture f({{"Ibex", 3, 0}});
    // The third death completes the task at 3 of 3; the fourth must neither raise the count nor
    // undo the tick.
    for (int i = 0; i < 4; ++i) f.gm->EnemyOnDeath(f.Enemy("Ibex"));
    EXPECT_EQ(f.Counts(), (std::vector<int>{3}));
    EXPECT_TRUE(f.level->taskdetail[0].IsTaskCompleted);
}

// A null record is accepted and ignored. The first report of the ibex clears IsEnemyAlive, and
// that is what makes the second report of the same record count nothing.
TEST(TaskCounting, DeathsWithoutARecordOrReportedTwiceCountNothing) {
    Fixture f({{"Ibex", 3, 0}});
    f.gm->EnemyOnDeath(nullptr);
    EnemyDetails* ibex = f.Enemy("Ibex");
    f.gm->EnemyOnDeath(ibex);
    f.gm->EnemyOnDeath(ibex);
    EXPECT_EQ(f.Counts(), (std::vector<int>{1}));
    EXPECT_FALSE(ibex->IsEnemyAlive);
}
