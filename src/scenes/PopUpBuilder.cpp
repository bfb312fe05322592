#include "scenes/PopUpBuilder.h"

#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"
#include "scenes/CanvasOrder.h"
#include "ui/PopUpScript.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// The banner slides down from above the screen, and back up.
constexpr glm::vec3 kBannerHidden{0.0f, 640.0f, 0.0f};
constexpr glm::vec3 kBannerShown{0.0f, 430.0f, 0.0f};
constexpr float kBannerSlideSeconds = 0.4f;

void AddBannerTween(engine::GameObject* banner, const std::string& id, glm::vec3 from, glm::vec3 to,
                    ui::Ease ease) {
    auto* tween = banner->AddComponent<ui::Tween>();
    tween->id = id;
    tween->property = ui::TweenProperty::AnchoredPosition;
    tween->from = from;
    tween->to = to;
    tween->duration = kBannerSlideSeconds;
    tween->ease = ease;
    tween->unscaledTime = false;  // holds still while a pop-up has stopped game time
}

engine::GameObject* AddAchievementBanner(engine::GameObject* canvas) {
    engine::GameObject* banner =
        ui::CreatePanel(canvas, "AchievementUnlocked", {kBannerHidden.x, kBannerHidden.y},
                        {760.0f, 130.0f}, ui::Theme::kPanelLight);
    ui::CreateText(banner, "Text", "ACHIEVEMENT UNLOCKED!", {}, {720.0f, 100.0f}, 48.0f,
                   ui::Theme::kGold);
    AddBannerTween(banner, "movedown", kBannerHidden, kBannerShown, ui::Ease::OutBack);
    AddBannerTween(banner, "moveup", kBannerShown, kBannerHidden, ui::Ease::InQuad);
    banner->SetActive(false);
    return banner;
}

}  // namespace

PopUpScript* AddPopUpScript(engine::World& world) {
    engine::GameObject* canvas = ui::CreateCanvas(world, "PopUp", CanvasOrder::kPopUp);
    auto* popUp = canvas->AddComponent<PopUpScript>();
    engine::GameObject* panel = ui::CreatePanel(canvas, "PopUpPanel", {}, {}, ui::Theme::kOverlay);
    engine::GameObject* box =
        ui::CreatePanel(panel, "Box", {}, {1000.0f, 560.0f}, ui::Theme::kPanelLight);
    popUp->heading = ui::CreateText(box, "Heading", "", {0.0f, 190.0f}, {900.0f, 90.0f}, 64.0f,
                                    ui::Theme::kGold);
    popUp->message = ui::CreateText(box, "Message", "", {0.0f, 30.0f}, {900.0f, 200.0f}, 42.0f);
    ui::Button* close = ui::CreateButton(box, "Close", "OK", {0.0f, -190.0f}, {320.0f, 110.0f});
    engine::BindOperation(close->onClick, popUp, "PopUpScript.BackFromPopUp");
    close->gameObject().AddComponent<engine::BackButton>();  // Esc closes the pop-up
    popUp->buttontext = close->gameObject().Find("Text")
                            ? close->gameObject().Find("Text")->GetComponent<ui::Text>()
                            : nullptr;
    popUp->popUpPanel = panel;
    panel->SetActive(false);
    popUp->achievementUnlocked = AddAchievementBanner(canvas);
    return popUp;
}

}  // namespace scenes
