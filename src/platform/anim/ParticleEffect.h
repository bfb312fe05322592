#pragma once
// A particle effect as the renderer needs it: what kind it is, its colour, and whether and
// for how long it has been playing. It starts by itself when its object is switched on.
#include <string>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace engine {

class ParticleEffect : public Component {
  public:
    std::string kind = "sparks";  // the renderer's name for the look ("dust", "blood", "glow")
    glm::vec4 color{1.0f};
    float duration = 1.0f;  // seconds of one burst
    bool loop = false;
    bool playOnEnable = true;

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Playing on an object that is on: what the renderer draws.
    bool active() const { return playing_ && IsActiveAndEnabled(); }
    float elapsed() const { return elapsed_; }

    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

  private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace engine
