#pragma once
// The UI objects that stand in for advertisement creatives.
#include <string>

#include <glm/glm.hpp>

#include "platform/sdk/AdTypes.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace engine::sdk {

class FullScreenAdView;

// Size of a banner or MREC in UI reference pixels.
glm::vec2 AdViewSize(AdSize size);
// Centre of a view of that size at the position, relative to the screen's centre.
glm::vec2 AdViewCentre(AdPosition position, glm::vec2 size);

// A banner strip or MREC box under the canvas, inactive until loaded. It is a button: a press
// is a click on the advertisement.
ui::Button* BuildAdViewObject(GameObject* canvas, AdFormat format, AdSize size,
                              AdPosition position);

// A full-screen advertisement face under the canvas: body (a button), countdown and a close
// button that starts hidden.
struct FullScreenAdObjects {
    GameObject* root = nullptr;
    FullScreenAdView* view = nullptr;
    ui::Button* body = nullptr;
    ui::Button* close = nullptr;
};
FullScreenAdObjects BuildFullScreenAdObject(GameObject* canvas, AdFormat format);

}  // namespace engine::sdk
