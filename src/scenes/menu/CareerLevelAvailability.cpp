/*
 * Finds out which career levels can be played by loading each level's file, and returns one reason
 * per level index, left empty where nothing is wrong.
 */
#include <filesystem>

#include "career/CareerLevelData.h"
#include "platform/data/DataFile.h"
#include "platform/log/Log.h"
#include "scenes/menu/MenuScenes.h"

namespace scenes {

// The reasons are short enough for the level's notice; the log has the whole story.
std::vector<std::string> CareerLevelAvailability() {
    std::vector<std::string> why(kCareerLevelCount);
    for (int level = 0; level < kCareerLevelCount; ++level) {
        const std::filesystem::path file = CareerLevelFile(level);
        if (!std::filesystem::exists(file)) {
            why[level] = "its level file is missing.";
            continue;
        }
        try {
            // A file that loads must also carry the index it was looked up by, so a level copied
            // under another's name is refused. Only DataError is turned into a reason.
            if (LoadCareerLevel(file).index != level)
                why[level] = "its level file is for another level.";
        } catch (const engine::DataError& e) {
            engine::LogError("menu: career level {} cannot be played: {}", level, e.what());
            why[level] = "its level file is broken.";
        }
    }
    return why;
}

}  // namespace scenes
