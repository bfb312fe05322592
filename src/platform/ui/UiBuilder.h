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

GameObject* CreateCanvas(World& world, const std::string& name, int sortOrder = 0);
// A plain rectangle (no picture) with rounded corners; full-screen when size is zero.
GameObject* CreatePanel(GameObject* parent, const std::string& name, glm::vec2 position,
                        glm::vec2 size, glm::vec4 color = Theme::kPanel);
Text* CreateText(GameObject* parent, const std::string& name, const std::string& text,
                 glm::vec2 position, glm::vec2 size, float fontSize = 40.0f,
                 glm::vec4 color = Theme::kText);
// A button with a face image and a centred label child named "Text".
Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                     glm::vec2 position, glm::vec2 size, glm::vec4 color = Theme::kButton);
Image* CreateImage(GameObject* parent, const std::string& name, const std::string& sprite,
                   glm::vec2 position, glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
Slider* CreateSlider(GameObject* parent, const std::string& name, glm::vec2 position,
                     glm::vec2 size, float value = 0.0f);
Toggle* CreateToggle(GameObject* parent, const std::string& name, glm::vec2 position,
                     glm::vec2 size, bool on = false);

}  // namespace engine::ui
