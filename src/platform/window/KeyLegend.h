#pragma once
// A line naming the keys that have no button of their own ("WASD move    SHIFT sprint"): each
// entry shows the keys bound to its actions, or their pad buttons once a pad was last played,
// so a rebind or a change of device shows on the next frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputBindings.h"
#include "platform/object/Component.h"

namespace engine {

class KeyLegend : public Component {
  public:
    struct Entry {
        std::vector<std::string> actions;  // their keys, side by side ("WASD")
        std::string what;                  // "move"
        std::string keys;                  // shown instead of the actions' keys, when set
        std::string pad;                   // shown instead of their pad buttons, when set
    };
    std::vector<Entry> entries;

    void Update() override;
    // The line as the bindings and the device stand.
    std::string Line(const InputBindings& bindings) const;

  private:
    std::uint64_t shownVersion_ = 0;
    InputDevice shownDevice_ = InputDevice::Keyboard;
};

}  // namespace engine
