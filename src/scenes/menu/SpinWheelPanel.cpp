// The lucky wheel over the menu: its SPIN button beside PLAY with the cooldown under it, and
// the wheel of eight prizes around the button that spins it.
#include <cmath>
#include <string>

#include "menu/MainMenuManager.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "rewards/timer.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

// Builds the prize wheel dialog and the menu button that opens it, around one timer component that
// holds their shared state. AddSpinWheelPanel is the way in: it loads the prizes, lays one segment
// for each around the wheel, and hands the panel, texts and buttons to the component. The SPIN
// button on the menu is added last, and only if the menu panel already exists.
const std::string kTimer = "timer.";
// Keeps the prizes inside the rim and off the centre button: a segment reaches from 242 - 78 = 164
// to 320, between the button's 115 and the rim's 335. With eight prizes the centres are about 185
// apart, enough for lights 182 wide.
constexpr float kRadius = 242.0f;
constexpr glm::vec2 kSegmentSize{156.0f, 156.0f};
// Faces alternate by k % 2, so an odd number of prizes would put two of the same colour side by
// side where the circle closes.
constexpr glm::vec4 kSegmentFaces[] = {{0.55f, 0.27f, 0.13f, 1.0f}, {0.33f, 0.24f, 0.14f, 1.0f}};
constexpr glm::vec4 kLight{1.0f, 0.82f, 0.25f, 0.85f};

// A segment's children: 0 the pointer's light (behind), 1 the coin, 2 the amount.
void AddSegment(engine::GameObject* wheel, int k, int count, const SpinPrize& prize, timer* spin) {
    // Sine for x and cosine for y start at the top and go clockwise: with eight prizes, k = 0 sits
    // at (0, 242) and k = 2 at (242, 0).
    const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(count);
    const glm::vec2 at{kRadius * std::sin(angle), kRadius * std::cos(angle)};
    engine::GameObject* segment = ui::CreatePanel(wheel, "Prize" + std::to_string(k + 1), at,
                                                  kSegmentSize, kSegmentFaces[k % 2]);
    auto* face = segment->GetComponent<ui::Image>();
    face->cornerRadius = kSegmentSize.x * 0.5f;
    face->raycastTarget = false;
    // The light is 26 larger than the face, so a ring of 13 shows around it. It has to be created
    // first to stay child 0.
    ui::Image* light = ui::CreateImage(segment, "Light", "", {}, kSegmentSize + 26.0f, kLight);
    light->cornerRadius = (kSegmentSize.x + 26.0f) * 0.5f;
    light->gameObject().SetActive(false);
    ui::CreateImage(segment, "Coin", "coin", {0.0f, 22.0f}, {70.0f, 70.0f});
    ui::CreateText(segment, "Amount", std::to_string(prize.coins), {0.0f, -42.0f}, {160.0f, 50.0f},
                   40.0f)
        ->bold = true;
    // Segments are pushed in prize order, so segments[k] shows prizes[k].
    spin->segments.push_back(segment);
}

void AddSpinButton(engine::GameObject* menuPanel, MainMenuManager* menu, timer* spin) {
    ui::Button* open =
        AddIconButton(menuPanel, "Spin", "SPIN", "gift", {640.0f, 30.0f}, {330.0f, 140.0f},
                      ui::Theme::kButtonSecondary, spin, kTimer + "OpenWheel");
    AddPopIn(&open->gameObject(), 0.12f);
    InTallWindow(&open->gameObject(), {450.0f, 260.0f}, 1.8f);
    ui::Image* ready = ui::CreateImage(&open->gameObject(), "Ready", "circle", {150.0f, 55.0f},
                                       {40.0f, 40.0f}, ui::Theme::kHealth);
    spin->readyMark = &ready->gameObject();
    spin->menuTimerText = ui::CreateText(&open->gameObject(), "Countdown", "", {0.0f, -100.0f},
                                         {330.0f, 50.0f}, 36.0f, kCaption);
    // Joins the menu's existing tween group so the button animates with the rest of the menu;
    // without a group it is left out.
    if (auto* group = menu->MenuAnimation.Get()) group->members.push_back(&open->gameObject());
}

}  // namespace

void AddSpinWheelPanel(engine::GameObject* canvas, MainMenuManager* menu) {
    // The component sits on this holder and not on the dialog panel, so switching the panel off
    // does not switch off the object the timer lives on.
    engine::GameObject* holder = canvas->world().CreateObject("SpinWheel", canvas);
    auto* spin = holder->AddComponent<timer>();
    // Six hours in seconds: 21600.
    spin->timernum = 6 * 3600.0f;
    spin->prizes = LoadSpinPrizes();

    engine::GameObject* panel = nullptr;
    engine::GameObject* box =
        AddDialog(holder, "SpinPanel", {0.0f, -20.0f}, {1000.0f, 900.0f}, &panel);
    InTallWindow(box, {0.0f, 0.0f}, 1.7f);
    spin->wheelPanel = panel;
    AddTitle(box, "LUCKY SPIN", {0.0f, 385.0f}, 70.0f, 800.0f);
    engine::GameObject* wheel =
        ui::CreatePanel(box, "Wheel", {0.0f, -10.0f}, {670.0f, 670.0f}, {0.2f, 0.15f, 0.09f, 1.0f});
    auto* rim = wheel->GetComponent<ui::Image>();
    rim->cornerRadius = 335.0f;
    rim->raycastTarget = false;
    // Prizes must be loaded by now. An empty list gives a wheel without segments and never reaches
    // the division by count.
    const int count = static_cast<int>(spin->prizes.size());
    for (int k = 0; k < count; ++k) AddSegment(wheel, k, count, spin->prizes[k], spin);
    ui::Button* go = ui::CreateButton(wheel, "SpinButton", "SPIN", {}, {230.0f, 230.0f});
    if (auto* face = go->gameObject().GetComponent<ui::Image>()) face->cornerRadius = 115.0f;
    // No operation is bound to this button here, unlike Close; the component gets it through
    // spinButton.
    spin->spinButton = go;
    spin->timerText = ui::CreateText(box, "Countdown", "", {0.0f, -390.0f}, {600.0f, 60.0f}, 44.0f,
                                     ui::Theme::kGold);
    MarkAsBack(AddButton(box, "Close", "X", {430.0f, 380.0f}, {100.0f, 100.0f},
                         ui::Theme::kButtonDanger, spin, kTimer + "CloseWheel"));
    if (auto* menuPanel = menu->MenuPanel.Get()) AddSpinButton(menuPanel, menu, spin);
}

}  // namespace scenes
