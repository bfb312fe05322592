// Level files: a good file reads into its record; a broken one names the file and the field.
#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

#include "career/CareerLevelData.h"
#include "platform/data/Assets.h"
#include "platform/data/DataFile.h"
#include "platform/data/FileRead.h"
#include "support/TempDir.h"

namespace {

// The name is the same each time, so a second call in the same directory replaces the first file.
// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned.
std::filesystem::path Write(const std::filesystem::path& dir, const std::string& text) {
    auto file = dir / "level-5.json";
    std::ofstream(file) << text;
    return file;
}

}  // namespace

// The file leaves out whatever has a default, so most checks below are about values the reader
// fills in itself.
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
    // With no icon given, the task takes its enemy's name.
    EXPECT_EQ(level.tasks[0].icon, "Ibex");
    EXPECT_EQ(level.tasks[0].dead, 0);
    ASSERT_EQ(level.enemies.size(), 1u);
    // With no name given, the enemy is counted under its kind, which is how it matches the "Ibex"
    // task. It is also a task object unless the file says otherwise.
    EXPECT_EQ(level.enemies[0].enemyName, "Ibex");
    EXPECT_TRUE(level.enemies[0].taskObject);
    EXPECT_FALSE(level.haveStartCutScene);
}

// A checkpoint starts on unless something else opens it or the file turns it off. Of the four
// here, only "Checkpoint" has no opener: "Finish" is the next link after it, "Den" waits for the
// deer's death, and "Meat" says startsOn false.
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
    // Both entries are names of checkpoints in this file; a path naming an unknown checkpoint is
    // refused, as the table in the next test shows.
    EXPECT_EQ(level.rival->path.size(), 2u);
    EXPECT_FALSE(level.haveStartCutScene);
    EXPECT_EQ(level.howmanyobjectsneed, -1) << "every task object on at the start";
}

