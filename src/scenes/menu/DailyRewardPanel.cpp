// The daily calendar over the menu: its button beside PLAY with the countdown under it, and the
// panel of seven day tiles with the claim and double buttons.
#include <string>

#include "menu/MainMenuManager.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "rewards/DAILYREWARDSCRIPT.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

const std::string kCalendar = "DAILYREWARDSCRIPT.";
// Tiles 190 wide at steps of 210 leave gaps of 20. Seven of them span 6 * 210 + 190 = 1450, inside
// the 1500 of the row.
constexpr glm::vec2 kTileSize{190.0f, 250.0f};
constexpr float kTileStep = 210.0f;
constexpr glm::vec4 kTileFace{0.3f, 0.22f, 0.13f, 1.0f};
constexpr glm::vec4 kTileShade{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 kClaimedTint{0.36f, 0.62f, 0.27f, 0.88f};
constexpr glm::vec4 kTodayLight{1.0f, 0.82f, 0.25f, 0.16f};

// A tile's children by position: 0 day label, 1 prize picture, 2 prize label, 3 the shade of a
// day not yet open, 4 the ready highlight, 5 the claimed mark.
ui::Image* AddTile(engine::GameObject* row, int dayIndex, DAILYREWARDSCRIPT* calendar) {
    // The last day gives the lion Frost instead of coins, so it gets another picture and a name in
    // place of an amount.
    const bool last = dayIndex == DAILYREWARDSCRIPT::kLastDay;
    // Day index 3 is the middle tile at x 0; index 0 is at -630 and index 6 at 630.
    engine::GameObject* tile =
        ui::CreatePanel(row, "Day" + std::to_string(dayIndex + 1),
                        {(dayIndex - 3) * kTileStep, 0.0f}, kTileSize, kTileFace);
    auto* face = tile->GetComponent<ui::Image>();
    face->cornerRadius = 22.0f;
    face->raycastTarget = false;
    // The tile's children must be created in the order listed above. A new child belongs after the
    // claimed mark, or inside one of the others, so that the known positions do not shift.
    ui::Text* label = ui::CreateText(tile, "Label", "DAY " + std::to_string(dayIndex + 1),
                                     {0.0f, 92.0f}, {180.0f, 50.0f}, 34.0f, ui::Theme::kGold);
    label->bold = true;
    ui::Image* picture =
        ui::CreateImage(tile, "Prize", last ? "lion" : "coin", {0.0f, 5.0f}, {110.0f, 110.0f});
    // The amount comes from the calendar's own ClaimAmount, so the tile does not keep a second
    // copy of the numbers.
    const std::string amount =
        last ? "FROST" : std::to_string(DAILYREWARDSCRIPT::ClaimAmount(dayIndex));
    ui::Text* value =
        ui::CreateText(tile, "Amount", amount, {0.0f, -85.0f}, {180.0f, 50.0f}, 38.0f);
    value->bold = true;
    ui::Image* shade = ui::CreateImage(tile, "Shade", "", {}, kTileSize, kTileShade);
    shade->cornerRadius = 22.0f;
    // Today's tile: a warm light over it and a TODAY strip on its top edge.
    ui::Image* ready = ui::CreateImage(tile, "Ready", "", {}, kTileSize, kTodayLight);
    ready->cornerRadius = 22.0f;
    // The badge hangs under the highlight, not the tile, so it is hidden along with it and takes
    // none of the tile's child positions.
    AddBadge(&ready->gameObject(), "Today", "TODAY", {0.0f, 125.0f}, {150.0f, 44.0f},
             ui::Theme::kHealth);
    ready->gameObject().SetActive(false);
    ui::Image* claimed = ui::CreateImage(tile, "Claimed", "", {}, kTileSize, kClaimedTint);
    claimed->cornerRadius = 22.0f;
    // The tick and its text are children of the mark for the same reason.
    ui::CreateImage(&claimed->gameObject(), "Tick", "tick", {0.0f, 10.0f}, {120.0f, 120.0f});
    ui::CreateText(&claimed->gameObject(), "Text", "CLAIMED", {0.0f, -85.0f}, {180.0f, 50.0f},
                   32.0f)
        ->bold = true;
    claimed->gameObject().SetActive(false);
    // Filled in day order, in step with rewardButtons, which receives the returned face of the
    // same tile.
    calendar->collectedObjects.push_back(&claimed->gameObject());
    if (last) {
        // The calendar keeps the last day's picture and label, so both can be changed after the
        // panel is built.
        calendar->seventhDayPicture = picture;
        calendar->seventhDayLabel = value;
    }
    return face;
}

// Builds the button that opens the calendar and hands its ready dot and countdown to the scripts.
// The calendar must exist already, as it is the button's target.
void AddCalendarButton(engine::GameObject* menuPanel, MainMenuManager* menu,
                       DAILYREWARDSCRIPT* calendar) {
    ui::Button* open = AddIconButton(
        menuPanel, "DailyReward", "DAILY", "calendar", {-640.0f, 30.0f}, {330.0f, 140.0f},
        ui::Theme::kButtonSecondary, calendar, kCalendar + "ShowRewardPanel");
    AddPopIn(&open->gameObject(), 0.12f);
    InTallWindow(&open->gameObject(), {-450.0f, 260.0f}, 1.8f);
    ui::Image* ready = ui::CreateImage(&open->gameObject(), "Ready", "circle", {150.0f, 55.0f},
                                       {40.0f, 40.0f}, ui::Theme::kHealth);
    ready->gameObject().SetActive(false);
    // The menu and the calendar refer to the same dot, so a change made through one is seen by the
    // other.
    menu->REWARDReadyImage = &ready->gameObject();
    calendar->REWARDReadyImage = &ready->gameObject();
    // The countdown is a child of the button, so it moves and scales with it. At y -100 it sits
    // below the button's lower edge at -70.
    calendar->menutimertext = ui::CreateText(&open->gameObject(), "Countdown", "00:00:00",
                                             {0.0f, -100.0f}, {330.0f, 50.0f}, 36.0f, kCaption);
    // The button joins the menu's animation group afterwards, so the group must have been made
    // before this call; without a group this step is skipped.
    if (auto* group = menu->MenuAnimation.Get()) group->members.push_back(&open->gameObject());
}

}  // namespace

