// The seven achievements of the trophies dialog: a row each with its title, what opens it, its
// coins, and its lock, claim button or claimed mark; a coin burst over the box on a claim.
#include <string>

#include "menu/MainMenuManager.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Effects.h"
#include "rewards/AcheivementScript.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

// One row of the table below. The table must have kCount entries: one too many fails to compile,
// but a missing one compiles and leaves null texts that AddRow would turn into strings.
struct Achievement {
    const char* title;
    const char* how;
    int coins;
};

// In the order of the unlock table: career levels opened, then Frost and Blaze owned.
constexpr Achievement kAchievements[AcheivementScript::kCount] = {
    {"FIRST BLOOD", "Open career level 5", 200},
    {"STALKER", "Open career level 7", 300},
    {"PACK HUNTER", "Open career level 10", 500},
    {"ICE KING", "Own Frost", 750},
    {"WILDFIRE", "Own Blaze", 1000},
    {"TERROR OF THE PLAINS", "Open career level 15", 1500},
    {"KING OF THE SAVANNA", "Open career level 19", 2500},
};

// Row i sits at 265 - 88 * i, so the seventh is at -263. Rows are 78 high, which leaves a gap of
// 10 between them.
constexpr float kTopRow = 265.0f;
constexpr float kRowStep = 88.0f;
constexpr glm::vec2 kRowSize{1340.0f, 78.0f};
constexpr glm::vec2 kClaimSize{220.0f, 66.0f};
constexpr glm::vec4 kRowFace{0.3f, 0.22f, 0.13f, 1.0f};

// Returns the label so that the caller can go on styling it, as AddRow does with bold.
ui::Text* AddLeftText(engine::GameObject* row, const std::string& name, const std::string& text,
                      glm::vec2 at, float width, float size, glm::vec4 color) {
    ui::Text* label = ui::CreateText(row, name, text, at, {width, 60.0f}, size, color);
    label->alignment = ui::TextAlign::Left;
    return label;
}

// Builds row i and appends its parts to the script's lists. It must run once for each index, in
// rising order, because the position in those lists is the only link between a widget and its
// achievement.
void AddRow(engine::GameObject* list, int i, AcheivementScript* achievements) {
    const Achievement& a = kAchievements[i];
    engine::GameObject* row = ui::CreatePanel(list, "Achievement" + std::to_string(i + 1),
                                              {0.0f, kTopRow - i * kRowStep}, kRowSize, kRowFace);
    auto* face = row->GetComponent<ui::Image>();
    face->cornerRadius = 18.0f;
    // The row's face is decoration and must not take pointer hits.
    face->raycastTarget = false;
    ui::CreateImage(row, "Icon", "trophy", {-620.0f, 0.0f}, {64.0f, 64.0f}, ui::Theme::kGold);
    AddLeftText(row, "Title", a.title, {-330.0f, 0.0f}, 500.0f, 38.0f, ui::Theme::kGold)->bold =
        true;
    AddLeftText(row, "How", a.how, {150.0f, 0.0f}, 420.0f, 32.0f, kCaption);
    ui::CreateImage(row, "Coin", "coin", {330.0f, 0.0f}, {54.0f, 54.0f});
    ui::Text* reward =
        AddLeftText(row, "Reward", "", {420.0f, 0.0f}, 120.0f, 38.0f, ui::Theme::kText);
    reward->bold = true;
    // The claim button, the lock and the DONE mark share one spot at x 560. The button and the
    // mark start hidden, so a new row shows the lock.
    ui::Button* claim = ui::CreateButton(row, "Claim", "CLAIM", {560.0f, 0.0f}, kClaimSize);
    claim->gameObject().SetActive(false);
    ui::Image* lock =
        ui::CreateImage(row, "Lock", "lock", {560.0f, 0.0f}, {56.0f, 56.0f}, kCaption);
    engine::GameObject* done = AddBadge(row, "Claimed", "DONE", {560.0f, 0.0f}, kClaimSize, kDone);
    done->SetActive(false);
    // These five lists run in parallel: entry i of each belongs to kAchievements[i]. A row that
    // skipped one of them would shift the rows after it.
    achievements->claimButtons.push_back(&claim->gameObject());
    achievements->lockimage.push_back(&lock->gameObject());
    achievements->claimed.push_back(done);
    achievements->rewardsText.push_back(reward);
    achievements->rewardsValue.push_back(a.coins);
}

void AddCoinBursts(engine::GameObject* box, AcheivementScript* achievements) {
    const glm::vec2 spots[] = {{-260.0f, 60.0f}, {0.0f, 120.0f}, {260.0f, 60.0f}};
    for (int k = 0; k < 3; ++k) {
        ui::Image* burst = ui::CreateImage(box, "Coins" + std::to_string(k + 1), "glow", spots[k],
                                           {300.0f, 300.0f}, {1.0f, 0.85f, 0.3f, 0.5f});
        // The coins form a small arch: x is -70, 0 and 70, and y is 0, 50 and 0. They are children
        // of the glow, so switching the glow on or off takes them along.
        for (int c = 0; c < 3; ++c)
            ui::CreateImage(&burst->gameObject(), "Coin" + std::to_string(c + 1), "coin",
                            {(c - 1) * 70.0f, (c % 2) * 50.0f}, {90.0f, 90.0f});
        AddPopIn(&burst->gameObject());
        // Bursts start hidden and are handed to the script through CoinsAnaimatin.
        burst->gameObject().SetActive(false);
        achievements->CoinsAnaimatin.push_back(&burst->gameObject());
    }
}

}  // namespace

// The script sits on an object of its own, created with no parent given, while the widgets go
// under the box. The menu's own fields must be filled before this call, since they are read here
// once.
void AddAchievementList(engine::GameObject* box, MainMenuManager* menu) {
    engine::GameObject* holder = box->world().CreateObject("Achievements");
    auto* achievements = holder->AddComponent<AcheivementScript>();
    engine::GameObject* list =
        ui::CreatePanel(box, "List", {0.0f, 0.0f}, {1360.0f, 700.0f}, glm::vec4(0.0f));
    // The list is a clear panel that just groups the rows, so it must not catch clicks.
    list->GetComponent<ui::Image>()->raycastTarget = false;
    for (int i = 0; i < AcheivementScript::kCount; ++i) AddRow(list, i, achievements);
    AddCoinBursts(box, achievements);
    // This takes the value the menu holds now; setting the menu's field later would not reach the
    // script.
    achievements->AchievementReadyImage = menu->AchievementReadyImage;
    // The path must match the object names used in the menu panel. If the panel or the button is
    // not found, the list still works, but acheivementbutton stays unset and no shine is added.
    if (auto* menuPanel = menu->MenuPanel.Get())
        if (engine::GameObject* button = menuPanel->Find("Row1/Achievements")) {
            auto* shine = button->AddComponent<ui::Shine>();
            shine->shining = false;
            achievements->acheivementbutton = button;
        }
}

}  // namespace scenes
