#pragma once
// "MazeModeGame" as a play reaches it: the long-lived controllers up (no interstitial to fill,
// so a buffered show calls back by itself), then the saved keys of the menu, then the scene.
// The result screen is a stand-in that counts its loads.
#include <string>

#include "core/GameMode.h"
#include "maze/LevelManager_MazeMode.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "results/ResultsWorld.h"

namespace maze_test {

class MazeWorld {
  public:
    MazeWorld() : w({.withAdManager = true, .playScenes = false}) {
        w.h.RegisterScene("LevelCompleteScene", [this](engine::World&) { ++completeLoads; });
        w.h.RegisterScene("MainMenu", [](engine::World&) {});
    }
    void Start(int level) {
        w.Enter("MazeModeGame",
                {{"CurrentMode", game_mode::kMazeMode}, {"MazeLevelSelected", level}});
        w.h.StepFrames(2);
    }
    LevelManager_MazeMode& flow() { return *LevelManager_MazeMode::instance.Get(); }
    engine::GameObject* Piece(const std::string& name) {
        return w.h.Find("Levels/Level " + std::to_string(flow().LevelNo) + "/Pieces/" + name);
    }
    // Puts the lion somewhere and lets the physics see it there.
    void Teleport(const glm::vec3& at) {
        flow().player->transform().SetPosition(at);
        w.h.StepFrames(3);
    }
    void TeleportTo(const std::string& piece) { Teleport(Piece(piece)->transform().position()); }
    void TeleportAway() { Teleport({1000.0f, 0.0f, 1000.0f}); }

    results_test::ResultsWorld w;
    int completeLoads = 0;
};

}  // namespace maze_test
