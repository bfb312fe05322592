#pragma once
// The autoplay bot (`savanna --autoplay`): plays the game from the logo through the menu and
// every career and maze level in order, with nothing but what a player has: clicks on the
// buttons shown, the keys, and eyes on the screen and the minimap. One line per won level;
// a level lost three times ends the run with exit code 1.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayEyes.h"
#include "app/AutoplayPlan.h"

namespace engine {
class Engine;
}

namespace app {

class AutoplayHands;
class CareerPlayer;
class MazePlayer;
class MenuPilot;

struct AutoplayOptions {
    std::optional<LevelRef> from;  // --autoplay-from; else the whole game from the first level
    bool verbose = false;          // --autoplay-verbose: what it sees and presses, on stderr
    // --autoplay-shots DIR: in a window, a screenshot every `shotEvery` real seconds.
    std::optional<std::filesystem::path> shotsDir;
    double shotEvery = 10.0;
};

class Autoplay {
  public:
    explicit Autoplay(const AutoplayOptions& options);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // One look at the screen and what the hands do about it. False when the run is over.
    bool BetweenFrames(engine::Engine& engine);
    int ExitCode() const { return failed_ ? 1 : 0; }

  private:
    void OnSceneChange(engine::Engine& engine, const std::string& scene);
    void Play(engine::Engine& engine, const std::string& scene);
    void GiveUp(engine::Engine& engine, const std::vector<SeenButton>& buttons);
    void ShowButtons(const std::vector<SeenButton>& buttons);
    void ReportWin();
    void LevelLost();
    void Fail(const std::string& why);
    void Finish();
    void TakeShot(engine::Engine& engine);

    AutoplayPlan plan_;
    bool verbose_;
    std::unique_ptr<AutoplayHands> hands_;
    std::unique_ptr<CareerPlayer> career_;
    std::unique_ptr<MazePlayer> maze_;
    std::unique_ptr<MenuPilot> menu_;
    std::string scene_;
    double sceneSince_ = 0.0;    // real time the scene came
    double lastPressAt_ = 0.0;   // real time of the last press outside play
    double tryStartedAt_ = 0.0;  // game time the play scene of this try came
    double tryGameTime_ = 0.0;   // game seconds of the last try, to the result screen
    std::string healthShown_;
    std::string coinsShown_ = "-";  // the result screen's coin label
    std::string lastShown_;
    std::string lastPaths_;  // the buttons on screen at the last look
    int deaths_ = 0;
    bool wonPending_ = false;
    bool gaveUp_ = false;
    std::optional<std::filesystem::path> shotsDir_;
    double shotEvery_ = 10.0;
    double lastShotAt_ = -1e9;  // real time
    int shots_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace app
