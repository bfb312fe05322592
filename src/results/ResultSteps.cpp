/*
 * Reads mode and selection from the saved preferences on each call, so a result screen needs
 * nothing handed over by the play scene.
 */
#include "results/ResultSteps.h"

#include "platform/engine/Engine.h"
#include "services/LongLivedServices.h"

namespace results {

bool MoreThanOneFinger() {
    return engine::input().touchCount() > 1;
}

int CurrentMode() {
    return engine::prefs().GetInt("CurrentMode");
}

const char* PlaySceneOf(int mode) {
    return mode == kMazeMode ? kMazeScene : kCareerScene;
}

void LogProgression(const std::string& parameter, const std::string& value) {
    long_lived::LogEventInGame("LevelProgression", parameter, value);
}

// The index is sent as saved, counting from 0: the level labelled 5 is logged as "CareerLevel4".
std::string LevelEventValue(int mode) {
    auto& prefs = engine::prefs();
    if (mode == kCareerMode) return "CareerLevel" + std::to_string(prefs.GetInt("LevelSelected"));
    if (mode == kMazeMode) return "MazeLevel" + std::to_string(prefs.GetInt("MazeLevelSelected"));
    return "";
}

}  // namespace results
