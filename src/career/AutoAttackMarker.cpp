/*
 * Pins a UI marker over a prey and starts the automatic chase when the marker is pressed. Each
 * LateUpdate projects the prey through the camera, lets Place turn that point into a clamped UI
 * position, writes the distance to the lion and ends in ObjectHide_Show, which shows, hides or
 * removes the marker. GoToAttack swaps the lion's cameras, triggers and screens over to the chase
 * and hands the prey to the animal AI. GameManager's IsAutoAttackMarkerActivated decides whether
 * the marker is shown and hidden or only waits to be removed.
 */
#include "career/AutoAttackMarker.h"

#include <algorithm>
#include <cmath>

#include "career/EnemyDetails.h"
#include "career/GameManager.h"
#include "career/NewPlayerController.h"
#include "platform/animal/AnimalAI.h"
#include "platform/animal/SceneEvent.h"
#include "platform/camera/Camera.h"
#include "platform/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/render/UiScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kLevelWithoutStop = 2;  // its tutorial chase cannot be stopped
}

void AutoAttackMarker::Start() {
    TakeParts();
}

void AutoAttackMarker::TakeParts() {
    uiElement = gameObject().GetComponent<engine::ui::RectTransform>();
    uiElementImg = gameObject().GetComponent<engine::ui::Image>();
    uiElementBtn = gameObject().GetComponent<engine::ui::Button>();
    mainCamera = engine::Camera::Main();
}

bool AutoAttackMarker::Place(const glm::vec3& screen, const glm::vec2& screenSize,
                             const engine::ui::Rect& area, const glm::vec2& markerSize,
                             glm::vec2& placed) {
    // The depth test is needed besides the window test: a point behind the camera can still
    // project to x and y inside the window.
    const bool onScreen = screen.z > 0.0f && screen.x >= 0.0f && screen.x <= screenSize.x &&
                          screen.y >= 0.0f && screen.y <= screenSize.y;
    if (!onScreen) return false;
    // Device pixels (y up) to reference units over the screen area (the markers' canvas
    // covers the whole window); then kept inside it by half a marker.
    const engine::render::UiScale scale(screenSize);
    const glm::vec2 reference = scale.ToReference({screen.x, screenSize.y - screen.y}) - area.min;
    const glm::vec2 half = markerSize * 0.5f;
    const glm::vec2 frame = area.size();
    // The marker's centre stays half a marker from each edge: in a frame 1920 wide, a marker 100
    // wide keeps x within 50 to 1870. The inner max covers a marker larger than the frame, where
    // the upper bound would fall below the lower one and std::clamp would be undefined.
    placed = {std::clamp(reference.x, half.x, std::max(half.x, frame.x - half.x)),
              std::clamp(reference.y, half.y, std::max(half.y, frame.y - half.y))};
    return true;
}

void AutoAttackMarker::LateUpdate() {
    engine::GameObject* prey = Target.Get();
    if (!prey) return;
    // The main camera may not have existed at Start, or may have gone since, so it is looked up
    // again whenever the reference is empty.
    if (!mainCamera) mainCamera = engine::Camera::Main();
    engine::Camera* camera = mainCamera.Get();
    engine::ui::RectTransform* rect = uiElement.Get();
    if (!camera || !rect) return;
    const glm::ivec2 device = engine::device().screenSize;
    // At least one pixel each way, so a window reported with no size never brings a zero into the
    // projection or the scale.
    const glm::vec2 screenSize{std::max(device.x, 1), std::max(device.y, 1)};
    const glm::vec3 screen = camera->WorldToScreenPoint(
        prey->transform().position() + glm::vec3(0.0f, lift, 0.0f), screenSize);
    glm::vec2 placed;
    if (!Place(screen, screenSize, engine::ui::ScreenArea(), rect->sizeDelta, placed)) {
        ObjectHide_Show(false);
        return;
    }
    // Both anchors sit in the bottom-left corner because Place measures from there; with other
    // anchors the same numbers would land elsewhere.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = placed;
    GameManager* gm = GameManager::instance.Get();
    if (engine::GameObject* lion = gm ? gm->CurrentPlyer.Get() : nullptr)
        if (auto* label = DistanceText.Get())
            label->SetText(std::to_string(static_cast<int>(std::trunc(glm::distance(
                               prey->transform().position(), lion->transform().position())))) +
                           "M");
    // Runs last and must stay so: for a dead prey this call may destroy the marker.
    ObjectHide_Show(TargetAlive());
}

bool AutoAttackMarker::TargetAlive() const {
    engine::GameObject* prey = Target.Get();
    auto* record = prey ? prey->GetComponent<EnemyDetails>() : nullptr;
    return record && record->IsEnemyAlive;
}

void AutoAttackMarker::ObjectHide_Show(bool hide_show) {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return;
    // While markers are activated, the parts are switched one by one and the object itself stays
    // active, so LateUpdate keeps running and can show them again.
    if (gm->IsAutoAttackMarkerActivated) {
        if (auto* img = uiElementImg.Get()) img->SetEnabled(hide_show);
        if (auto* btn = uiElementBtn.Get()) btn->SetEnabled(hide_show);
        if (engine::GameObject* first = gameObject().GetChild(0)) first->SetActive(hide_show);
        if (auto* label = DistanceText.Get()) label->SetEnabled(hide_show);
        return;
    }
    // With markers not activated, hide_show has no effect: a marker with a living prey is left as
    // it is, and one whose prey is dead goes for good.
    if (TargetAlive()) return;
    // Taken out of the manager's list before it is destroyed, so the list keeps no entry for a
    // marker that is gone.
    std::erase_if(gm->AutoAttackers, [this](const engine::Ref<engine::GameObject>& slot) {
        return slot.Get() == &gameObject();
    });
    engine::world().Destroy(&gameObject());
}

void AutoAttackMarker::GoToAttack() {
    GameManager* gm = GameManager::instance.Get();
    NewPlayerController* lion = gm ? gm->playercontroller.Get() : nullptr;
    // A marker whose prey has died starts nothing.
    if (!gm || !lion || !TargetAlive()) {
        engine::LogInfo("{}: its prey is gone; no chase", name());
        return;
    }
    engine::SetActive(lion->NormalAttackTrigger, false);
    if (auto* camera = gm->followCamera.Get()) camera->gameObject().SetActive(false);
    engine::SetActive(lion->Auto_AttackCamera, true);
    engine::SetActive(lion->AutoAttackTrigger, true);
    engine::SetActive(lion->LionAIObject, true);
    // The command and its target are shared variables that may be unset; the AI component on the
    // lion's body is given the same prey directly as well.
    if (LionCommand) LionCommand->value = engine::AnimalCommand::AttackTarget;
    if (TargetTransform) TargetTransform->value = Target;
    if (engine::GameObject* body = gm->CurrentPlyer.Get())
        if (auto* ai = body->GetComponent<engine::AnimalAI>()) ai->SetTarget(Target);
    gm->IsAutoAttackActivated = true;
    engine::SetActive(gm->MainGameUI, false);
    engine::SetActive(gm->CutScneUI, true);
    if (gm->levelIndex != kLevelWithoutStop) engine::SetActive(gm->StopAutoAttackbtn, true);
    engine::SetActive(gm->MiniMapCanvas, false);
    if (SprintEvent) SprintEvent->Raise(true);
    ObjectHide_Show(false);
    gm->ActiveAutoAttack();
}

SAVANNA_REGISTER(AutoAttackMarker) {
    r.SAVANNA_OP(GoToAttack).SAVANNA_OP(ObjectHide_Show);
}
