/*
 * Plays a maze through on its character grid and finds routes across it. Cells lie two characters
 * apart, and the character between two neighbours decides whether one can pass. CheckMazeSolvable
 * floods outwards from the spawn, wants one ball, one hole and one door out in the area reached,
 * then opens that door and floods again until no door leads further. MazeRoute runs the same
 * search and follows its links back.
 */
#include "maze/MazeSolver.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace {

struct Spot {
    int row, col;
    bool operator<(const Spot& o) const { return row != o.row ? row < o.row : col < o.col; }
};

const Spot kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

char At(const MazeData& maze, int row, int col) {
    return maze.grid[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

bool IsOpenDoor(const std::set<Spot>& open, int row, int col) {
    return open.count({row, col}) > 0;
}

// Cells reachable from start through open passages and the open doors, never entering the
// cells of avoid.
std::map<Spot, Spot> Reach(const MazeData& maze, const Spot& start, const std::set<Spot>& open,
                           const std::set<Spot>& avoid = {}) {
    // Doubles as the visited set: a reached cell maps to the cell it was entered from, and start
    // maps to itself.
    std::map<Spot, Spot> from{{start, start}};
    std::deque<Spot> queue{start};
    while (!queue.empty()) {
        const Spot cell = queue.front();
        queue.pop_front();
        for (const Spot& s : kSteps) {
            const int r = cell.row + s.row, c = cell.col + s.col;
            // From (3,3) the step {0, 1} reads the slot (3,4) and lands on the cell (3,5). At
            // checks no bounds, so the outer border of the grid must be closed.
            const char slot = At(maze, r, c);
            if (slot != '.' && !(slot == 'D' && IsOpenDoor(open, r, c))) continue;
            const Spot next{cell.row + 2 * s.row, cell.col + 2 * s.col};
            if (avoid.count(next)) continue;
            // emplace fails for a cell already seen, so its first link stays; with a first-in,
            // first-out queue that link lies on a shortest way.
            if (from.emplace(next, cell).second) queue.push_back(next);
        }
    }
    return from;
}

Spot ToSpot(const GridSpot& g) {
    return {g.row, g.col};
}

// The ball is pushed along a straight line of open passages to the hole, and the lion can
// walk to the cell behind it without passing the ball or the hole.
bool HasPushLine(const MazeData& maze, const GridSpot& ball, const GridSpot& hole,
                 const std::set<Spot>& open) {
    if (ball.row != hole.row && ball.col != hole.col) return false;
    if (ball == hole) return false;
    // One step towards the hole: for a ball at (3,7) and a hole at (3,3), dr is 0 and dc is -1.
    const int dr = (hole.row > ball.row) - (hole.row < ball.row);
    const int dc = (hole.col > ball.col) - (hole.col < ball.col);
    // Slots on the line must be '.', so even an opened door breaks it; cells, at odd row and
    // column, may hold anything but 'X'.
    for (int r = ball.row + dr, c = ball.col + dc; r != hole.row || c != hole.col; r += dr, c += dc)
        if (At(maze, r, c) != '.' && !(r % 2 == 1 && c % 2 == 1 && At(maze, r, c) != 'X'))
            return false;
    // In the same example the lion has to stand at (3,9), with the slot (3,8) open.
    const Spot behind{ball.row - 2 * dr, ball.col - 2 * dc};
    if (At(maze, ball.row - dr, ball.col - dc) != '.') return false;
    std::set<Spot> line;
    // Moves from cell to cell, here (3,7), (3,5), (3,3), and ends only because ball and hole both
    // lie on cells.
    for (int r = ball.row, c = ball.col;; r += 2 * dr, c += 2 * dc) {
        line.insert({r, c});
        if (r == hole.row && c == hole.col) break;
    }
    return Reach(maze, ToSpot(maze.spawn), open, line).count(behind) > 0;
}

template <typename T>
std::vector<size_t> InRegion(const std::vector<T>& items, const std::vector<bool>& used,
                             const std::map<Spot, Spot>& region) {
    std::vector<size_t> found;
    for (size_t i = 0; i < items.size(); ++i)
        if (!used[i] && region.count(ToSpot(items[i]))) found.push_back(i);
    return found;
}

// Doors not yet open with a cell of the region on one side only.
std::vector<size_t> DoorsOut(const MazeData& maze, const std::vector<bool>& used,
                             const std::map<Spot, Spot>& region) {
    std::vector<size_t> found;
    for (size_t i = 0; i < maze.doors.size(); ++i) {
        if (used[i]) continue;
        const GridSpot d = maze.doors[i].spot;
        const bool acrossX = maze.doors[i].acrossX;
        const Spot a = acrossX ? Spot{d.row - 1, d.col} : Spot{d.row, d.col - 1};
        const Spot b = acrossX ? Spot{d.row + 1, d.col} : Spot{d.row, d.col + 1};
        // With both sides reached the door opens nothing new; with neither it belongs to a later
        // stage or cannot be reached.
        if ((region.count(a) > 0) != (region.count(b) > 0)) found.push_back(i);
    }
    return found;
}

template <typename T>
std::vector<T> Reordered(const std::vector<T>& items, const std::vector<size_t>& order) {
    std::vector<T> out;
    for (size_t i : order) out.push_back(items[i]);
    return out;
}

}  // namespace

// One pass is one stage and uses up one door, so the loop ends. The maze is reordered only after
// the last check; when a problem is returned it is still as it was.
std::optional<std::string> CheckMazeSolvable(MazeData& maze) {
    std::set<Spot> open;
    std::vector<bool> ballUsed(maze.balls.size()), holeUsed(maze.holes.size()),
        doorUsed(maze.doors.size());
    std::vector<size_t> ballOrder, holeOrder, doorOrder;
    GridSpot entry = maze.spawn;
    for (int stage = 1;; ++stage) {
        // The flood starts at the spawn again, so the region includes the earlier stages; the used
        // flags keep their balls, holes and doors from counting twice.
        const auto region = Reach(maze, ToSpot(maze.spawn), open);
        const auto doors = DoorsOut(maze, doorUsed, region);
        if (doors.empty()) {
            // The area behind the last door needs no ball or hole, just the end point.
            if (!region.count(ToSpot(maze.endPoint)))
                return maze.Where(maze.endPoint) + ": the end point cannot be reached";
            break;
        }
        const std::string name = "stage " + std::to_string(stage);
        if (doors.size() > 1)
            return maze.Where(maze.doors[doors[1]].spot) + ": " + name +
                   " has more than one door out";
        const auto balls = InRegion(maze.balls, ballUsed, region);
        const auto holes = InRegion(maze.holes, holeUsed, region);
        if (balls.size() != 1 || holes.size() != 1)
            return maze.Where(entry) + ": " + name + " needs one ball and one hole; it has " +
                   std::to_string(balls.size()) + " and " + std::to_string(holes.size());
        const GridSpot ball = maze.balls[balls[0]], hole = maze.holes[holes[0]];
        if (!HasPushLine(maze, ball, hole, open))
            return maze.Where(ball) +
                   ": the ball has no straight, clear line to push it into its hole at " +
                   maze.Where(hole) + " (with a free cell behind it)";
        ballUsed[balls[0]] = holeUsed[holes[0]] = doorUsed[doors[0]] = true;
        ballOrder.push_back(balls[0]);
        holeOrder.push_back(holes[0]);
        doorOrder.push_back(doors[0]);
        entry = maze.doors[doors[0]].spot;
        open.insert(ToSpot(entry));
    }
    // Whatever no stage used is an error, such as a second ball lying behind the last door.
    for (size_t i = 0; i < maze.balls.size(); ++i)
        if (!ballUsed[i]) return maze.Where(maze.balls[i]) + ": this ball belongs to no stage";
    for (size_t i = 0; i < maze.holes.size(); ++i)
        if (!holeUsed[i]) return maze.Where(maze.holes[i]) + ": this hole belongs to no stage";
    for (size_t i = 0; i < maze.doors.size(); ++i)
        if (!doorUsed[i]) return maze.Where(maze.doors[i].spot) + ": this door leads nowhere new";
    // From here on the same index in the three lists means the same stage, so MazeRoute can open
    // the first doorsOpen doors.
    maze.balls = Reordered(maze.balls, ballOrder);
    maze.holes = Reordered(maze.holes, holeOrder);
    maze.doors = Reordered(maze.doors, doorOrder);
    return std::nullopt;
}

std::vector<GridSpot> MazeRoute(const MazeData& maze, const GridSpot& from, const GridSpot& to,
                                int doorsOpen) {
    std::set<Spot> open;
    for (int i = 0; i < doorsOpen && i < static_cast<int>(maze.doors.size()); ++i)
        open.insert(ToSpot(maze.doors[static_cast<size_t>(i)].spot));
    const auto reach = Reach(maze, ToSpot(from), open);
    if (!reach.count(ToSpot(to))) return {};
    std::vector<GridSpot> route;
    // The links lead from the goal back to the start, hence the reverse below; equal ends give a
    // route of one cell.
    for (Spot at = ToSpot(to);; at = reach.at(at)) {
        route.push_back({at.row, at.col});
        if (at.row == from.row && at.col == from.col) break;
    }
    std::reverse(route.begin(), route.end());
    return route;
}
