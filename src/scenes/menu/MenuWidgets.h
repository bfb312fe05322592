#pragma once
// Building blocks of the menu's panels: pop-in tweens, dialog boxes, buttons bound to the
// menu's operations, badges and the coin counter.
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"

class MainMenuManager;

namespace scenes::menu_ui {

inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kCaption{1.0f, 0.97f, 0.9f, 0.75f};
inline constexpr glm::vec4 kLocked{0.36f, 0.33f, 0.3f, 1.0f};
inline constexpr glm::vec4 kDone{0.36f, 0.62f, 0.27f, 1.0f};
inline constexpr glm::vec4 kAdBadge{0.2f, 0.45f, 0.85f, 1.0f};

// A tween that pops the object in (scale 0 -> 1) whenever it is switched on; played backwards
// it shrinks away.
engine::ui::Tween* AddPopIn(engine::GameObject* object, float delay = 0.0f);
// A tween that slides the object in from `offset` away whenever it is switched on.
engine::ui::Tween* AddSlideIn(engine::GameObject* object, glm::vec2 offset, float delay = 0.0f);
// A named tween group on `holder` with the given members.
engine::ui::TweenGroup* AddGroup(engine::GameObject* holder, const std::string& name,
                                 std::initializer_list<engine::GameObject*> members);

// A full-screen, see-through panel (a screen of the menu), switched off unless `on`.
engine::GameObject* AddScreen(engine::GameObject* parent, const std::string& name, bool on);
// A dimmed full-screen panel with a box in it; returns the box.
engine::GameObject* AddDialog(engine::GameObject* parent, const std::string& name, glm::vec2 boxAt,
                              glm::vec2 boxSize, engine::GameObject** panel);
engine::ui::Text* AddTitle(engine::GameObject* parent, const std::string& text, glm::vec2 at,
                           float size = 84.0f, float width = 1200.0f);

// A button whose press calls "Class.Operation" on target (args as text).
engine::ui::Button* AddButton(engine::GameObject* parent, const std::string& name,
                              const std::string& label, glm::vec2 at, glm::vec2 size,
                              glm::vec4 color, engine::Component* target,
                              const std::string& operation, std::vector<std::string> args = {});
// The same with an icon left of its label.
engine::ui::Button* AddIconButton(engine::GameObject* parent, const std::string& name,
                                  const std::string& label, const std::string& icon, glm::vec2 at,
                                  glm::vec2 size, glm::vec4 color, engine::Component* target,
                                  const std::string& operation);
void MarkAsBack(engine::ui::Button* button);
// A small rounded strip with a label, for badges on buttons.
engine::GameObject* AddBadge(engine::GameObject* parent, const std::string& name,
                             const std::string& text, glm::vec2 at, glm::vec2 size,
                             glm::vec4 color);
// A coin icon with the balance beside it; returns the label.
engine::ui::Text* AddCoinCounter(engine::GameObject* parent, const std::string& name, glm::vec2 at);

// Where a panel's block stands in a tall window, and how large it is (PortraitLayout on the
// canvas above it); a part inside a block is placed in the block's units.
void InTallWindow(engine::GameObject* block, glm::vec2 at, float scale = 1.0f,
                  glm::vec2 size = glm::vec2(0.0f));
void PartInTallWindow(engine::GameObject* part, glm::vec2 at);

}  // namespace scenes::menu_ui
