/*
 * Turns the text of a maze level into a MazeData, or into one message saying why it was refused.
 * Setting lines are read until the first line that starts with '#'; the rows from there on are
 * collected, checked slot by slot, merged into wall runs and finally tested for solvability. A
 * failed check throws a Refusal, which ParseMaze catches, so its callers see only nullopt and the
 * message. Even grid indices are wall slots and odd ones are cells, and the position maths relies
 * on that.
 */
#include "maze/MazeData.h"

#include <fstream>
#include <sstream>

#include "maze/MazeSolver.h"
#include "platform/log/Log.h"

namespace {

// Cells along one side; N cells need 2N+1 rows, so the grid may have 5 to 129.
constexpr int kMinCells = 2;
constexpr int kMaxCells = 64;

struct Refusal {
    std::string message;
};

bool IsCellSlot(int row, int col) {
    return row % 2 == 1 && col % 2 == 1;
}

bool IsPostSlot(int row, int col) {
    return row % 2 == 0 && col % 2 == 0;
}

class Parser {
  public:
    Parser(MazeData& maze) : maze_(maze) {}

    // Reads one "key number" line; anything after the number is ignored. The sizes must be above
    // zero because Center and Extent build every position from them.
    void Header(const std::string& line, int lineNo) {
        std::istringstream in(line);
        std::string key;
        float value = 0.0f;
        in >> key;
        if (!(in >> value) || value <= 0.0f)
            Fail(lineNo, 1, "\"" + key + "\" needs a positive number");
        if (key == "cell")
            maze_.cellSize = value;
        else if (key == "wall")
            maze_.wallThickness = value;
        else if (key == "obstacleSpeed")
            maze_.obstacleSpeed = value;
        else
            Fail(lineNo, 1, "unknown setting \"" + key + "\"");
    }

    void Grid() {
        const auto& grid = maze_.grid;
        const int size = static_cast<int>(grid.size());
        if (size == 0) Fail(maze_.firstGridLine, 1, "no grid");
        if (size % 2 == 0 || size < 2 * kMinCells + 1 || size > 2 * kMaxCells + 1)
            Fail(maze_.firstGridLine, 1,
                 "the grid has " + std::to_string(size) + " rows; it needs an odd count from " +
                     std::to_string(2 * kMinCells + 1) + " to " +
                     std::to_string(2 * kMaxCells + 1));
        // The width is checked before Slot indexes the row, and a wrong row is reported at its
        // first missing or surplus character.
        for (int row = 0; row < size; ++row) {
            const int width = static_cast<int>(grid[static_cast<size_t>(row)].size());
            if (width != size)
                Fail(maze_.firstGridLine + row, std::min(width, size) + 1,
                     "row is " + std::to_string(width) + " characters wide; the grid is " +
                         std::to_string(size) + " rows high and must be square");
            for (int col = 0; col < size; ++col) Slot(row, col, size);
        }
        // Slot just overwrites the spot when it meets another S or E, so duplicates come to light
        // here through the counts, as does a missing one.
        if (spawns_ != 1) Fail(maze_.firstGridLine, 1, "the maze needs one spawn S");
        if (ends_ != 1) Fail(maze_.firstGridLine, 1, "the maze needs one end point E");
    }

    [[noreturn]] void Fail(int line, int col, const std::string& problem) const {
        throw Refusal{maze_.file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " +
                      problem};
    }

  private:
    void Slot(int row, int col, int size) {
        const char c = maze_.grid[static_cast<size_t>(row)][static_cast<size_t>(col)];
        const GridSpot spot{row, col};
        const bool border = row == 0 || col == 0 || row == size - 1 || col == size - 1;
        // The border test comes first, so a door can never stand in the outer wall.
        if (IsPostSlot(row, col) || border) {
            if (c != '#')
                FailAt(spot, border ? "the maze's border must be wall '#'"
                                    : "a corner between cells must be wall '#'");
            return;
        }
        if (!IsCellSlot(row, col)) {
            // An even row lies between a north and a south cell, so a D at row 2, column 3 spans
            // along x, while one at row 3, column 2 does not.
            if (c == 'D')
                maze_.doors.push_back({spot, row % 2 == 0});
            else if (c != '#' && c != '.')
                FailAt(spot, std::string("'") + c +
                                 "' cannot stand between cells (only '#', '.' "
                                 "and 'D')");
            return;
        }
        switch (c) {
            case '.':
                break;
            case 'S':
                maze_.spawn = spot, ++spawns_;
                break;
            case 'E':
                maze_.endPoint = spot, ++ends_;
                break;
            case 'O':
                if (maze_.owner) FailAt(spot, "a second owner O");
                maze_.owner = spot;
                break;
            case 'B':
                // Balls, holes and doors are appended in reading order, top row first and left to
                // right, and that order is what numbers the stages.
                maze_.balls.push_back(spot);
                break;
            case 'H':
                maze_.holes.push_back(spot);
                break;
            case 'C':
                maze_.coins.push_back(spot);
                break;
            case 'X':
                maze_.obstacles.push_back(spot);
                break;
            default:
                FailAt(spot,
                       std::string("'") + c +
                           "' is not a cell (one of . S E O B H C X), or a cell slot holds a wall");
        }
    }

