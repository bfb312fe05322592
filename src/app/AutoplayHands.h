#pragma once
// The autoplay bot's hands: clicks at the centre of what is shown (in a window a real mouse
// click through SDL, headless a tap on the UI), key taps and held keys through SendKey (in a
// window real key events), and the pause a player takes between two presses.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class AutoplayHands {
  public:
    explicit AutoplayHands(bool verbose) : verbose_(verbose) {}

    // Lets go of a key tapped at the last frame; call once before anything else each frame.
    void BeforeFrame(engine::Engine& engine);
    // Clicks the centre of the control and rests a little before the next press.
    void Click(engine::Engine& engine, engine::GameObject& control);
    // Holds the key for one frame and rests a little before the next press.
    void Tap(engine::Engine& engine, const std::string& key);
    // Waits this many real seconds before the next press.
    void Rest(engine::Engine& engine, double seconds);
    // Still resting after the last press.
    bool Resting(const engine::Engine& engine) const;

  private:
    bool verbose_;
    std::string tapped_;
    double restUntil_ = 0.0;  // real time
};

}  // namespace app
