#pragma once
// The autoplay bot in a maze level: it closes the objective, then plays the maze with the
// movement keys alone (MazePlaythrough), the way the guide line and the pieces on screen show.
#include <memory>
#include <vector>

#include "app/AutoplayEyes.h"

class MazePlaythrough;

namespace engine {
class Engine;
}

namespace app {

class AutoplayHands;

class MazePlayer {
  public:
    MazePlayer();
    ~MazePlayer();

    void Step(engine::Engine& engine, const std::vector<SeenButton>& buttons, AutoplayHands& hands);
    void Stop();

  private:
    std::unique_ptr<MazePlaythrough> play_;
};

}  // namespace app
