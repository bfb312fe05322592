#pragma once
// Which levels the autoplay bot plays, in which order, and how many tries each has had.
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class PlayMode { Career, Maze };

struct LevelRef {
    PlayMode mode = PlayMode::Career;
    int index = 0;  // 0-based, as the saved level keys count
    bool operator==(const LevelRef&) const = default;
};

inline constexpr int kCareerLevels = 20;
inline constexpr int kMazeLevels = 10;
inline constexpr int kTriesPerLevel = 3;

// "career:3" or "maze:0" (index 0-based); nullopt with the reason on anything else.
std::optional<LevelRef> ParseLevelRef(const std::string& text, std::string& why);
// "career 4" / "maze 1": the level as the player's grid numbers it.
std::string LevelName(const LevelRef& level);

class AutoplayPlan {
  public:
    // Without a start: every career level, then every maze level. With one: from that level
    // to the last of its mode.
    explicit AutoplayPlan(const std::optional<LevelRef>& from);

    // The level being played now; nullopt once every level is won.
    std::optional<LevelRef> Current() const;
    // The level now being played was won: the next one comes.
    void Won();
    // A try of the current level failed. False once it has had every try.
    bool Lost();
    int failedTries() const { return failedTries_; }

  private:
    std::vector<LevelRef> levels_;
    size_t next_ = 0;
    int failedTries_ = 0;
};

}  // namespace app