    [[noreturn]] void FailAt(const GridSpot& spot, const std::string& problem) const {
        Fail(maze_.firstGridLine + spot.row, spot.col + 1, problem);
    }

    MazeData& maze_;
    int spawns_ = 0;
    int ends_ = 0;
};

// Straight runs of wall: along the rows between cells, then down the columns between cells,
// so that a level needs few boxes. A corner post alone in its row is left to its column.
std::vector<MazeWallRun> WallRuns(const std::vector<std::string>& grid) {
    const int size = static_cast<int>(grid.size());
    // Slots outside the grid count as open, which ends a run at the edge without a separate bounds
    // check.
    auto wall = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < size && c < size &&
               grid[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#';
    };
    std::vector<MazeWallRun> runs;
    for (int r = 0; r < size; r += 2)
        for (int c = 0; c < size; ++c) {
            if (!wall(r, c)) continue;
            const int from = c;
            while (wall(r, c + 1)) ++c;
            // In a row "###.#" the first run covers columns 0 to 2, and the post at column 4 is
            // dropped if a wall continues above or below it. A post with no wall on any side stays
            // as a run of one slot.
            const bool lonePost = from == c && (wall(r - 1, c) || wall(r + 1, c));
            if (!lonePost) runs.push_back({{r, from}, {r, c}});
        }
    for (int c = 0; c < size; c += 2)
        for (int r = 0; r < size; ++r) {
            if (!wall(r, c)) continue;
            const int from = r;
            while (wall(r + 1, c)) ++r;
            // A single slot here is a post without vertical neighbours, which the row pass has
            // already kept.
            if (r > from) runs.push_back({{from, c}, {r, c}});
        }
    return runs;
}

}  // namespace

glm::vec3 MazeData::Center(const GridSpot& spot) const {
    auto along = [this](int slot) {
        const int walls = (slot + 1) / 2, cellsBefore = slot / 2;
        return static_cast<float>(walls) * wallThickness +
               static_cast<float>(cellsBefore) * cellSize + SlotWidth(slot) * 0.5f -
               Extent() * 0.5f;
    };
    return {along(spot.col), 0.0f, -along(spot.row)};
}

float MazeData::Extent() const {
    const int n = cells();
    return static_cast<float>(n + 1) * wallThickness + static_cast<float>(n) * cellSize;
}

std::string MazeData::Where(const GridSpot& spot) const {
    return file + ":" + std::to_string(firstGridLine + spot.row) + ":" +
           std::to_string(spot.col + 1);
}

std::optional<MazeData> ParseMaze(const std::string& text, const std::string& file, int index,
                                  std::string& error) {
    MazeData maze;
    maze.index = index;
    maze.file = file;
    // The parser writes straight into maze through a reference, so maze must outlive it.
    Parser parser(maze);
    try {
        std::istringstream in(text);
        std::string line;
        int lineNo = 0;
        bool inGrid = false;
        while (std::getline(in, line)) {
            ++lineNo;
            // getline leaves the carriage return of a Windows line ending, which would make each
            // row one character too wide.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!inGrid && (line.empty() || line.rfind("//", 0) == 0)) continue;
            if (!inGrid && line[0] != '#') {
                parser.Header(line, lineNo);
                continue;
            }
            if (!inGrid) maze.firstGridLine = lineNo;
            inGrid = true;
            if (line.empty()) break;  // the grid ends at its first blank line
            maze.grid.push_back(line);
        }
        // Grid must pass first: WallRuns indexes the rows as a square, and the solvability check
        // comes last, on a maze that is already well formed.
        parser.Grid();
        maze.walls = WallRuns(maze.grid);
        if (auto problem = CheckMazeSolvable(maze)) throw Refusal{*problem};
    } catch (const Refusal& refusal) {
        error = refusal.message;
        return std::nullopt;
    }
    return maze;
}

std::optional<MazeData> LoadMazeFile(const std::filesystem::path& file, int index,
                                     std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseMaze(text.str(), file.string(), index, error);
}

std::filesystem::path MazeLevelFile(int index) {
    return std::filesystem::path(SAVANNA_DATA_DIR) / "maze" /
           ("maze-" + std::to_string(index) + ".txt");
}

// The reason for a refusal goes to the log only; the caller just gets nullopt and has to cope
// without a maze.
std::optional<MazeData> LoadMazeLevel(int index) {
    std::string error;
    auto maze = LoadMazeFile(MazeLevelFile(index), index, error);
    if (!maze) engine::LogError("maze level {} refused: {}", index, error);
    return maze;
}