// The script goes on a holder and the dialog is built under that holder, so the script's object is
// separate from the panel that is shown and hidden.
void AddDailyRewardPanel(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* holder = canvas->world().CreateObject("DailyReward", canvas);
    auto* calendar = holder->AddComponent<DAILYREWARDSCRIPT>();
    // Together these two set the wait between rewards to 24 hours.
    calendar->selectTimeFrame = DAILYREWARDSCRIPT::TimeFrame::Hours;
    calendar->time = 24;
    calendar->selectIndicatorType = DAILYREWARDSCRIPT::IndicatorType::EnableObject;

    engine::GameObject* panel = nullptr;
    // AddDialog returns the box that takes the contents and passes the whole panel back through
    // its last argument. The scripts keep the panel, while the widgets and the animation group
    // below use the box.
    engine::GameObject* box =
        AddDialog(holder, "DailyRewardPanel", {0.0f, -10.0f}, {1580.0f, 760.0f}, &panel);
    InTallWindow(box, {0.0f, 0.0f}, 1.2f);
    calendar->dailyRewardPanel = panel;
    menu->dailyRewardPanel = panel;
    AddTitle(box, "DAILY REWARD", {0.0f, 300.0f}, 84.0f, 1000.0f);
    ui::CreateText(box, "Hint", "Come back every day: a new reward waits each day.", {0.0f, 220.0f},
                   {1300.0f, 56.0f}, 38.0f, kCaption);
    engine::GameObject* row =
        ui::CreatePanel(box, "Days", {0.0f, 20.0f}, {1500.0f, 280.0f}, glm::vec4(0.0f));
    // The row is a clear holder for the tiles and must not take clicks.
    row->GetComponent<ui::Image>()->raycastTarget = false;
    // Days are added from first to last because the index in rewardButtons stands for the day.
    for (int k = 0; k < DAILYREWARDSCRIPT::kDays; ++k)
        calendar->rewardButtons.push_back(AddTile(row, k, calendar));
    calendar->timerText = ui::CreateText(box, "Countdown", "00:00:00", {-520.0f, -250.0f},
                                         {400.0f, 70.0f}, 52.0f, ui::Theme::kGold);
    ui::CreateText(box, "CountdownCaption", "NEXT REWARD", {-520.0f, -195.0f}, {400.0f, 44.0f},
                   32.0f, kCaption);
    ui::Button* claim = AddButton(box, "Claim", "CLAIM", {-50.0f, -240.0f}, {360.0f, 120.0f},
                                  ui::Theme::kButton, calendar, kCalendar + "ClaimReward");
    // Claim and double are kept as objects, so the calendar can show or hide each one as a whole.
    calendar->claimButton = &claim->gameObject();
    ui::Button* twice =
        AddIconButton(box, "Double", "CLAIM 2X", "video", {350.0f, -240.0f}, {400.0f, 120.0f},
                      kAdBadge, calendar, kCalendar + "WatchAdToGetDoubleReward");
    calendar->twoxbtn = &twice->gameObject();
    MarkAsBack(AddButton(box, "Close", "X", {720.0f, 310.0f}, {100.0f, 100.0f},
                         ui::Theme::kButtonDanger, calendar, kCalendar + "ClosePanel"));
    menu->dailyrewardcontainer = AddGroup(panel, "DailyReward", {box});

    // Without a menu panel the dialog is still built, but there is no button to open it, and the
    // ready dot and menu countdown stay unset.
    if (auto* menuPanel = menu->MenuPanel.Get()) AddCalendarButton(menuPanel, menu, calendar);
}

}  // namespace scenes
