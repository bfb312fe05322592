#pragma once
// The face of a shown full-screen advertisement: a countdown, a close control that appears
// after a moment, and a body whose press is a click. When the countdown runs out the ad has
// been watched to the end.
#include <memory>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace engine::sdk {

class LocalFullScreenAd;

class FullScreenAdView : public Component {
  public:
    std::weak_ptr<LocalFullScreenAd> ad;
    Ref<GameObject> closeButton;
    Ref<ui::Text> countdown;
    float autoCloseAfter = 5.0f;
    float closeButtonAfter = 1.0f;

    void Awake() override;
    void Update() override;

  private:
    double shownAt_ = 0.0;  // real clock
};

}  // namespace engine::sdk
