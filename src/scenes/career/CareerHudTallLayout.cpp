// The play HUD in a tall window: the thumbs' controls grow and gather along the bottom (the
// moves between the minimap and STRIKE, the powers above the moves, POWER and AUTO above
// STRIKE), the bars, tasks and pause along the top, and the play area between them stays
// clear. Positions are from the edge or corner each control is pinned to.
#include <string>
#include <vector>

#include "career/GameManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "scenes/TallWindowLayout.h"
#include "scenes/career/CareerHudBuilder.h"

namespace {

using engine::GameObject;
using scenes::tall_window::kDesign;
using scenes::tall_window::Place;
using scenes::tall_window::PlaceTogether;

constexpr float kMargin = 16.0f;
// The banner keeps its own height (100) while the arrangement shrinks with the window, to 2/3 at
// a UI scale of 150%: what is beside it at the top starts this far down.
constexpr float kBelowBanner = 155.0f;
constexpr float kThumbScale = 1.6f;  // the moves, powers, POWER, AUTO and pause
constexpr float kStrikeScale = 1.65f;
// The right-hand column over STRIKE, and the rows of the bottom, by their centres.
constexpr float kColumnX = -211.0f;
constexpr float kPowerY = 524.0f;  // from the bottom
constexpr float kAutoY = 746.0f;
constexpr float kMiddle = kDesign.y * 0.5f;
constexpr float kTutorialY = -629.0f;  // from the middle: low, above the thumbs' controls

std::vector<GameObject*> Children(GameObject& hud, const std::vector<std::string>& names) {
    std::vector<GameObject*> out;
    for (const std::string& name : names)
        if (GameObject* child = hud.Find(name)) out.push_back(child);
    return out;
}

void PlaceTop(PortraitLayout& layout, GameObject& hud) {
    // The bars with their captions and values, grown about the panel's top-left corner, under
    // the banner's band (the panel would reach under the banner beside it).
    PlaceTogether(layout,
                  Children(hud, {"StatsBack", "HealthLabel", "HealthBar", "HealthText",
                                 "StaminaLabel", "StaminaBar", "StaminaText"}),
                  {10.0f, -20.0f}, {kMargin, -kBelowBanner}, kThumbScale);
    Place(layout, hud, "PauseButton", {-104.0f, -104.0f}, kThumbScale);
    Place(layout, hud, "TaskButton", {184.0f, -449.0f}, kThumbScale);
    // Under the pause button, at the right edge (it is pinned to the left one).
    Place(layout, hud, "PartnerHealth", {kDesign.x - kMargin - 295.0f, -272.0f}, 1.55f);
    Place(layout, hud, "TowerHealth", {0.0f, -460.0f}, 1.3f);
    // Below the open task panel.
    Place(layout, hud, "AutoAttackSelect", {0.0f, -1200.0f}, 1.3f);
}

void PlaceBottom(PortraitLayout& layout, GameObject& hud) {
    Place(layout, hud, "AttackButton", {kColumnX, 206.0f}, kStrikeScale);
    // These two are pinned to the right edge's middle.
    Place(layout, hud, "PowerBar", {kColumnX, kPowerY - kMiddle}, kThumbScale);
    Place(layout, hud, "PowerBtnShadow", {kColumnX, kPowerY - kMiddle}, kThumbScale);
    Place(layout, hud, "AutoAttackButton", {kColumnX, kAutoY - kMiddle}, kThumbScale);
    PlaceTogether(
        layout,
        Children(hud, {"SpecialPower1", "SpecialPower2", "SpecialPower3", "PowerBarContainer"}),
        {-630.0f, 90.0f}, {-974.0f, 320.0f}, kThumbScale);
    PlaceTogether(layout,
                  Children(hud, {"SpecialMove1", "SpecialMove2", "SpecialMove3", "SpecialMove4",
                                 "SpecialMove5"}),
                  {400.0f, 70.0f}, {596.0f, 108.0f}, kThumbScale);
    Place(layout, hud, "ControlsLegend", {712.0f, 528.0f}, kThumbScale);
}

void PlaceCutScene(PortraitLayout& layout, GameObject& letterbox) {
    // Taller bars, so SKIP and the objective line fit them at a size a thumb finds (grown
    // about their middles, they reach past the window's sides).
    Place(layout, letterbox, "Top", {0.0f, -120.0f}, 2.0f);
    Place(layout, letterbox, "Bottom", {0.0f, 120.0f}, 2.0f);
    Place(layout, letterbox, "ObjectiveText", {0.0f, 120.0f}, 1.5f, {1240.0f, 80.0f});
    Place(layout, letterbox, "SkipButton", {-184.0f, -120.0f}, kThumbScale);
    // Where AUTO was (it is pinned to the right edge's middle).
    Place(layout, letterbox, "StopAutoAttackButton", {kColumnX, kAutoY - kMiddle}, kThumbScale);
}

void PlacePanels(PortraitLayout& layout, GameObject& canvas) {
    // Hangs under the task button, as in a wide window.
    Place(layout, canvas, "TaskPanel", {341.0f, -530.0f}, 1.55f);
    Place(layout, canvas, "Captions", {0.0f, 1005.0f}, 1.4f);
    Place(layout, canvas, "IntroLine/IntroText", {0.0f, 900.0f}, 1.5f);
    Place(layout, canvas, "ObjectivePanel/Box", {0.0f, 0.0f}, 1.7f);
    Place(layout, canvas, "PausePanel/Box", {0.0f, 0.0f}, 2.0f);
    Place(layout, canvas, "FocusPausePanel/Text", {0.0f, 0.0f}, 1.4f);
    if (GameObject* tutorials = canvas.Find("Tutorials"))
        for (const auto& child : tutorials->children())
            Place(layout, child.get(), {0.0f, kTutorialY},
                  child->name == "JoystickTutorial" ? 1.6f : 1.55f);
}

}  // namespace

void ArrangeCareerHudForTallWindows(engine::World& world, GameManager& gm) {
    GameObject* canvas = world.FindByPath("Canvas");
    GameObject* hud = gm.MainGameUI.Get();
    if (!canvas || !hud) {
        engine::LogInfo("career: no HUD to arrange for a tall window");
        return;
    }
    PortraitLayout& layout = scenes::tall_window::LayoutOf(*canvas);
    PlaceTop(layout, *hud);
    PlaceBottom(layout, *hud);
    if (GameObject* minimap = world.FindByPath("MiniMapCanvas/MiniMap"))
        Place(layout, minimap, {252.0f, 252.0f}, 1.52f);
    if (GameObject* letterbox = gm.CutScneUI.Get()) PlaceCutScene(layout, *letterbox);
    PlacePanels(layout, *canvas);
}
