// The maze files: every maze of the game can be played through, and a broken or unsolvable
// file is refused with its file, row and column.
#include <gtest/gtest.h>

#include "maze/MazeData.h"
#include "maze/MazeSolver.h"

namespace {

// A 3x3 maze: spawn bottom left, ball pushed up into its hole, the door to the end point.
const char* kSmall =
    "cell 3\n"
    "#######\n"  // line 2
    "#HD..E#\n"
    "#.###.#\n"
    "#B#..O#\n"
    "#.#.###\n"
    "#S#...#\n"
    "#######\n";

std::string Refusal(const std::string& text) {
    std::string error;
    auto maze = ParseMaze(text, "m.txt", 0, error);
    return maze ? "" : error;
}

std::string Replace(std::string text, int line, int col, char c) {
    size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    text[at + static_cast<size_t>(col) - 1] = c;
    return text;
}

}  // namespace

TEST(MazeData, EveryMazeOfTheGameIsSolvableAndGrows) {
    int lastCells = 0;
    for (int index = 0; index < kMazeLevelCount; ++index) {
        SCOPED_TRACE(index);
        std::string error;
        auto maze = LoadMazeFile(MazeLevelFile(index), index, error);
        ASSERT_TRUE(maze) << error;
        EXPECT_GE(maze->cells(), lastCells);
        lastCells = maze->cells();
        EXPECT_EQ(maze->balls.size(), maze->doors.size());
        EXPECT_GE(maze->coins.size(), 5u);
        EXPECT_TRUE(maze->owner);
        EXPECT_EQ(maze->obstacles.empty(), index < 4);
        // The stages in order: each door opens the way on to the next ball (or the end).
        for (size_t door = 0; door <= maze->doors.size(); ++door) {
            const GridSpot goal = door < maze->balls.size() ? maze->balls[door] : maze->endPoint;
            EXPECT_FALSE(MazeRoute(*maze, maze->spawn, goal, static_cast<int>(door)).empty());
            if (door > 0) {
                EXPECT_TRUE(
                    MazeRoute(*maze, maze->spawn, goal, static_cast<int>(door) - 1).empty());
            }
        }
    }
    std::string error;
    EXPECT_EQ(LoadMazeFile(MazeLevelFile(0), 0, error)->cells(), 9);
    EXPECT_EQ(LoadMazeFile(MazeLevelFile(9), 9, error)->cells(), 21);
    EXPECT_EQ(LoadMazeFile(MazeLevelFile(9), 9, error)->doors.size(), 4u);
}

TEST(MazeData, ASmallMazeGivesItsPiecesAndPlaces) {
    std::string error;
    auto maze = ParseMaze(kSmall, "m.txt", 0, error);
    ASSERT_TRUE(maze) << error;
    EXPECT_EQ(maze->cells(), 3);
    EXPECT_EQ(maze->spawn, (GridSpot{5, 1}));
    EXPECT_EQ(maze->doors[0].spot, (GridSpot{1, 2}));
    EXPECT_FALSE(maze->doors[0].acrossX);
    EXPECT_FLOAT_EQ(maze->Extent(), 4 * 0.5f + 3 * 3.0f);
    // Row 0 lies far (+z), column 0 left (-x); the centre cell is the origin.
    EXPECT_FLOAT_EQ(maze->Center({3, 3}).x, 0.0f);
    EXPECT_FLOAT_EQ(maze->Center({3, 3}).z, 0.0f);
    EXPECT_LT(maze->Center({1, 1}).x, 0.0f);
    EXPECT_GT(maze->Center({1, 1}).z, 0.0f);
}

TEST(MazeData, BrokenOrUnsolvableFilesAreRefusedWithTheirPlace) {
    const std::string small = kSmall;
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {Replace(small, 4, 2, 'Q'), "m.txt:4:2: 'Q' cannot stand between cells"},
        {Replace(small, 5, 4, 'D'), "m.txt:5:4: 'D' is not a cell"},
        {Replace(small, 2, 4, '.'), "m.txt:2:4: the maze's border must be wall"},
        {Replace(small, 4, 3, '.'), "m.txt:4:3: a corner between cells must be wall"},
        {"cell 3\n#####\n#S.E#\n####\n", "m.txt:2:1: the grid has 3 rows"},
        {"cell 3\n#######\n#S....#\n#.###.#\n#.....#\n#.###.#\n#E...#\n#######\n",
         "m.txt:7:7: row is 6 characters wide"},
        {"cell three\n", "m.txt:1:1: \"cell\" needs a positive number"},
        {"tiles 3\n", "m.txt:1:1: unknown setting \"tiles\""},
        {Replace(small, 7, 4, 'S'), "m.txt:2:1: the maze needs one spawn S"},
        // Ball and hole swapped: nowhere to stand behind the ball.
        {Replace(Replace(small, 3, 2, 'B'), 5, 2, 'H'),
         "m.txt:3:2: the ball has no straight, clear line"},
        {Replace(small, 3, 2, '.'),
         "m.txt:7:2: stage 1 needs one ball and one hole; it has 1 and 0"},
        {Replace(small, 3, 3, '#'), "m.txt:3:6: the end point cannot be reached"},
        {Replace(small, 3, 3, '.'), "m.txt:5:2: this ball belongs to no stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_NE(Refusal(c.text).find(c.expected), std::string::npos) << Refusal(c.text);
    }
    std::string error;
    EXPECT_FALSE(LoadMazeFile("/nonexistent/maze-1.txt", 1, error));
    EXPECT_EQ(error, "/nonexistent/maze-1.txt: cannot be read");
}
