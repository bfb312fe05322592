#pragma once
// Helpers for scene builders: canvases, panels, labels, buttons, sliders, toggles and images,
// laid out in reference pixels (1920x1080) around the parent's centre.
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace engine::ui {

// A root object with a Canvas and a RectTransform covering the screen.
GameObject* CreateCanvas(World& world, const std::string& name, int sortOrder = 0);
// Every helper below returns nullptr (with a log line) when parent is nullptr.
// A plain rectangle (no picture) with rounded corners; full-screen (square corners) when
// size is zero. It takes presses, so it covers what is below it.
GameObject* CreatePanel(GameObject* parent, const std::string& name, glm::vec2 position,
                        glm::vec2 size, glm::vec4 color = Theme::kPanel);
Text* CreateText(GameObject* parent, const std::string& name, const std::string& text,
                 glm::vec2 position, glm::vec2 size, float fontSize = 40.0f,
                 glm::vec4 color = Theme::kText);
// A button with a face image and a centred label child named "Text" (dark text on bright
// faces).
Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                     glm::vec2 position, glm::vec2 size, glm::vec4 color = Theme::kButton);
// A picture; it does not take presses (decoration over buttons must not cover them).
Image* CreateImage(GameObject* parent, const std::string& name, const std::string& sprite,
                   glm::vec2 position, glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
// A 0..1 slider with its track image.
Slider* CreateSlider(GameObject* parent, const std::string& name, glm::vec2 position,
                     glm::vec2 size, float value = 0.0f);
// A switch with its box image.
Toggle* CreateToggle(GameObject* parent, const std::string& name, glm::vec2 position,
                     glm::vec2 size, bool on = false);

}  // namespace engine::ui