TEST(CareerLevelData, BrokenFilesNameTheFieldAndTheProblem) {
    struct Case {
        const char* text;
        // Matched as a part of the error, so a row may give just the start of a message.
        const char* message;  // what the error must contain after the file name
    };
    // Rows about later fields carry a good index and spawn, so that the field under test is the
    // only thing wrong. List positions count from 0: "tasks[0].requred" is in the first task. In
    // the row with two deer the error points to enemies[0], the one with openOnDeath, because both
    // take the name "Deer" from their kind and that name no longer tells which death opens the
    // den.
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
         "tasks[0].required: must be 0 to 1000, got -1"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "haveTutorial": "yes"})",
         "haveTutorial: expected true or false"},
        // Numbers beyond a double, or beyond what the level can use.
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "cameraYAxis": 1e400})",
         "cameraYAxis: not valid JSON"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "cameraYAxis": 120})",
         "cameraYAxis: must be -89 to 89"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "scenery": {"groundSize": 1e30}})",
         "scenery.groundSize: must be 20 to 2000"},
        {R"({"index": 5, "spawn": {"position": [1e30,0,0]}})", "spawn.position: expected three"},
        // A misspelt key, a task the panel cannot show, an animal nobody tunes.
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "taks": []})", "taks: not a known field"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tasks": [{"enemy": "Ibex", "required": 1, "requred": 2}]})",
         "tasks[0].requred: not a known field"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tasks": [{"enemy": "A", "required": 1},
            {"enemy": "B", "required": 1}, {"enemy": "C", "required": 1},
            {"enemy": "D", "required": 1}, {"enemy": "E", "required": 1}]})",
         "tasks: the task panel shows at most 4 tasks, got 5"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "enemies": [{"kind": "Unicorn", "position": [0,0,0]}]})",
         "enemies[0].kind: \"Unicorn\" is not an animal kind"},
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
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "partners": [{"position": [0,0,0], "watch": true, "follow": true}]})",
         "partners[0].watch: a partner that watches stays where she is"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "checkpoints": [{"name": "A", "position": [0,0,0], "next": "A"}]})",
         "checkpoints[0].next: \"A\" cannot open itself"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "checkpoints": [{"name": "Den", "position": [0,0,0]}],
            "enemies": [{"kind": "Deer", "position": [0,0,0], "openOnDeath": "Den"}, {"kind": "Deer", "position": [1,0,0]}]})",
         "enemies[0].name: \"Deer\" is used twice"},
        // A level's own tuning, par time and looks stay within their bounds.
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tuning": [{"kind": "Deer", "runSpeed": 40}]})",
         "tuning[0].runSpeed: must be 0.5 to 15"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tuning": [{"kind": "Deer"}, {"kind": "Deer"}]})",
         "tuning[1].kind: \"Deer\" is tuned twice"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tuning": [{"kind": "Unicorn"}]})",
         "tuning[0].kind: \"Unicorn\" is not an animal kind"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "tuning": [{"kind": "Deer", "speed": 4}]})",
         "tuning[0].speed: not a known field"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "parTime": 0})",
         "parTime: must be 10 to 3600"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "scenery": {"light": "midnight"}})",
         "scenery.light: expected \"dawn\", \"noon\", \"dusk\" or \"night\""},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "scenery": {"grassDry": [0.5, 1.5, 0.5]}})",
         "scenery.grassDry: every channel must be 0 to 1"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "scenery": {"hills": [[0, 0, 0]]}})",
         "scenery.hills: the size (the middle number) must be above 0"},
    };
    test::TempDir dir;
    // A failed row is reported and the loop goes on, so one run shows every message that has
    // changed.
    for (const Case& c : cases) {
        auto file = Write(dir.Path(), c.text);
        try {
            LoadCareerLevel(file);
            // Reached only if the load did not throw, which means that a broken file was taken as
            // good.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::DataError& e) {
            const std::string what = e.what();
            // rfind with position 0 can match only at the very start, so this asks whether the
            // message begins with the file's path, a colon and a space.
            EXPECT_EQ(what.rfind(file.string() + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // The path's length is added because it depends on where the temporary directory is;
            // the message itself gets 300 characters.
            EXPECT_LT(what.size(), file.string().size() + 300) << "quotes are kept short";
        }
    }
}

// Hostile files: nesting that would overflow the stack, values too long to quote, files that
// are no files or are too large. Each is one short load error, never a crash or a hang.
TEST(CareerLevelData, HostileFilesAreShortLoadErrors) {
    test::TempDir dir;
    // The brackets balance, so the text is proper JSON and its depth is the only reason to refuse
    // it. A reader that calls itself for each level would go a million calls deep.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    const std::string longText = std::string(5000, 'x');
    // The second row has 65 brackets, one more than the 64 allowed, and so tests the exact edge.
    // In the third, the wrong value is 5000 characters long and must not be quoted in full.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "objectives": )" + deep + "}",
         "nested deeper than 64 levels"},
        {std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels"},
        {R"({"index": 5, "spawn": {"position": [0,0,0]}, "haveTutorial": ")" + longText + "\"}",
         "haveTutorial: expected true or false"},
    };
    for (const auto& [text, message] : cases) {
        auto file = Write(dir.Path(), text);
        try {
            LoadCareerLevel(file);
            // Only the first 80 characters are shown, since the first text is about two million
            // characters long.
            ADD_FAILURE() << "accepted: " << text.substr(0, 80);
        } catch (const engine::DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(message), std::string::npos) << what.substr(0, 200);
            // Well below the 5000 characters of the long value, so an error that quoted it whole
            // would fail here.
            EXPECT_LT(what.size(), file.string().size() + 200) << "quotes are kept short";
        }
    }
    // Opening a named pipe to read normally waits until somebody writes to it, and nobody does
    // here. The loader has to notice the kind of file before that, or this test would hang instead
    // of failing.
    const std::filesystem::path fifo = dir / "level-fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path big = dir / "level-big.json";
    // The comma expression creates the file and then yields its path, because resize_file needs a
    // file that exists. Growing it to one byte over the limit tests the edge without writing the
    // contents out.
    std::filesystem::resize_file((std::ofstream(big), big), engine::kMaxJsonFileBytes + 1);
    // A pipe, a file over the limit and a path where nothing exists: each must end in the same
    // DataError type, so a caller has one thing to catch.
    for (const auto& [file, message] :
         {std::pair{fifo, "not a regular file"}, std::pair{big, "larger than the limit"},
          std::pair{dir / "level-none.json", "cannot be read"}}) {
        try {
            LoadCareerLevel(file);
            ADD_FAILURE() << "accepted: " << file;
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// One broken level file makes that level unplayable, with the reason for its button; the
// others still load.
TEST(CareerLevelData, CheckCareerLevelSaysWhetherALevelLoadsAndWhy) {
    test::TempDir dir;
    // A copy, not a reference, so it still holds the old directory after SetAssetsDir and can be
    // used to put it back.
    const std::filesystem::path shipped = engine::AssetsDir();
    // The whole assets directory is replaced for this test, so the animal data must be there
    // beside the level files.
    std::filesystem::copy_file(shipped / "animals.json", dir / "animals.json");
    std::filesystem::create_directory(dir / "career");
    std::ofstream(dir / "career" / "level-0.json")
        << R"({"index": 0, "spawn": {"position": [0,0,0]}, "tasks": [{"enemy": "Deer", "required": 1}]})";
    std::ofstream(dir / "career" / "level-1.json")
        << R"({"index": 1, "spawn": {"position": [0,0,0]}, "cameraYAxis": 1e400})";
    // The directory is a setting for the whole program. All loading that needs it is done before
    // it is put back, with the results kept in locals, and the checks come last, so a failed
    // ASSERT cannot leave later tests reading from the temporary directory.
    engine::SetAssetsDir(dir.Path());
    const CareerLevelCheck good = CheckCareerLevel(0);
    const CareerLevelCheck broken = CheckCareerLevel(1);
    const CareerLevelCheck missing = CheckCareerLevel(2);
    // Loads the same directory again in one go, to show that the broken level 1 does not stop
    // level 0 from loading.
    const auto all = LoadAllCareerLevels();
    engine::SetAssetsDir(shipped);

    EXPECT_TRUE(good.loads());
    EXPECT_TRUE(good.problem.empty());
    ASSERT_TRUE(good.level);
    EXPECT_EQ(broken.status, CareerLevelCheck::Status::Broken);
    // The reason names the file and the field, so it makes sense on its own where only this text
    // is shown.
    EXPECT_NE(broken.problem.find("level-1.json: cameraYAxis: not valid JSON"), std::string::npos)
        << broken.problem;
    EXPECT_FALSE(broken.level);
    // No file was written for level 2, and that is reported as Missing, not Broken, so a level
    // that is not there yet can be told from one with a mistake in it.
    EXPECT_EQ(missing.status, CareerLevelCheck::Status::Missing);
    // Level numbers run from 0 to 19, so 20 is just past the end and gets the same answer as a
    // file that is not there.
    EXPECT_EQ(CheckCareerLevel(20).status, CareerLevelCheck::Status::Missing);
    // The result is indexed by level number, and a level that failed to load leaves an empty place
    // instead of shifting the ones after it.
    EXPECT_TRUE(all[0].has_value());
    EXPECT_FALSE(all[1].has_value());
}

// A level's tuning changes only the values it names, and only for its kind.
TEST(CareerLevelData, LevelTuningOverridesOnlyWhatItNames) {
    test::TempDir dir;
    const CareerLevelData level = LoadCareerLevel(Write(dir.Path(), R"({"index": 5,
        "spawn": {"position": [0,0,0]}, "parTime": 60,
        "tuning": [{"kind": "Deer", "noticeRadius": 14, "runSpeed": 8}]})"));
    EXPECT_EQ(level.parTime, 60.0f);
    // Stands in for the usual tuning of an animal. The deer takes 14 and 8 from the file but keeps
    // the walk speed of 1.8 set here, and the zebra, which the file does not tune, keeps the run
    // speed of 7.
    engine::AnimalTuning base;
    base.walkSpeed = 1.8f;
    base.runSpeed = 7.0f;
    const engine::AnimalTuning deer = LevelTuning(level.tuning, "Deer", base);
    EXPECT_EQ(deer.noticeRadius, 14.0f);
    EXPECT_EQ(deer.runSpeed, 8.0f);
    EXPECT_EQ(deer.walkSpeed, 1.8f);
    EXPECT_EQ(LevelTuning(level.tuning, "Zebra", base).runSpeed, 7.0f);
}

// Every shipped level file loads under the checks above.
TEST(CareerLevelData, EveryShippedLevelLoads) {
    // Counts the levels that load. A Missing level is allowed and adds 0; only a Broken one fails
    // inside the loop, with its own reason as the message.
    int shipped = 0;
    for (int i = 0; i < kCareerLevelCount; ++i) {
        const CareerLevelCheck check = CheckCareerLevel(i);
        EXPECT_NE(check.status, CareerLevelCheck::Status::Broken) << check.problem;
        shipped += check.loads();
    }
    // Without this minimum, a wrong assets directory would pass: every level would be Missing and
    // none Broken.
    EXPECT_GE(shipped, 6);
}
