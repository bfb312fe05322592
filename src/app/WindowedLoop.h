#pragma once
// The frame loop in a window: real time, SDL input, drawing, sound.
#include <functional>

namespace engine {
class Engine;
}

namespace app {

// Runs between frames (the automation script); false ends the run.
using BetweenFrames = std::function<bool()>;

// Runs the game in a window until it quits or betweenFrames says stop. False, after one log
// line, when no window can be opened. With frameStats it prints, at the end, what the frames
// of each scene cost (see render::FrameStats). With speed N, N frames of the game (each with
// its events and betweenFrames) run for every frame drawn.
bool RunWindowed(engine::Engine& engine, const BetweenFrames& betweenFrames,
                 bool frameStats = false, int speed = 1);

}  // namespace app
