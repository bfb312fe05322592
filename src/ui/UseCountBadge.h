#pragma once
// A control with a limited number of uses (a special power, a special move, the auto-attack).
// While its count reads 0 the control turns grey and an "AD" badge replaces the count: pressing
// it then asks for an advertisement, and the player sees that before pressing.
#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class UseCountBadge : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> count;         // the uses left, as the game writes them
    engine::Ref<engine::ui::Image> face;         // the control's face, greyed at 0
    engine::Ref<engine::GameObject> countBadge;  // hidden at 0
    engine::Ref<engine::GameObject> adBadge;     // shown at 0

    bool showsAd() const { return empty_ == 1; }
    void Update() override;

  private:
    glm::vec4 faceColor_{1.0f};
    int empty_ = -1;  // not looked yet
};
