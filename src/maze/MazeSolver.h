#pragma once
// Whether a maze can be played through: from the spawn, each stage's ball has a clear straight
// line to push it into its hole, each stage has one door out to the next, and the end point
// is reached once every door is open. Checking also puts the balls, holes and doors in the
// order of their stages.
#include <optional>
#include <string>
#include <vector>

#include "maze/MazeData.h"

// The problem ("data/maze/maze-3.txt:12:7: ...") or nullopt when the maze can be solved.
std::optional<std::string> CheckMazeSolvable(MazeData& maze);

// The cells from one cell to another (both included) with the given doors open; empty when
// there is no way.
std::vector<GridSpot> MazeRoute(const MazeData& maze, const GridSpot& from, const GridSpot& to,
                                int doorsOpen);
