#pragma once
// What the game needs from the command line before its first scene.
#include <filesystem>
#include <optional>

namespace engine {
class Engine;
}

struct GameSetup {
    std::optional<std::filesystem::path>
        remoteConfigFile;                                 // else remote-config.json in the data dir
    std::optional<std::filesystem::path> adOutcomesFile;  // else ad-outcomes.json in the data dir
};

// Points the game's services at their files; called once before the first scene loads.
void ConfigureGame(engine::Engine& engine, const GameSetup& setup);
