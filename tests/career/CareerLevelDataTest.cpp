// Level files: a good file reads into its record; a broken one names the file and the field.
#include <gtest/gtest.h>

#include <fstream>

#include "career/CareerLevelData.h"
#include "platform/data/DataFile.h"
#include "support/TempDir.h"

namespace {

std::filesystem::path Write(const std::filesystem::path& dir, const std::string& text) {
    auto file = dir / "level-5.json";
    std::ofstream(file) << text;
    return file;
}

}  // namespace

TEST(CareerLevelData, ReadsTasksEnemiesAndDefaults) {
    test::TempDir dir;
    auto file = Write(dir.Path(), R"({
        "index": 5, "objectives": ["Hunt only 3 Ibex"],
        "spawn": {"position": [1, 0, 2], "heading": 90},
        "tasks": [{"enemy": "Ibex", "required": 3}],
        "enemies": [{"kind": "Ibex", "position": [10, 0, 20]}]
    })");
    CareerLevelData level = LoadCareerLevel(file);
    EXPECT_EQ(level.index, 5);
    EXPECT_EQ(level.objectives.at(0), "Hunt only 3 Ibex");
    EXPECT_FLOAT_EQ(level.spawnHeading, 90.0f);
    ASSERT_EQ(level.tasks.size(), 1u);
    EXPECT_EQ(level.tasks[0].icon, "Ibex");
    EXPECT_EQ(level.tasks[0].dead, 0);
    ASSERT_EQ(level.enemies.size(), 1u);
    EXPECT_EQ(level.enemies[0].enemyName, "Ibex");
    EXPECT_TRUE(level.enemies[0].taskObject);
    EXPECT_FALSE(level.haveStartCutScene);
}

TEST(CareerLevelData, ChainsAndDeathsDecideWhichCheckpointsStartOn) {
    test::TempDir dir;
    auto file = Write(dir.Path(), R"({
        "index": 5, "spawn": {"position": [0, 0, 0]},
        "enemies": [{"kind": "Deer", "position": [0, 0, 5], "openOnDeath": "Den", "carry": true}],
        "checkpoints": [
            {"name": "Checkpoint", "position": [0, 0, 10], "next": "Finish"},
            {"name": "Finish", "position": [0, 0, 20]},
            {"name": "Den", "position": [5, 0, 0]},
            {"name": "Meat", "position": [9, 0, 0], "meat": true, "startsOn": false}
        ],
        "rival": {"position": [2, 0, 0], "path": ["Checkpoint", "Finish"]}
    })");
    const CareerLevelData level = LoadCareerLevel(file);
    ASSERT_EQ(level.checkpoints.size(), 4u);
    EXPECT_TRUE(level.checkpoints[0].startsOn);
    EXPECT_FALSE(level.checkpoints[1].startsOn) << "a chain's next link";
    EXPECT_FALSE(level.checkpoints[2].startsOn) << "opened by the deer's death";
    EXPECT_FALSE(level.checkpoints[3].startsOn) << "as the file says";
    EXPECT_EQ(level.checkpoints[1].enemyName, "Finish") << "counted by its name";
    EXPECT_TRUE(level.enemies[0].carry);
    ASSERT_TRUE(level.rival);
    EXPECT_EQ(level.rival->path.size(), 2u);
    EXPECT_FALSE(level.haveStartCutScene);
    EXPECT_EQ(level.howmanyobjectsneed, -1) << "every task object on at the start";
}

TEST(CareerLevelData, BrokenFilesNameTheFieldAndTheProblem) {
    struct Case {
        const char* text;
        const char* message;  // what the error must contain after the file name
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "the file: expected an object"},
        {R"({"spawn": {"position": [0,0,0]}})", "index: missing"},
        {R"({"index": 25, "spawn": {"position": [0,0,0]}})", "index: must be 0 to 19"},
        {R"({"index": 5})", "spawn: missing"},
        {R"({"index": 5, "spawn": {"position": [0,0]}})", "spawn.position: expected three numbers"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tasks": [{"enemy": "Ibex", "required": "three"}]})",
         "tasks[0].required: expected an integer, got \"three\""},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tasks": [{"enemy": "Ibex", "required": -1}]})",
         "tasks[0].required: must be 0 or more"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "haveTutorial": "yes"})",
         "haveTutorial: expected true or false"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "haveTutorial": true})",
         "tutorial: missing: haveTutorial is true"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "haveStartCutScene": true})",
         "startCutScene: missing: haveStartCutScene is true"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "endCutScene": {"shots": []}})",
         "endCutScene.shots: must hold at least one shot"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "startCutScene": {"shots": [{"position": [0,1,0], "lookAt": [0,0,5]}], "actors": [{"position": [0,0,0], "animation": 5}]}})",
         "startCutScene.actors[0].animation: expected 0 to 4"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "checkpoints": [{"name": "A", "position": [0,0,0], "next": "B"}]})",
         "checkpoints[0].next: no checkpoint named \"B\""},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "checkpoints": [{"name": "A", "position": [0,0,0]}, {"name": "A", "position": [1,0,0]}]})",
         "checkpoints[1].name: \"A\" is used twice"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "enemies": [{"kind": "Deer", "position": [0,0,0], "carry": true}]})",
         "enemies[0].carry: needs openOnDeath"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "enemies": [{"kind": "Deer", "position": [0,0,0], "openOnDeath": "Den"}]})",
         "enemies[0].openOnDeath: no checkpoint named \"Den\""},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "rival": {"position": [0,0,0], "path": ["Finish"]}})",
         "rival.path: no checkpoint named \"Finish\""},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "partners": [{"position": [0,0,0], "follow": false}]})",
         "partners[0].goal: missing"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        auto file = Write(dir.Path(), c.text);
        try {
            LoadCareerLevel(file);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::DataError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(file.string() + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}
