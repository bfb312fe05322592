// The main panel and the dialogs it opens: the exit question, achievements, rate-us, the
// not-enough-coins box and the alert of the mode and level panels.
#include <array>
#include <string>
#include <vector>

#include "menu/MainMenuManager.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

// Four buttons 390 wide at a step of 415 leave gaps of 25 and span 1635, which just fits the row's
// width of 1640.
constexpr glm::vec2 kSmallButton{390.0f, 110.0f};
constexpr float kRowStep = 415.0f;
// Dialogs that show beside the medium rectangle (bottom left) keep to its right.
constexpr glm::vec2 kBesideMrec{180.0f, 20.0f};
constexpr glm::vec2 kDialogSize{1080.0f, 620.0f};
// In a tall window a row of four breaks into two by two, twice as large.
constexpr float kTallRowScale = 2.0f;
// Measured before the row is scaled: buttons 110 high at a step of 150 leave 40 between the two
// lines.
constexpr float kTallRowStep = 150.0f;
// Widens the usual dialog box from 1080 by 620 to 1728 by 992.
constexpr float kTallDialogScale = 1.6f;
constexpr glm::vec2 kTallBesideMrec{0.0f, 300.0f};

// Operations are bound by text, so the compiler does not check them. Renaming a controller method
// means changing the string here as well.
const std::string kMenu = "MainMenuManager.";

// Centres four columns on zero: columns 0 to 3 land at -622.5, -207.5, 207.5 and 622.5.
float RowX(int column) {
    return (column - 1.5f) * kRowStep;
}

// Builds one row of the main panel, where each entry gives name, label, icon and controller
// method, in that order. The row stands at y in a wide window and at tallY in a tall one. Both
// arrangements have room for four buttons: a fifth would get x 1037.5, outside the row, and in a
// tall window it would land on the third.
engine::GameObject* AddButtonRow(engine::GameObject* panel, MainMenuManager* menu,
                                 const std::string& name, float y, float tallY,
                                 const std::vector<std::array<std::string, 4>>& buttons) {
    engine::GameObject* row =
        ui::CreatePanel(panel, name, {0.0f, y}, {1640.0f, 130.0f}, glm::vec4(0.0f));
    // The row is an invisible panel 1640 wide. Without this it could still take presses in the
    // gaps between its buttons.
    row->GetComponent<ui::Image>()->raycastTarget = false;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [buttonName, label, icon, operation] = buttons[i];
        glm::vec4 color = ui::Theme::kButtonSecondary;
        // The colour, and the Esc mark below, hang on the button's name, so renaming Exit or
        // FreeCoins in the lists quietly drops them.
        if (buttonName == "Exit") color = ui::Theme::kButtonDanger;
        if (buttonName == "FreeCoins") color = kAdBadge;
        ui::Button* button =
            AddIconButton(row, buttonName, label, icon, {RowX(static_cast<int>(i)), 0.0f},
                          kSmallButton, color, menu, kMenu + operation);
        if (buttonName == "Exit") MarkAsBack(button);  // Esc on the main panel asks to quit
        // Folds the row into two by two. Entries 0 and 1 go to x -207.5 and 207.5 at y 75, and
        // entries 2 and 3 to the same columns at y -75, all relative to the row.
        const int column = static_cast<int>(i % 2);
        const float line = i < 2 ? 0.5f : -0.5f;
        PartInTallWindow(&button->gameObject(), {(column - 0.5f) * kRowStep, line * kTallRowStep});
    }
    // The folded block is given as 830 by 300, two steps each way, in place of the wide row's 1640
    // by 130. At double scale it takes 1660 by 600.
    InTallWindow(row, {0.0f, tallY}, kTallRowScale, {2.0f * kRowStep, 2.0f * kTallRowStep});
    return row;
}

}  // namespace

