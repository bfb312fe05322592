#pragma once
// What the game needs from the command line before its first scene.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

struct GameSetup {
    std::optional<std::filesystem::path>
        remoteConfigFile;                                 // else remote-config.json in the data dir
    std::optional<std::filesystem::path> adOutcomesFile;  // else ad-outcomes.json in the data dir
};

// Points the game's services at their files; called once before the first scene loads.
// False with the reason when a file named on the command line cannot be used.
bool ConfigureGame(engine::Engine& engine, const GameSetup& setup, std::string& error);
