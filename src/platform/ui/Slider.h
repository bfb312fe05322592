#pragma once
#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Event.h"

namespace engine::ui {

// A horizontal value slider, drawn from its own rectangle (track, fill, handle).
class Slider : public Component {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    glm::vec4 fillColor{1.0f};
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); raises onValueChanged when it changed. A NaN
    // is ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;  // 0 at minValue, 1 at maxValue
    // Sets the value from a fraction of the track (0 left, 1 right), as a drag does.
    void SetNormalizedValue(float t);

  private:
    float Clean(float v) const;
    float value_ = 0.0f;
};

// An on/off switch.
class Toggle : public Component {
  public:
    bool interactable = true;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  private:
    bool isOn_ = false;
};

}  // namespace engine::ui
