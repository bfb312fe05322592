#pragma once
// The autoplay bot in a maze level: it closes the objective, then plays the maze with the
// movement keys alone (MazePlaythrough), the way the guide line and the pieces on screen show
// (MazeEyes).
#include <memory>
#include <vector>

#include "app/AutoplayEyes.h"
#include "app/AutoplayMazeEyes.h"

class MazePlaythrough;

namespace engine {
class Engine;
}

namespace app {

class AutoplayHands;

class MazePlayer {
  public:
    explicit MazePlayer(bool verbose = false);
    ~MazePlayer();

    void Step(engine::Engine& engine, const std::vector<SeenButton>& buttons, AutoplayHands& hands);
    void Stop();

  private:
    void Report(engine::Engine& engine, const MazeView& view);

    bool verbose_;
    double lastReport_ = -1e9;  // game time
    MazeEyes eyes_;
    std::unique_ptr<MazePlaythrough> play_;
};

}  // namespace app
