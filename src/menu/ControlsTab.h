#pragma once
// The settings panel's CONTROLS tab: a key and a pad button for every action, each changed by
// pressing it and then the new key or button; a key another action holds is refused with a
// message. "Reset to defaults" brings every binding back. The camera's speed (the saved
// "Sensitivity" the info box sets too) and invert Y sit below. Every change is saved at once
// and plays at once.
#include <cstdint>
#include <vector>

#include "platform/input/InputBindings.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class ControlsTab : public engine::Component {
  public:
    // One row per action of controls::Table(), in its order.
    std::vector<engine::Ref<engine::ui::Button>> keyButtons;
    std::vector<engine::Ref<engine::ui::Button>> padButtons;
    std::vector<engine::Ref<engine::GameObject>> pages;  // the rows, a page at a time
    engine::Ref<engine::ui::Text> pageText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Slider> sensitivitySlider;
    engine::Ref<engine::ui::Text> sensitivityText;
    engine::Ref<engine::ui::Toggle> invertYToggle;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void ShowPage(int page);
    void NextPage();
    void ListenForKey(int row);
    void ListenForPad(int row);
    void ResetToDefaults();
    void SetSensitivity(float value);
    void SetInvertY(bool on);

  private:
    void Listen(int row, bool pad);
    void Heard(const engine::InputBindings::Heard& heard);
    void Say(const std::string& message);
    void ShowValues();
    engine::InputDevice PadFamily() const;

    int page_ = 0;
    int listeningRow_ = -1;
    std::uint64_t shownVersion_ = 0;
    engine::InputDevice shownDevice_ = engine::InputDevice::Keyboard;
};
