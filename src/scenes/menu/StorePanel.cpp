// The coin shop and the settings panel's own buttons, both on the long-lived settings canvas.
#include <string>

#include "menu/PortraitLayout.h"
#include "menu/SettingsScript.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Tween.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

// Builds the coin shop dialog on the settings canvas and, separately, the two buttons at the foot
// of the settings box. AddStorePanel hands the panel, the balance label and the free-coins card to
// SettingsScript, whose operations the buttons call by name. AddSettingsButtons needs nothing from
// the shop.
const std::string kSettings = "SettingsScript.";

// The 100 appears in two texts here and is not passed to WatchAdToGetCoins, so changing the reward
// means changing both by hand.
engine::GameObject* AddFreeCoinsCard(engine::GameObject* box, SettingsScript* settings) {
    engine::GameObject* card =
        ui::CreatePanel(box, "FreeCoins", {0.0f, -30.0f}, {620.0f, 400.0f}, ui::Theme::kPanel);
    card->GetComponent<ui::Image>()->cornerRadius = ui::Theme::kCorner;
    ui::CreateImage(card, "Coins", "coin", {-110.0f, 75.0f}, {150.0f, 150.0f});
    ui::Text* amount = ui::CreateText(card, "Amount", "+100", {90.0f, 75.0f}, {260.0f, 100.0f},
                                      80.0f, ui::Theme::kGold);
    amount->bold = true;
    ui::Button* watch =
        AddIconButton(card, "Watch", "WATCH AD · GET 100", "video", {0.0f, -110.0f},
                      {540.0f, 120.0f}, kAdBadge, settings, kSettings + "WatchAdToGetCoins");
    // Relies on AddIconButton naming its label "Text".
    watch->gameObject().Find("Text")->GetComponent<ui::Text>()->fontSize = 36.0f;
    auto* tween = AddPopIn(card, 0.1f);
    tween->id = "storebtn";
    return card;
}

}  // namespace

void AddStorePanel(engine::GameObject* settingsRoot, SettingsScript* settings) {
    // InTallWindow needs a PortraitLayout on the canvas above the block. The check keeps a second
    // one from being added to a canvas that already has it.
    if (!settingsRoot->GetComponent<PortraitLayout>()) settingsRoot->AddComponent<PortraitLayout>();
    engine::GameObject* panel = nullptr;
    engine::GameObject* box =
        AddDialog(settingsRoot, "StorePanel", {0.0f, -20.0f}, {1200.0f, 820.0f}, &panel);
    InTallWindow(box, {0.0f, 0.0f}, 1.5f);
    settings->storePanel = panel;
    AddTitle(box, "COIN SHOP", {0.0f, 330.0f}, 84.0f, 900.0f);
    ui::Text* balance = AddCoinCounter(box, "Balance", {0.0f, 235.0f});
    // Both fields point to the same label, so a write through either one changes the single
    // balance shown.
    settings->alltextcoins = balance;
    settings->Storetext = balance;
    // The card carries the pop-in tween, so it is the card that goes into the list. This appends:
    // building the shop twice would leave two entries.
    settings->StoreAnimation.push_back(AddFreeCoinsCard(box, settings));
    MarkAsBack(AddIconButton(box, "Back", "BACK", "back", {0.0f, -325.0f}, {360.0f, 110.0f},
                             ui::Theme::kButtonDanger, settings, kSettings + "BackFromStorePanel"));
}

// Privacy is bound to `settings`, but Close passes a null target and names MainMenuManager in its
// text, as that component is not among the arguments. Both buttons top out at -155, and the
// display page laid over the box ends above that, so they stay in reach on each tab.
void AddSettingsButtons(engine::GameObject* settingsBox, SettingsScript* settings) {
    AddIconButton(settingsBox, "Privacy", "PRIVACY POLICY", "shield", {-200.0f, -210.0f},
                  {380.0f, 110.0f}, ui::Theme::kButtonSecondary, settings,
                  kSettings + "PrivacySetting");
    // Closing goes back to the main panel; the settings open only from there.
    MarkAsBack(AddButton(settingsBox, "Close", "CLOSE", {220.0f, -210.0f}, {340.0f, 110.0f},
                         ui::Theme::kButtonDanger, nullptr, "MainMenuManager.CloseSetting"));
}

}  // namespace scenes
