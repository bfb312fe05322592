#pragma once
// The command line of `savanna`.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::string startScene;
    std::optional<std::filesystem::path> script;
    std::optional<std::uint32_t> seed;
    std::optional<std::int64_t> clock;
    bool offline = false;
    std::optional<std::filesystem::path> remoteConfig;
    std::optional<std::filesystem::path> adOutcomes;
    std::optional<std::filesystem::path> assets;  // the shipped data, else found by the program
    bool frameStats = false;
    // --monkey N: N random actions over every scene with checks after each (docs/testing.md).
    std::optional<int> monkey;
    // --autoplay: the bot plays the whole game through the menu (docs/automation.md).
    bool autoplay = false;
    std::string autoplayFrom;  // --autoplay-from MODE:INDEX, checked when the run starts
    bool autoplayVerbose = false;
    std::optional<std::filesystem::path> autoplayShots;  // --autoplay-shots DIR
    // --speed N: in a window, N frames of the game for every frame drawn (1: normal speed).
    int speed = 1;
    // --write-icons DIR: the program's icon files, for installing; nothing else runs.
    std::optional<std::filesystem::path> writeIcons;
};

struct ParseOutcome {
    std::optional<Options> options;  // empty: exit with exitCode (help or a bad command line)
    int exitCode = 0;
};

// Parses the game's flags (everything but the `prefs` subcommand). Prints help or one clear
// message itself.
ParseOutcome ParseCommandLine(int argc, char** argv);

}  // namespace app
