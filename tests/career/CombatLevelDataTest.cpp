// The hunters and tower of a level file, and what every authored level asks of its opponents.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "career/CareerLevelData.h"
#include "platform/data/DataFile.h"
#include "support/TempDir.h"

namespace {

// The record is glued together from text: the fixed part ends in a comma, so fields must hold at
// least one JSON member and no comma at either end. The stream is a temporary that closes at the
// end of its statement, so the file is complete before its path is returned. Each call overwrites
// the same name in dir.
std::filesystem::path Write(const std::filesystem::path& dir, const std::string& fields) {
    auto file = dir / "level-8.json";
    std::ofstream(file) << R"({"index": 8, "spawn": {"position": [0, 0, 0]}, )" << fields << "}";
    return file;
}

}  // namespace

TEST(CombatLevelData, ReadsHuntersAndTheTowerWithTheirDefaults) {
    test::TempDir dir;
    CareerLevelData level = LoadCareerLevel(Write(dir.Path(), R"json(
        "hunters": [{"position": [1, 0, 2], "path": [[1, 0, 2], [5, 0, 2]], "health": 12},
                    {"name": "Hunter (1)", "position": [0, 0, 9], "loop": "once"}],
        "tower": {"position": [0, 0, 8]})json"));
    // Stops the test here on a wrong count, because the lines below index both hunters.
    ASSERT_EQ(level.hunters.size(), 2u);
    EXPECT_EQ(level.hunters[0].name, "Hunter");
    EXPECT_EQ(level.hunters[0].enemyName, "Hunter");
    EXPECT_EQ(level.hunters[0].health, 12);
    EXPECT_EQ(level.hunters[0].path.size(), 2u);
    EXPECT_EQ(level.hunters[0].loop, "pingpong");
    EXPECT_FLOAT_EQ(level.hunters[1].alertRadius, 20.0f);
    EXPECT_FLOAT_EQ(level.hunters[1].attackDistance, 10.0f);
    EXPECT_TRUE(level.hunters[1].path.empty());
    ASSERT_TRUE(level.tower);
    EXPECT_EQ(level.tower->health, 50);
    EXPECT_EQ(level.tower->position, glm::vec3(0, 0, 8));
}

TEST(CombatLevelData, BrokenHuntersAndTowersNameTheField) {
    // Pairs the extra fields of a level with a piece of the error they must cause. The path in it,
    // such as hunters[0].health, shows that the message points at the record and the field.
    const std::pair<const char*, const char*> cases[] = {
        {R"("hunters": [{"path": []}])", "hunters[0].position: missing"},
        {R"("hunters": [{"position": [0,0,0], "health": 0}])",
         "hunters[0].health: must be 1 to 100000, got 0"},
        {R"("hunters": [{"position": [0,0,0], "loop": "twice"}])", "hunters[0].loop: expected"},
        {R"("hunters": [{"position": [0,0,0], "runSpeed": -1}])",
         "hunters[0].runSpeed: must be 0.01 to 50, got -1"},
        {R"("hunters": [{"position": [0,0,0], "bulletDamage": "lots"}])",
         "hunters[0].bulletDamage: expected a number"},
        {R"("tower": {"health": 50})", "tower.position: missing"},
        {R"("tower": {"position": [0,0,0], "size": [4, 0, 4]})",
         "tower.size: every edge must be above 0"},
    };
    test::TempDir dir;
    for (const auto& [fields, message] : cases) {
        try {
            LoadCareerLevel(Write(dir.Path(), fields));
            ADD_FAILURE() << "accepted: " << fields;
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << e.what() << "\n  wanted: " << message;
        }
    }
}

// Every task of an authored level can be met by what the level holds; a tower level is won
// only by breaking its tower (no kill can end it first).
TEST(CombatLevelData, EveryAuthoredLevelCanBeWon) {
    // Counts the levels that exist, so that a loader returning nothing but empty slots cannot pass
    // by skipping the whole loop.
    int authored = 0;
    for (const auto& level : LoadAllCareerLevels()) {
        if (!level) continue;
        ++authored;
        std::map<std::string, int> opponents;
        for (const EnemyPlacement& e : level->enemies)
            if (!e.enemyName.empty()) ++opponents[e.enemyName];
        for (const HunterPlacement& h : level->hunters) ++opponents[h.enemyName];
        if (level->tower) ++opponents["Tower"];
        for (const CheckpointPlacement& c : level->checkpoints) ++opponents[c.enemyName];
        EXPECT_FALSE(level->tasks.empty() && opponents.empty()) << "level " << level->index;
        // The deaths already counted in a task plus the opponents of that name must reach what it
        // requires: required 3 with dead 1 needs two opponents. A name that nobody carries reads
        // as 0 from the map, so a misspelt task fails here.
        for (const TaskData& task : level->tasks)
            EXPECT_GE(opponents[task.enemyName] + task.dead, task.required)
                << "level " << level->index << " task " << task.enemyName;
        if (level->tower) {
            EXPECT_EQ(level->index, kTowerLevelIndex);
            EXPECT_FALSE(level->tasks.empty()) << "the first death would win it";
            for (const TaskData& task : level->tasks) EXPECT_EQ(task.enemyName, "Tower");
        }
    }
    EXPECT_GE(authored, 6);
}
