#pragma once
// A marker of the auto-attack over one required prey: it follows the prey on the screen with
// the distance from the lion ("12M"), and its button sends the lion's double after the prey.
#include <memory>

#include <glm/glm.hpp>

#include "platform/animal/SharedVariables.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Rect.h"

namespace engine {
class Camera;
class GameObject;
struct SceneEvent;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class AutoAttackMarker : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::ui::RectTransform> uiElement;
    engine::Ref<engine::ui::Image> uiElementImg;
    engine::Ref<engine::ui::Button> uiElementBtn;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::ui::Text> DistanceText;
    std::shared_ptr<engine::SharedInt> LionCommand;
    std::shared_ptr<engine::SharedTarget> TargetTransform;
    std::shared_ptr<engine::SceneEvent> SprintEvent;
    float lift = 0.0f;  // metres above the prey's position the marker points at

    void Start() override;
    void LateUpdate() override;

    void GoToAttack();
    void ObjectHide_Show(bool hide_show);

    // Where the marker goes for a prey projected at screen (device pixels, origin bottom left,
    // z the depth): its place in UI reference units from the bottom-left corner of the screen
    // area (the window in reference units, wider or taller than the reference frame for a
    // window of another shape), or nothing when the prey is off screen. markerSize is the
    // marker's size in reference units.
    static bool Place(const glm::vec3& screen, const glm::vec2& screenSize,
                      const engine::ui::Rect& area, const glm::vec2& markerSize, glm::vec2& placed);

  private:
    bool TargetAlive() const;
    void TakeParts();
};
