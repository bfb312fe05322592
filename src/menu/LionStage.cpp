#include "menu/LionStage.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kHeightFill = 0.9f;  // the lion never stands taller than this part of the stage
constexpr float kNearest = 1.0f;     // metres: closer than this the camera would clip the lion

}  // namespace

void LionStage::LateUpdate() {
    const bool shown = lionPanel && lionPanel->activeInHierarchy();
    if (shown != shown_) SetShown(shown);
    if (!shown) return;
    if (auto* table = turntable.Get()) {
        FaceNewLion(*table);
        table->transform().Rotate(
            {0.0f, degreesPerSecond * engine::gameTime().unscaledDeltaTime(), 0.0f});
        PoseAttacks(*table);
    }
    Frame();
}

// The roster asks for an attack by number (1 to 3) and takes it back with 0; the renderer
// poses a lion in its attack while it is asked for.
void LionStage::PoseAttacks(engine::GameObject& table) {
    for (size_t i = 0; i < table.childCount(); ++i)
        if (auto* lion = table.GetChild(i)->GetComponent<engine::Animator>())
            lion->SetBool("isattack", lion->GetInt("attackanimationnum") > 0);
}

// A lion that has just stepped onto the stage (a flip, a roster button, the panel opening)
// starts turned towards the camera rather than wherever the last one had turned to.
void LionStage::FaceNewLion(engine::GameObject& table) {
    int lion = -1;
    for (size_t i = 0; i < table.childCount() && lion < 0; ++i)
        if (table.GetChild(i)->activeSelf()) lion = static_cast<int>(i);
    if (lion == onShow_) return;
    onShow_ = lion;
    table.transform().SetEulerAngles({0.0f, firstHeading, 0.0f});
}

void LionStage::SetShown(bool shown) {
    shown_ = shown;
    engine::SetActive(stageWorld, shown);
    for (const auto& object : backdrop) engine::SetActive(object, !shown);
}

// Camera and lion are placed so that the lion, seen along a level view, stands on the ground
// in the middle of the stage's rectangle, whatever the window's shape.
void LionStage::Frame() {
    engine::Camera* lens = camera.Get();
    engine::GameObject* table = turntable.Get();
    if (!lens || !table || !stageArea) return;
    const engine::ui::Rect area = engine::ui::ScreenArea();
    const engine::ui::Rect stage = engine::ui::WorldRectOf(*stageArea);
    if (area.Empty() || stage.Empty()) return;
    const float aspect = area.size().x / area.size().y;  // the window's shape
    const float halfHeight = std::tan(glm::radians(lens->fieldOfView) * 0.5f);
    const glm::vec2 centre = (stage.center() - area.min) / area.size() * 2.0f - 1.0f;
    const glm::vec2 extent = stage.size() / area.size() * 2.0f;  // in -1..1 units
    const float byWidth = lionLength / (fill * extent.x * halfHeight * aspect);
    const float byHeight = lionHeight / (kHeightFill * extent.y * halfHeight);
    const float depth = std::max({byWidth, byHeight, kNearest});
    const glm::vec3 lionCentre(centre.x * halfHeight * aspect * depth,
                               centre.y * halfHeight * depth, depth);
    // The lion's feet rest on the ground (height 0): the camera rises or sinks to make it so.
    const float cameraHeight = lionHeight * 0.5f - lionCentre.y;
    lens->transform().SetPosition({0.0f, cameraHeight, 0.0f});
    lens->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    table->transform().SetPosition({lionCentre.x, 0.0f, depth});
}
