#pragma once
// Keyboard and gamepad play of the menu: the arrows (or the left stick) move a visible focus
// over the buttons a finger could press now, Enter (or the pad's A) presses the focused one.
// Esc and the pad's B are the panels' back buttons, handled by the window. The buttons are
// looked over only when a key moves the focus, never every frame.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class MenuFocus : public engine::Component {
  public:
    // The frame drawn around the focused button; its RectTransform follows the button.
    engine::Ref<engine::GameObject> frame;
    float stickThreshold = 0.5f;
    // Root objects whose buttons never take the focus (the banner advertisements).
    std::vector<std::string> ignoredRoots;

    void Update() override;

    engine::GameObject* focused() const { return focused_.Get(); }
    // Moves the focus to the nearest pressable button in the direction; with none focused,
    // to the pressable button nearest the top middle.
    void Move(glm::vec2 direction);
    void PressFocused();

  private:
    glm::vec2 DirectionThisFrame();
    bool FocusStillUsable();
    bool Ignored(const engine::GameObject& object) const;
    void PlaceFrame();

    engine::Ref<engine::GameObject> focused_;
    bool stickHeld_ = false;
};
