#pragma once
// A day that passes: the scene's light blends from one time of day to the next, all the way
// round, over dayLength seconds of game time. Needs a SceneLight on the same object.
#include <vector>

#include "platform/object/Component.h"
#include "platform/render/Environment.h"

namespace engine::render {

class DayCycle : public Component {
  public:
    std::vector<Environment> times;  // in the order the day passes them (dawn, noon, ...)
    float dayLength = 1440.0f;       // game seconds for the whole round
    float startAt = 0.0f;            // where in the round the scene begins, 0..1

    void Start() override;
    void Update() override;

    // Moves the day to this point of the round (0..1); it goes on from there.
    void JumpTo(float dayFraction);

    // The light at this point of the round (0..1), blended between its two times.
    Environment At(float dayFraction) const;

  private:
    float elapsed_ = 0.0f;
};

// Each field a share t of the way from a to b.
Environment Blend(const Environment& a, const Environment& b, float t);

}  // namespace engine::render
