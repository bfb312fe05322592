#include "scenes/PopUpBuilder.h"

#include "menu/PortraitLayout.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdViewUi.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"
#include "scenes/CanvasOrder.h"
#include "scenes/menu/MenuWidgets.h"
#include "ui/PopUpScript.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// The notice hangs from the top of the screen under the advertisement banner's strip, and
// slides down from above the screen and back up. The medium rectangle stands in the bottom
// left corner: on a screen too short for both the notice shrinks, and in a tall window it
// grows (PopUpScript).
constexpr glm::vec2 kNoticeSize{760.0f, 130.0f};
constexpr float kNoticeGap = 16.0f;
constexpr float kNoticeTallScale = 1.8f;  // in a window held upright
constexpr glm::vec3 kBannerHidden{0.0f, kNoticeSize.y* kNoticeTallScale + kNoticeGap, 0.0f};
constexpr float kBannerSlideSeconds = 0.4f;
// The reward pop-up's box grows to the window's width in a tall window.
constexpr float kTallBoxScale = 1.7f;

float AdStripHeight() {
    return engine::sdk::AdViewSize(engine::sdk::AdSize::Banner).y;
}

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

engine::GameObject* AddAchievementBanner(engine::GameObject* canvas, PopUpScript* popUp) {
    engine::GameObject* banner =
        ui::CreatePanel(canvas, "AchievementUnlocked", {}, kNoticeSize, ui::Theme::kPanelLight);
    auto* rect = banner->GetComponent<ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.0f};
    const glm::vec3 shown{0.0f, -(AdStripHeight() + kNoticeGap), 0.0f};
    rect->anchoredPosition = glm::vec2(kBannerHidden);
    // A notice only: a press goes through it to the button under it.
    banner->GetComponent<ui::Image>()->raycastTarget = false;
    ui::CreateText(banner, "Text", "ACHIEVEMENT UNLOCKED!", {}, {720.0f, 100.0f}, 48.0f,
                   ui::Theme::kGold);
    AddBannerTween(banner, "movedown", kBannerHidden, shown, ui::Ease::OutBack);
    AddBannerTween(banner, "moveup", shown, kBannerHidden, ui::Ease::InQuad);
    banner->SetActive(false);
    const glm::vec2 mrec = engine::sdk::AdViewSize(engine::sdk::AdSize::MediumRectangle);
    popUp->achievementClearance = AdStripHeight() + 2.0f * kNoticeGap + mrec.y;
    popUp->achievementLargest = kNoticeTallScale;
    return banner;
}

}  // namespace

PopUpScript* AddPopUpScript(engine::World& world) {
    engine::GameObject* canvas = ui::CreateCanvas(world, "PopUp", CanvasOrder::kPopUp);
    auto* popUp = canvas->AddComponent<PopUpScript>();
    canvas->AddComponent<PortraitLayout>();
    engine::GameObject* panel = ui::CreatePanel(canvas, "PopUpPanel", {}, {}, ui::Theme::kOverlay);
    engine::GameObject* box =
        ui::CreatePanel(panel, "Box", {}, {1000.0f, 560.0f}, ui::Theme::kPanelLight);
    menu_ui::InTallWindow(box, {0.0f, 0.0f}, kTallBoxScale);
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
    popUp->achievementUnlocked = AddAchievementBanner(canvas, popUp);
    return popUp;
}

}  // namespace scenes
