#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };

// A label in the game's TTF font.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;  // in reference pixels
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    bool outline = false;  // a dark rim, for labels over the 3D world

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace engine::ui
