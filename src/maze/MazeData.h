#pragma once
// One maze level as drawn in data/maze/maze-<index>.txt: a grid of cells and the walls between
// them, with the spawn, the balls, holes and doors of its stages, coins, obstacles, the owner
// and the end point. The loader refuses a file that does not parse or cannot be solved, with a
// message naming the file, the row and the column (docs/maze.md has the format).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameMode.h"

inline constexpr int kMazeLevelCount = game_mode::kMazeLevelCount;

// A place in the grid: its row and column (0-based; the file's line and column are shown
// 1-based in messages).
struct GridSpot {
    int row = 0;
    int col = 0;
    bool operator==(const GridSpot&) const = default;
};

struct MazeDoor {
    GridSpot spot;
    bool acrossX = false;  // the door spans along x (it stands between a north and a south cell)
};

// A straight wall from one grid slot to another (inclusive), in one row or one column.
struct MazeWallRun {
    GridSpot from;
    GridSpot to;
};

struct MazeData {
    int index = 0;
    std::string file;
    float cellSize = 3.5f;       // metres of floor per cell
    float wallThickness = 0.5f;  // metres of a wall between cells
    float obstacleSpeed = 40.0f;
    std::vector<std::string> grid;  // (2N+1) rows of (2N+1) characters
    int firstGridLine = 1;          // the file line of the grid's first row

    GridSpot spawn;
    GridSpot endPoint;
    std::optional<GridSpot> owner;
    // In stage order: stage k's ball goes into hole k and opens door k.
    std::vector<GridSpot> balls;
    std::vector<GridSpot> holes;
    std::vector<MazeDoor> doors;
    std::vector<GridSpot> coins;
    std::vector<GridSpot> obstacles;
    std::vector<MazeWallRun> walls;

    int cells() const { return static_cast<int>(grid.size()) / 2; }
    // The centre of a grid slot on the floor (the maze is centred on the origin; row 0 lies
    // at +z, the far side seen from the spawn).
    glm::vec3 Center(const GridSpot& spot) const;
    // The width of a grid slot along x (its column) or z (its row).
    float SlotWidth(int slot) const { return slot % 2 == 0 ? wallThickness : cellSize; }
    float Extent() const;  // the maze's full width, walls included
    // "data/maze/maze-3.txt:12:7" for a spot of the grid.
    std::string Where(const GridSpot& spot) const;
};

// Parses and checks a maze file; nullopt with the message in error when it is refused.
std::optional<MazeData> ParseMaze(const std::string& text, const std::string& file, int index,
                                  std::string& error);
std::optional<MazeData> LoadMazeFile(const std::filesystem::path& file, int index,
                                     std::string& error);
// data/maze/maze-<index>.txt; a refused file is one error line and nullopt.
std::optional<MazeData> LoadMazeLevel(int index);
std::filesystem::path MazeLevelFile(int index);