// Builds the one panel here that starts switched on. The order inside matters: a widget is placed
// first, then given its entrance tween, and the group that gathers the four moving blocks comes
// last, when they all exist.
void AddMainPanel(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = AddScreen(canvas, "MenuPanel", true);
    menu->MenuPanel = panel;
    ui::Text* title = AddTitle(panel, "SAVANNA HUNT", {0.0f, 320.0f}, 140.0f, 1500.0f);
    // The slide takes the title's present place as its end, so it has to follow the placing: the
    // title drops from y 820 to 320.
    AddSlideIn(&title->gameObject(), {0.0f, 500.0f});
    InTallWindow(&title->gameObject(), {0.0f, 1100.0f}, 1.2f);
    // The tagline is a child of the title, so it slides and scales along with it and needs no
    // tween or tall place of its own.
    ui::CreateText(&title->gameObject(), "Tagline", "BE THE KING OF THE HUNT", {0.0f, -120.0f},
                   {1000.0f, 60.0f}, 42.0f, kCaption);
    ui::Button* play = AddButton(panel, "Play", "PLAY", {0.0f, 30.0f}, {560.0f, 180.0f},
                                 ui::Theme::kButton, menu, kMenu + "Playbtn");
    // The growing delays, 0.1 here and then 0.15 and 0.2 for the rows, bring the blocks in one
    // after another behind the title.
    AddPopIn(&play->gameObject(), 0.1f);
    InTallWindow(&play->gameObject(), {0.0f, 660.0f}, 1.9f);
    // The wide rows stand 150 apart. In a tall window they stand 640 apart, which leaves 40
    // between two folded blocks of 600.
    engine::GameObject* first =
        AddButtonRow(panel, menu, "Row1", -200.0f, -360.0f,
                     {{"Shop", "SHOP", "shop", "OpenStore"},
                      {"FreeCoins", "FREE +100", "video", "WatchRewardedGetinto100Coins"},
                      {"Achievements", "TROPHIES", "trophy", "OpenAcheivement"},
                      {"RateUs", "RATE US", "star", "ShowOpenRateus"}});
    engine::GameObject* second = AddButtonRow(panel, menu, "Row2", -350.0f, -1000.0f,
                                              {{"Settings", "SETTINGS", "settings", "OpenSetting"},
                                               {"MoreGames", "MORE GAMES", "gift", "MoreGames"},
                                               {"Privacy", "PRIVACY", "shield", "PrivacyPolicy"},
                                               {"Exit", "QUIT", "exit", "ExitPanelOpen"}});
    // The info box is long-lived; the press finds it when it comes.
    ui::Button* info = ui::CreateButton(panel, "Info", "INFO", {440.0f, 470.0f}, {220.0f, 90.0f},
                                        ui::Theme::kButtonSecondary);
    engine::BindOperation(info->onClick, nullptr, "InfoBox.EnablePanel", {"true"});
    InTallWindow(&info->gameObject(), {-700.0f, 1480.0f}, 1.4f);
    AddPopIn(first, 0.15f);
    AddPopIn(second, 0.2f);
    // The badge is looked up by the button name given in the first row's list, so the two strings
    // must match. It hangs on the button and therefore moves with it.
    menu->AchievementReadyImage =
        &ui::CreateImage(first->Find("Achievements"), "Ready", "circle", {165.0f, 45.0f},
                         {36.0f, 36.0f}, ui::Theme::kHealth)
             ->gameObject();
    // Hidden from the start; the controller holds the pointer with which to show it.
    menu->AchievementReadyImage->SetActive(false);
    menu->MenuAnimation =
        AddGroup(panel, "menu", {&title->gameObject(), &play->gameObject(), first, second});
}

