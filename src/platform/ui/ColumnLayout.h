#pragma once
// Stacks the active children of its object from the top down, each as tall as its own
// rectangle, centred across, and makes the object exactly as tall as what it holds: a panel
// of rows that shows two rows is two rows tall.
#include "platform/object/Component.h"

namespace engine::ui {

class ColumnLayout : public Component {
  public:
    float padding = 10.0f;  // above the first child and below the last
    float spacing = 8.0f;   // between two children

    void Apply();
    void LateUpdate() override { Apply(); }
};

}  // namespace engine::ui
