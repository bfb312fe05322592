#pragma once
// The look both result screens share: a dark backdrop with a title, and a card holding three
// figures over a row of three buttons. Everything sits right of the screen's centre, clear of
// the medium-rectangle advertisement in the bottom-left corner and of the banner at the top;
// with the MREC switched off it is centred instead.
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/UiBuilder.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes::results_ui {

// Column 0, 1 or 2 of the card.
enum class Column { Left = 0, Middle = 1, Right = 2 };

// A screen canvas with its backdrop.
engine::GameObject* AddResultCanvas(engine::World& world, const std::string& name);
engine::ui::Text* AddTitle(engine::GameObject* canvas, const std::string& text, glm::vec4 color);
// A line of text under the card (the tip, typed while the card is still closed).
engine::ui::Text* AddFootnote(engine::GameObject* canvas, const std::string& name);
// The card, inactive until its screen opens it.
engine::GameObject* AddCard(engine::GameObject* canvas, const std::string& name);
// A figure box with its caption; returns the value label (child "Value").
engine::ui::Text* AddFigure(engine::GameObject* card, const std::string& name,
                            const std::string& caption, const std::string& value, Column column);
// A wide button or a line of text in the middle of the card.
engine::ui::Button* AddWideButton(engine::GameObject* card, const std::string& name,
                                  const std::string& label, glm::vec4 color);
engine::ui::Text* AddMessage(engine::GameObject* card, const std::string& name,
                             const std::string& text);
// Moves the screen's content to the centre unless the MREC is switched on; after the content
// is built.
void CentreUnlessMrec(engine::GameObject* canvas);
// In a tall window the content grows to the window's width, centred above the MREC; after
// CentreUnlessMrec.
void ArrangeForTallWindows(engine::GameObject* canvas);
engine::ui::Button* AddRowButton(engine::GameObject* card, const std::string& name,
                                 const std::string& label, Column column, glm::vec4 color);

}  // namespace scenes::results_ui