namespace {

void AddExitDialog(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = nullptr;
    // AddDialog returns the box, which takes the content, and hands out the surrounding shade
    // through panel. The controller keeps the shade, because switching it on or off takes the box
    // with it.
    engine::GameObject* box = AddDialog(canvas, "ExitPanel", kBesideMrec, kDialogSize, &panel);
    // Only the box gets a tall place; the shade is not moved or scaled with it.
    InTallWindow(box, kTallBesideMrec, kTallDialogScale);
    menu->ExitPanel = panel;
    AddTitle(box, "QUIT GAME?", {0.0f, 190.0f}, 80.0f, 900.0f);
    ui::CreateText(box, "Message", "Are you sure you want to leave the savanna?", {0.0f, 30.0f},
                   {900.0f, 120.0f}, 44.0f);
    AddButton(box, "Yes", "YES, QUIT", {-230.0f, -190.0f}, {380.0f, 120.0f},
              ui::Theme::kButtonDanger, menu, kMenu + "QuitGame");
    // Esc in this dialog means staying. The quit button is deliberately left without the mark, so
    // a second Esc does not leave the game.
    MarkAsBack(AddButton(box, "No", "NO, STAY", {230.0f, -190.0f}, {380.0f, 120.0f},
                         ui::Theme::kButtonSecondary, menu, kMenu + "ExitPanelClose"));
}

void AddAchievementDialog(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* box =
        AddDialog(canvas, "AchievementPanel", {0.0f, -30.0f}, {1440.0f, 880.0f}, &panel);
    InTallWindow(box, {0.0f, 0.0f}, 1.3f);
    menu->AcheivementPanel = panel;
    AddTitle(box, "TROPHIES", {0.0f, 365.0f}, 76.0f, 900.0f);
    AddAchievementList(box, menu);
    AddIconButton(box, "Shop", "SHOP", "shop", {-230.0f, -370.0f}, {380.0f, 100.0f},
                  ui::Theme::kButtonSecondary, menu, kMenu + "OpenStoreFromAchievement");
    MarkAsBack(AddButton(box, "Close", "CLOSE", {230.0f, -370.0f}, {380.0f, 100.0f},
                         ui::Theme::kButtonDanger, menu, kMenu + "CloseAcheivement"));
    // The group sits on the shade but holds the box, since that is the object AddDialog gave the
    // pop-in tween.
    menu->Achievementanimation = AddGroup(panel, "Achievement", {box});
}

void AddRateUsDialog(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* box = AddDialog(canvas, "RateUsPanel", kBesideMrec, kDialogSize, &panel);
    InTallWindow(box, kTallBesideMrec, kTallDialogScale);
    // Two pointers for two jobs: the shade to show or hide the dialog, and the box because it
    // carries the pop-in.
    menu->RateUsPanel = panel;
    menu->Rateuspanelanim = box;
    AddTitle(box, "ENJOYING THE HUNT?", {0.0f, 210.0f}, 72.0f, 1000.0f);
    ui::CreateText(box, "Message", "Tap a star to rate Savanna Hunt.", {0.0f, 110.0f},
                   {900.0f, 70.0f}, 42.0f, kCaption);
    engine::GameObject* stars =
        ui::CreatePanel(box, "Stars", {0.0f, -20.0f}, {900.0f, 170.0f}, glm::vec4(0.0f));
    stars->GetComponent<ui::Image>()->raycastTarget = false;
    // The pulse sits on the row rather than on the single stars, so the five swell together, and
    // one tween is enough for the controller to hold.
    auto* pulse = stars->AddComponent<ui::Tween>();
    pulse->property = ui::TweenProperty::Scale;
    pulse->from = glm::vec3(1.0f);
    pulse->to = glm::vec3(1.07f);
    pulse->duration = 0.6f;
    pulse->loops = -1;
    pulse->ease = ui::Ease::InOutQuad;
    menu->StarAnimator = pulse;
    // Star centres run from -340 to 340 in steps of 170. The dialog opens with the first two stars
    // filled, and the glow is switched on for the other three.
    for (int i = 0; i < 5; ++i) {
        // A star is a picture that takes presses; its first child is its glow.
        ui::Image* image =
            ui::CreateImage(stars, "Star" + std::to_string(i + 1), i < 2 ? "star" : "star_empty",
                            {(i - 2) * 170.0f, 0.0f}, {150.0f, 150.0f});
        image->raycastTarget = true;
        auto* star = image->gameObject().AddComponent<ui::Button>();
        // The argument counts from zero although the object names count from one: Star1 sends "0"
        // and Star5 sends "4".
        engine::BindOperation(star->onClick, menu, kMenu + "StarSelected", {std::to_string(i)});
        ui::CreateImage(&image->gameObject(), "Glow", "glow", {}, {120.0f, 120.0f},
                        {1.0f, 0.9f, 0.5f, 0.3f})
            ->gameObject()
            .SetActive(i >= 2);
        // Pushed in loop order, so a star's place in the list equals the number its press sends.
        menu->Stars.push_back(image);
    }
    ui::Button* rate = AddButton(box, "Rate", "RATE", {-230.0f, -210.0f}, {380.0f, 120.0f},
                                 ui::Theme::kButton, menu, kMenu + "RateUsFunction");
    // AddPopIn sets the tween to play by itself. That is switched off here, so the button's pop
    // has to be started by code.
    AddPopIn(&rate->gameObject())->autoPlay = false;
    menu->rateUsButton = &rate->gameObject();
    ui::Button* close = AddButton(box, "Close", "LATER", {230.0f, -210.0f}, {380.0f, 120.0f},
                                  ui::Theme::kButtonDanger, menu, kMenu + "CloseRateUs");
    MarkAsBack(close);
    menu->CloseButton = &close->gameObject();
}

void AddNotEnoughCoinsDialog(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* box =
        AddDialog(canvas, "NotEnoughCoinsPanel", {0.0f, 0.0f}, kDialogSize, &panel);
    InTallWindow(box, {0.0f, 0.0f}, kTallDialogScale);
    menu->NotEnoughCoinsPanel = panel;
    // Both fields point at the same box, so whatever is done through one shows through the other.
    menu->notEnoughCoinContainer = box;
    menu->notenoughcoinspopup = box;
    AddTitle(box, "NOT ENOUGH COINS", {0.0f, 200.0f}, 76.0f, 1000.0f);
    ui::CreateImage(box, "Coin", "coin", {0.0f, 50.0f}, {130.0f, 130.0f});
    ui::CreateText(box, "Message", "Win levels or visit the shop for more coins.", {0.0f, -70.0f},
                   {950.0f, 80.0f}, 42.0f);
    AddIconButton(box, "Shop", "SHOP", "shop", {-230.0f, -200.0f}, {380.0f, 120.0f},
                  ui::Theme::kButton, menu, kMenu + "OpenStoreFromNotEnoughCoins");
    MarkAsBack(AddButton(box, "Close", "CLOSE", {230.0f, -200.0f}, {380.0f, 120.0f},
                         ui::Theme::kButtonDanger, menu, kMenu + "CloseNotEnoughCoins"));
}

void AddAlert(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* box = AddDialog(canvas, "AlertPopup", {0.0f, 0.0f}, kDialogSize, &panel);
    InTallWindow(box, {0.0f, 0.0f}, kTallDialogScale);
    menu->UnlockModeAlertPopup = panel;
    menu->alertpopup = box;
    ui::CreateImage(box, "Lock", "lock", {0.0f, 190.0f}, {120.0f, 120.0f}, ui::Theme::kGold);
    // The message starts empty and its pointer is kept, so one alert can serve several reasons.
    menu->UnlockModeAlertText =
        ui::CreateText(box, "Message", "", {0.0f, 20.0f}, {950.0f, 180.0f}, 46.0f);
    // The longer label needs a button 480 wide. It spans -490 to -10, and the close button starts
    // at 80, so both stay inside the box's half width of 540.
    ui::Button* watch =
        AddIconButton(box, "WatchAd", "WATCH AD · UNLOCK", "video", {-250.0f, -200.0f},
                      {480.0f, 120.0f}, kAdBadge, menu, kMenu + "ShowAdForModeUnlocked");
    // Kept apart from the popup so that the advert offer can be shown or hidden on its own.
    menu->alertWatchButton = &watch->gameObject();
    MarkAsBack(AddButton(box, "Close", "CLOSE", {270.0f, -200.0f}, {380.0f, 120.0f},
                         ui::Theme::kButtonDanger, menu, kMenu + "CloseAlertPopup"));
}

}  // namespace

// The dialogs can be built in advance because AddDialog leaves them switched off until something
// shows them.
void AddMenuDialogs(engine::GameObject* canvas, MainMenuManager* menu) {
    AddExitDialog(canvas, menu);
    AddAchievementDialog(canvas, menu);
    AddRateUsDialog(canvas, menu);
    AddNotEnoughCoinsDialog(canvas, menu);
    AddAlert(canvas, menu);
}

}  // namespace scenes
