/*
 * Turns a MODE:INDEX text into a checked level, and walks a list of levels with a cursor. The
 * constructor fills the list once and Current reads it at the cursor. Won moves the cursor on and
 * clears the failure count, while Lost only counts, so a level that has used up its tries stays
 * current.
 */
#include "app/AutoplayPlan.h"

#include <charconv>

namespace app {

std::optional<LevelRef> ParseLevelRef(const std::string& text, std::string& why) {
    const size_t colon = text.find(':');
    const std::string mode = text.substr(0, colon);
    LevelRef level;
    int count = 0;
    if (mode == "career") {
        level.mode = PlayMode::Career;
        count = kCareerLevels;
    } else if (mode == "maze") {
        level.mode = PlayMode::Maze;
        count = kMazeLevels;
    } else {
        why = "the mode must be career or maze (MODE:INDEX, e.g. career:3)";
        return std::nullopt;
    }
    // Without a colon the digits stay empty, so "career" alone is refused with the index message.
    const std::string digits = colon == std::string::npos ? "" : text.substr(colon + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level.index);
    // from_chars stops at the first character that is no digit, so "3x" is refused because end
    // falls short.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        level.index < 0 || level.index >= count) {
        why = "the " + mode + " index must be 0 to " + std::to_string(count - 1);
        return std::nullopt;
    }
    return level;
}

std::string LevelName(const LevelRef& level) {
    return std::string(level.mode == PlayMode::Career ? "career " : "maze ") +
           std::to_string(level.index + 1);
}

AutoplayPlan::AutoplayPlan(const std::optional<LevelRef>& from) {
    auto add = [this](PlayMode mode, int first, int count) {
        for (int i = first; i < count; ++i) levels_.push_back({mode, i});
    };
    if (!from) {
        add(PlayMode::Career, 0, kCareerLevels);
        add(PlayMode::Maze, 0, kMazeLevels);
    } else if (from->mode == PlayMode::Career) {
        // From career:18 the list holds just 18 and 19.
        add(PlayMode::Career, from->index, kCareerLevels);
    } else {
        add(PlayMode::Maze, from->index, kMazeLevels);
    }
}

std::optional<LevelRef> AutoplayPlan::Current() const {
    if (next_ >= levels_.size()) return std::nullopt;
    return levels_[next_];
}

void AutoplayPlan::Won() {
    ++next_;
    failedTries_ = 0;
}

// Counts before comparing: with three tries, two failures return true and the third false.
bool AutoplayPlan::Lost() {
    return ++failedTries_ < kTriesPerLevel;
}

}  // namespace app
