#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture or a plain coloured shape. The picture is a name the renderer draws in code
// (an icon, a portrait, a star); no picture means a rounded rectangle in `color`.
class Image : public Graphic {
  public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    float cornerRadius = 0.0f;  // reference pixels

    void SetSprite(std::string name) { sprite = std::move(name); }
    void SetFillAmount(float amount);
};

}  // namespace engine::ui
