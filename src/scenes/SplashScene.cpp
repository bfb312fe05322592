/*
 * Builds the splash scene from two full panels on one canvas: a title with a tap button, shown
 * first, and a loading panel that starts hidden. SplashManager receives both panels, and the tap
 * calls its TapButton. The loading panel carries its own script for the tips and the counter,
 * while a tween fills the bar.
 */
#include <string>
#include <vector>

#include "core/LoadingScript.h"
#include "core/SplashManager.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/FlowScenes.h"
#include "scenes/LongLivedControllers.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// Typed one every 2 s: with the quick typewriter below each is typed whole within 1.8 s
// (0.3 s + 30 characters x 0.05 s), so keep them to 30 characters.
const std::vector<std::string> kTips = {
    "Hold SHIFT to sprint.",
    "Prey tire: keep running!",
    "F strikes. E opens powers.",
    "Drag the mouse to look around.",
};
// The longest tip has exactly 30 characters and needs 0.3 + 1.5 = 1.8 s; the shortest has 21 and
// needs 1.35 s. Raising either constant lowers the length a tip may have.
constexpr float kTipDelaySeconds = 0.3f;
constexpr float kTipSecondsPerCharacter = 0.05f;

// The bar is full a moment before the menu arrives, so the counter shows 100%.
constexpr float kBarFillSeconds = SplashManager::kMenuDelaySeconds - 0.5f;

// Puts the bar over a track of the same size and gives the bar and the counter to the loading
// script.
void AddLoadingBar(engine::GameObject* panel, LoadingScript* loading) {
    ui::CreateImage(panel, "LoadingBarTrack", "", {0.0f, -250.0f}, {1200.0f, 56.0f},
                    ui::Theme::kPanelLight);
    ui::Image* bar = ui::CreateImage(panel, "LoadingBar", "", {0.0f, -250.0f}, {1200.0f, 56.0f},
                                     ui::Theme::kButton);
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    // Starts empty, as the tween does, so no full bar shows before the tween begins.
    bar->fillAmount = 0.0f;
    auto* fill = bar->gameObject().AddComponent<ui::Tween>();
    fill->id = "loadingbar";
    fill->property = ui::TweenProperty::FillAmount;
    fill->from = glm::vec3(0.0f);
    fill->to = glm::vec3(1.0f);
    fill->duration = kBarFillSeconds;
    fill->ease = ui::Ease::Linear;
    // Runs on game time, so the bar stands still if game time is stopped.
    fill->unscaledTime = false;
    fill->autoPlay = true;  // starts when the loading panel is shown
    loading->LoadingBar = bar;
    loading->counter =
        ui::CreateText(panel, "Counter", "0%", {0.0f, -330.0f}, {400.0f, 70.0f}, 48.0f);
}

engine::GameObject* AddLoadingPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = ui::CreatePanel(canvas, "LoadingPanel", {}, {}, ui::Theme::kPanel);
    auto* loading = panel->AddComponent<LoadingScript>();
    loading->RandomText = kTips;
    loading->InitialLoading = true;
    loading->typewriter.leadingCharBeforeDelay = true;
    loading->typewriter.delayBeforeStart = kTipDelaySeconds;
    loading->typewriter.timeBtwChars = kTipSecondsPerCharacter;
    loading->typewriter.textObject =
        ui::CreateText(panel, "Tip", "", {0.0f, 40.0f}, {1500.0f, 120.0f}, 60.0f);
    ui::CreateText(panel, "Title", "LOADING", {0.0f, 300.0f}, {800.0f, 100.0f}, 72.0f,
                   ui::Theme::kGold);
    AddLoadingBar(panel, loading);
    // Hidden once complete. The bar's tween plays by itself when the panel appears, so leaving the
    // panel active would start the bar before the player has tapped.
    panel->SetActive(false);
    return panel;
}

// Unlike the loading panel, this one is left active, so it is what the player sees first.
engine::GameObject* AddTapToPlayPanel(engine::GameObject* canvas, SplashManager* splash) {
    engine::GameObject* panel =
        ui::CreatePanel(canvas, "TapToPlayPanel", {}, {}, ui::Theme::kPanel);
    ui::CreateText(panel, "Title", "SAVANNA HUNT", {0.0f, 200.0f}, {1400.0f, 200.0f}, 140.0f,
                   ui::Theme::kGold)
        ->bold = true;
    ui::Button* tap =
        ui::CreateButton(panel, "TapToPlay", "TAP TO PLAY", {0.0f, -220.0f}, {640.0f, 160.0f});
    engine::BindOperation(tap->onClick, splash, "SplashManager.TapButton");
    return panel;
}

}  // namespace

void BuildSplashScene(engine::World& world) {
    AddLongLivedControllers(world);
    engine::GameObject* canvas = ui::CreateCanvas(world, "SplashCanvas", CanvasOrder::kScreen);
    auto* splash = canvas->AddComponent<SplashManager>();
    // Both fields are filled while the scene is built, so the manager has its panels before a tap
    // can arrive.
    splash->TapToPlaypanel = AddTapToPlayPanel(canvas, splash);
    splash->loadingpanel = AddLoadingPanel(canvas);
}

}  // namespace scenes
