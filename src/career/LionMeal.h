#pragma once
// The lion eating at a meat checkpoint: its eating pose ("animationnumber" 3) and the eating
// sound for a few seconds, then back to its usual poses. Lives on the lion, so the meal goes on
// after the checkpoint has gone.
#include "platform/object/Component.h"

namespace engine {
class GameObject;
}

class LionMeal : public engine::Component {
  public:
    static constexpr float kMealSeconds = 3.0f;

    // Starts a meal on the lion (a meal already going starts over).
    static void Begin(engine::GameObject& lion);

    bool eating = false;

  private:
    engine::Sequence Meal();
    engine::SequenceId meal_ = 0;
};
