// The lion panel: the lion on show with its arrows, its card (name, bars, price, owned or
// locked), the play, buy and try buttons, and the roster of six.
#include <cmath>
#include <string>

#include "menu/LionManager.h"
#include "menu/LionSelectionController.h"
#include "menu/LionStage.h"
#include "menu/MainMenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/camera/Camera.h"
#include "platform/object/GameObject.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/World.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

// Operation prefixes for the two targets of this panel's buttons: the menu and the roster
// controller. A button must be given the prefix that fits the component passed with it.
const std::string kMenu = "MainMenuManager.";
const std::string kRoster = "LionSelectionController.";
constexpr glm::vec2 kStageAt{-330.0f, 40.0f};
constexpr glm::vec2 kStageSize{700.0f, 560.0f};
// Measured from the middle of the stage. The stage reaches 350 to each side and an arrow is 110
// wide, so 420 leaves a gap of 15. The right arrow ends at x 145, just before the card begins at
// 160.
constexpr float kArrowX = 420.0f;
constexpr glm::vec2 kCardAt{480.0f, 70.0f};
constexpr glm::vec2 kCardSize{640.0f, 500.0f};
constexpr float kActionY = -265.0f;
constexpr float kRosterY = -420.0f;
// Roster buttons are 124 wide, so this step leaves 26 between neighbours.
constexpr float kRosterStep = 150.0f;

constexpr float kStageFieldOfView = 40.0f;

// A tall window: the stage on top with the arrows at its sides, the card, the actions, the
// roster and the footer below it, each larger.
constexpr float kTallTitleY = 1480.0f;
constexpr glm::vec2 kTallStageAt{0.0f, 850.0f};
constexpr glm::vec2 kTallStageSize{1440.0f, 880.0f};
// The same sum for the tall layout: the stage reaches 720 and an arrow scaled by 1.4 reaches 77
// from its middle, which leaves 33 between them.
constexpr float kTallArrowX = 830.0f;
constexpr float kTallArrowScale = 1.4f;
constexpr float kTallCardY = -80.0f;
constexpr float kTallCardScale = 1.6f;
constexpr float kTallActionY = -690.0f;
constexpr float kTallRosterY = -1000.0f;
constexpr float kTallRosterScale = 1.9f;
constexpr float kTallFooterY = -1330.0f;
constexpr float kTallFooterX = 450.0f;
constexpr float kTallFooterScale = 1.5f;

// The sprite name comes from the skin number, not the roster index: skin 3 gives "lion3".
std::string Portrait(const busGarage& lion) {
    return "lion" + std::to_string(lion.skin);
}

// The stage is a window onto a small savanna of its own (LionStage): the lion on show stands
// there with its coat, turning slowly, while the lion panel is open.
engine::GameObject* AddStageWorld(engine::World& world, LionSelectionController* roster) {
    // The camera, the light and the turntable all hang under this root or sit on it, so switching
    // the root on or off handles the whole stage world at once.
    engine::GameObject* root = world.CreateObject("LionStageWorld");
    engine::GameObject* camera = world.CreateObject("StageCamera", root);
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->isMain = true;
    lens->fieldOfView = kStageFieldOfView;
    // Evening light from behind the camera, warm on the lion's face.
    engine::render::Environment& evening =
        root->AddComponent<engine::render::SceneLight>()->environment;
    // The direction is normalized because the three numbers give a length of about 0.98, not 1.
    evening.sunDirection = glm::normalize(glm::vec3(-0.45f, 0.45f, -0.75f));
    evening.sunColor = {1.0f, 0.8f, 0.58f};
    evening.zenith = {0.24f, 0.3f, 0.5f};
    evening.horizon = {0.96f, 0.66f, 0.42f};
    evening.fog = {0.86f, 0.6f, 0.42f};
    evening.fogStart = 18.0f;
    evening.fogEnd = 110.0f;
    engine::GameObject* table = world.CreateObject("Turntable", root);
    // The roster's lions must be loaded before this loop. It fills cubes and LionsAnimator in the
    // same order, so one index serves all three lists.
    for (size_t i = 0; i < roster->lions.size(); ++i) {
        engine::GameObject* lion = world.CreateObject("Lion" + std::to_string(i), table);
        auto* looks = lion->AddComponent<engine::MeshRenderer>();
        looks->model = "Lion";
        // The lions share one model; the skin number picks the coat.
        looks->materialIndex = roster->lions[i].skin;
        roster->LionsAnimator.push_back(lion->AddComponent<engine::Animator>());
        roster->cubes.push_back(lion);
        // Only the first lion is on at the start, since they all stand at the same spot on the
        // turntable.
        lion->SetActive(i == 0);
    }
    // The stage world starts off, like the lion panel it belongs to.
    root->SetActive(false);
    return root;
}

// Builds the stage area, its lock and arrows, and then the world seen through it. It fills
// roster->cubes, which AddCarouselLions reads later.
void AddStage(engine::GameObject* panel, MainMenuManager* menu, LionSelectionController* roster) {
    engine::GameObject* stage = ui::CreatePanel(panel, "Stage", kStageAt, kStageSize, glm::vec4(0));
    stage->GetComponent<ui::Image>()->raycastTarget = false;
    ui::Image* lock = ui::CreateImage(stage, "Lock", "lock", {320.0f, 200.0f}, {120.0f, 120.0f},
                                      ui::Theme::kGold);
    roster->LockImage = &lock->gameObject();
    // Puts the lock near the upper right corner of the larger stage: 720 - 86.4 = 633.6 across and
    // 440 - 120 = 320 up.
    PartInTallWindow(roster->LockImage.Get(),
                     kTallStageSize * 0.5f - glm::vec2(kTallStageSize.x * 0.06f, 120.0f));
    // The menu and the roster refer to the same lock, so this copy must come after the roster's
    // field is set.
    menu->LockImage = roster->LockImage;
    ui::Button* left =
        AddButton(panel, "Left", "", kStageAt + glm::vec2(-kArrowX, 0.0f), {110.0f, 110.0f},
                  ui::Theme::kButtonSecondary, menu, kMenu + "lionDecrement");
    // The arrows have no caption; a sprite on the button's image shows the direction.
    left->gameObject().GetComponent<ui::Image>()->SetSprite("left");
    ui::Button* right =
        AddButton(panel, "Right", "", kStageAt + glm::vec2(kArrowX, 0.0f), {110.0f, 110.0f},
                  ui::Theme::kButtonSecondary, menu, kMenu + "lionIncrement");
    right->gameObject().GetComponent<ui::Image>()->SetSprite("right");
    menu->LeftBtn = &left->gameObject();
    menu->RightBtn = &right->gameObject();
    AddPopIn(stage);
    AddPopIn(menu->LeftBtn.Get());
    AddPopIn(menu->RightBtn.Get());
    // The stage keeps scale 1 and gets a new size, which changes its shape from 700 by 560 to 1440
    // by 880. The arrows keep their size and are scaled instead.
    InTallWindow(stage, kTallStageAt, 1.0f, kTallStageSize);
    InTallWindow(menu->LeftBtn.Get(), kTallStageAt - glm::vec2(kTallArrowX, 0.0f), kTallArrowScale);
    InTallWindow(menu->RightBtn.Get(), kTallStageAt + glm::vec2(kTallArrowX, 0.0f),
                 kTallArrowScale);

    // LionStage sits on the canvas, not on the panel, so it is not switched off when the panel is.
    // This relies on the panel being a direct child of the canvas.
    engine::GameObject* canvas = panel->parent();
    auto* view = canvas->AddComponent<LionStage>();
    view->lionPanel = panel;
    view->stageArea = stage;
    view->backdrop = {canvas->Find("Background"), canvas->Find("Sun")};
    view->stageWorld = AddStageWorld(canvas->world(), roster);
    // These names must match the ones given in AddStageWorld, because the results are used
    // straight away with no check for null.
    view->turntable = view->stageWorld->Find("Turntable");
    view->turntable->transform().SetEulerAngles({0.0f, view->firstHeading, 0.0f});
    view->camera = view->stageWorld->Find("StageCamera")->GetComponent<engine::Camera>();
}

// A bar row: its caption, the track, the fill and the percentage.
void AddStatRow(engine::GameObject* card, const std::string& name, const std::string& caption,
                float y, engine::Ref<ui::Image>& fill, engine::Ref<ui::Text>& percent) {
    // The fill and the percentage go back through references to the roster's fields, so one
    // function can serve both power and jump.
    engine::GameObject* row =
        ui::CreatePanel(card, name, {0.0f, y}, {580.0f, 90.0f}, glm::vec4(0.0f));
    row->GetComponent<ui::Image>()->raycastTarget = false;
    ui::CreateText(row, "Caption", caption, {-200.0f, 0.0f}, {170.0f, 60.0f}, 36.0f, kCaption);
    ui::Image* track =
        ui::CreateImage(row, "Track", "", {35.0f, 0.0f}, {290.0f, 34.0f}, {0, 0, 0, 0.45f});
    track->cornerRadius = 17.0f;
    ui::Image* bar =
        ui::CreateImage(row, "Fill", "", {35.0f, 0.0f}, {290.0f, 34.0f}, ui::Theme::kButton);
    bar->cornerRadius = 17.0f;
    // The fill has the same place and size as the track and is cut by fillAmount, so the track
    // shows through where the bar is not full. It starts at 0 until a lion's numbers are applied.
    bar->type = ui::ImageType::Filled;
    bar->fillAmount = 0.0f;
    fill = bar;
    percent = ui::CreateText(row, "Percent", "", {245.0f, 0.0f}, {100.0f, 60.0f}, 36.0f);
}

void AddCard(engine::GameObject* panel, MainMenuManager* menu, LionSelectionController* roster) {
    engine::GameObject* card =
        ui::CreatePanel(panel, "Card", kCardAt, kCardSize, ui::Theme::kPanelLight);
    card->GetComponent<ui::Image>()->cornerRadius = ui::Theme::kCorner;
    // Despite its name, this field receives the whole card.
    roster->customizedlockimage = card;
    ui::Text* name =
        ui::CreateText(card, "Name", "", {0.0f, 175.0f}, {580.0f, 100.0f}, 72.0f, ui::Theme::kGold);
    name->bold = true;
    roster->lionheading = name;
    // These calls bind the bars and percentages that AddCarouselLions later shares among the
    // lions, so the card must be built before it runs.
    AddStatRow(card, "Power", "POWER", 60.0f, roster->busPower, roster->powerpercent);
    AddStatRow(card, "Jump", "JUMP", -40.0f, roster->busjump, roster->jumppercent);
    engine::GameObject* tag =
        ui::CreatePanel(card, "PriceTag", {90.0f, -160.0f}, {300.0f, 80.0f}, {0, 0, 0, 0.45f});
    tag->GetComponent<ui::Image>()->cornerRadius = 40.0f;
    tag->GetComponent<ui::Image>()->raycastTarget = false;
    ui::CreateImage(tag, "Coin", "coin", {-105.0f, 0.0f}, {60.0f, 60.0f});
    roster->busprices =
        ui::CreateText(tag, "Price", "0", {30.0f, 0.0f}, {200.0f, 70.0f}, 46.0f, ui::Theme::kGold);
    roster->busprices->bold = true;
    // The tag and its caption are separate children of the card, so hiding the price means hiding
    // both objects.
    roster->prizetag = tag;
    roster->prizetext = &ui::CreateText(card, "PriceCaption", "PRICE", {-170.0f, -160.0f},
                                        {160.0f, 60.0f}, 36.0f, kCaption)
                             ->gameObject();
    // The card's sixth child: how the lion stands, locked or owned.
    engine::GameObject* status =
        ui::CreatePanel(card, "Status", {0.0f, 245.0f}, {240.0f, 50.0f}, glm::vec4(0.0f));
    status->GetComponent<ui::Image>()->raycastTarget = false;
    AddBadge(status, "Locked", "LOCKED", {}, {220.0f, 46.0f}, kLocked);
    AddBadge(status, "Owned", "OWNED", {}, {220.0f, 46.0f}, kDone);
    AddPopIn(card, 0.1f);
    InTallWindow(card, {0.0f, kTallCardY}, kTallCardScale);
    (void)menu;
}

// PLAY spans -280 to 280 and lies over both other buttons, so it is meant to be shown instead of
// them. BUY ends at -90 and the try button starts at -80, so those two fit side by side.
void AddActions(engine::GameObject* panel, MainMenuManager* menu, LionSelectionController* roster) {
    engine::GameObject* actions = ui::CreatePanel(panel, "Actions", {kCardAt.x, kActionY},
                                                  {kCardSize.x, 140.0f}, glm::vec4(0.0f));
    actions->GetComponent<ui::Image>()->raycastTarget = false;
    AddPopIn(actions, 0.15f);
    InTallWindow(actions, {0.0f, kTallActionY}, kTallCardScale);
    ui::Button* play =
        AddIconButton(actions, "Play", "PLAY", "play", {0.0f, 0.0f}, {560.0f, 130.0f},
                      ui::Theme::kButton, menu, kMenu + "GoToGameplay");
    roster->SelectBtn = &play->gameObject();
    // The menu gets the same play button as the roster, and the same buy button below, so both
    // scripts act on one object.
    menu->SelectBtn = roster->SelectBtn;
    ui::Button* buy =
        AddIconButton(actions, "Buy", "BUY", "coin", {-205.0f, 0.0f}, {230.0f, 130.0f},
                      ui::Theme::kButton, roster, kRoster + "BuyLion");
    roster->buy = &buy->gameObject();
    menu->BuyBtn = roster->buy;
    ui::Button* trial =
        AddIconButton(actions, "Try", "WATCH AD · TRY ONCE", "video", {120.0f, 0.0f},
                      {400.0f, 130.0f}, kAdBadge, roster, kRoster + "WatchAdTo_GetTrialOfLion");
    // This caption is long for a button 400 wide, so its font is set smaller. The lookup depends
    // on the label being named "Text".
    trial->gameObject().Find("Text")->GetComponent<ui::Text>()->fontSize = 34.0f;
    roster->UnlockLionFromReward = &trial->gameObject();
}

ui::Button* AddRosterButton(engine::GameObject* row, LionSelectionController* roster, int lion,
                            float x) {
    // Object names count from 1 but the argument is the roster index: "Lion1" passes "0" to
    // selectLionBtn.
    ui::Button* button =
        AddButton(row, "Lion" + std::to_string(lion + 1), "", {x, 0.0f}, {124.0f, 124.0f},
                  glm::vec4(1.0f), roster, kRoster + "selectLionBtn", {std::to_string(lion)});
    engine::GameObject* object = &button->gameObject();
    // The face is the lion's portrait; after the (empty) label come the lock overlay, the
    // highlight and the badge holder.
    object->GetComponent<ui::Image>()->SetSprite(Portrait(roster->lions[lion]));
    engine::GameObject* overlay =
        ui::CreatePanel(object, "LockOverlay", {}, {124.0f, 124.0f}, {0, 0, 0, 0.55f});
    // The overlay covers the whole button, so it must let clicks through or a locked lion could
    // not be selected.
    overlay->GetComponent<ui::Image>()->raycastTarget = false;
    overlay->GetComponent<ui::Image>()->cornerRadius = ui::Theme::kCorner;
    ui::CreateImage(object, "Highlight", "", {0.0f, -76.0f}, {110.0f, 12.0f}, ui::Theme::kGold)
        ->cornerRadius = 6.0f;
    // The holder's children also have a fixed order: the lock first, then the tick.
    engine::GameObject* badges =
        ui::CreatePanel(object, "Badges", {44.0f, 44.0f}, {44.0f, 44.0f}, glm::vec4(0.0f));
    badges->GetComponent<ui::Image>()->raycastTarget = false;
    ui::CreateImage(badges, "Locked", "lock", {}, {40.0f, 40.0f}, ui::Theme::kGold);
    ui::CreateImage(badges, "Owned", "tick", {}, {40.0f, 40.0f}, kDone);
    return button;
}

void AddRoster(engine::GameObject* panel, MainMenuManager* menu, LionSelectionController* roster) {
    engine::GameObject* row =
        ui::CreatePanel(panel, "Roster", {0.0f, kRosterY}, {900.0f, 140.0f}, glm::vec4(0.0f));
    row->GetComponent<ui::Image>()->raycastTarget = false;
    const int lions = static_cast<int>(roster->lions.size());
    // The row is centred for any number of lions. With six, the first is at -2.5 * 150 = -375 and
    // the last at 375.
    for (int lion = 0; lion < lions; ++lion) {
        ui::Button* button =
            AddRosterButton(row, roster, lion, (lion - (lions - 1) * 0.5f) * kRosterStep);
        // Both lists are filled in roster order, so an index means the same lion in either script.
        roster->LionSelectBtn.push_back(&button->gameObject());
        menu->LionsSELECTBTN.push_back(&button->gameObject());
    }
    AddSlideIn(row, {0.0f, -300.0f});
    InTallWindow(row, {0.0f, kTallRosterY}, kTallRosterScale);
}

// The carousel's lions are the ones on the stage; each fills the card with its own numbers.
void AddCarouselLions(MainMenuManager* menu, LionSelectionController* roster) {
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < roster->cubes.size() && i < roster->lions.size(); ++i) {
        const busGarage& record = roster->lions[i];
        auto* lion = roster->cubes[i].Get()->AddComponent<LionManager>();
        lion->price = record.busprice;
        // The record stores locked and the component stores unlocked, so the value is turned
        // round.
        lion->isUnlocked = !record.IsVehicleLocked;
        // The record holds fractions and the card shows whole percentages: 0.85 becomes 85.
        // Rounding matters because the product may fall just below a whole number. Jump is taken
        // from the record's maxspeed.
        lion->power = std::round(record.power * 100.0f);
        lion->Jump = std::round(record.maxspeed * 100.0f);
        lion->HeadingText = record.headingtextlion;
        // The lions all point to the same widgets on the card, so whichever lion writes last
        // decides what it shows.
        lion->power_Img = roster->busPower;
        lion->Jump_Img = roster->busjump;
        lion->power_Txt = roster->powerpercent;
        lion->jump_Txt = roster->jumppercent;
        lion->priceTxt = roster->busprices;
        lion->Heading = roster->lionheading;
        menu->Lions.push_back(roster->cubes[i]);
    }
}

}  // namespace

// The order of the calls matters. The roster is loaded first because the stage and the roster row
// count its lions. The stage then makes the lion objects, the card makes the bars, and
// AddCarouselLions joins the two.
void AddLionPanel(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = AddScreen(canvas, "LionSelectPanel", false);
    menu->lionSelectPanel = panel;
    auto* roster = panel->AddComponent<LionSelectionController>();
    roster->lions = LoadLionRoster();
    ui::Text* title = AddTitle(panel, "CHOOSE YOUR LION", {0.0f, 385.0f});
    AddSlideIn(&title->gameObject(), {0.0f, 400.0f});
    InTallWindow(&title->gameObject(), {0.0f, kTallTitleY}, 1.1f);
    AddStage(panel, menu, roster);
    AddCard(panel, menu, roster);
    AddActions(panel, menu, roster);
    AddRoster(panel, menu, roster);
    AddCarouselLions(menu, roster);
    engine::GameObject* footer =
        ui::CreatePanel(panel, "Footer", {0.0f, kRosterY}, {1840.0f, 130.0f}, glm::vec4(0.0f));
    // The footer shares the roster's height, is wider and is created later, so a face that took
    // clicks could block the roster's buttons.
    footer->GetComponent<ui::Image>()->raycastTarget = false;
    ui::Button* back =
        AddIconButton(footer, "Back", "BACK", "back", {-760.0f, 0.0f}, {300.0f, 110.0f},
                      ui::Theme::kButtonDanger, menu, kMenu + "Back_Level");
    menu_ui::MarkAsBack(back);
    ui::Button* shop =
        AddIconButton(footer, "Shop", "SHOP", "shop", {760.0f, 0.0f}, {300.0f, 110.0f},
                      ui::Theme::kButtonSecondary, menu, kMenu + "OpenStoreFromLionSelection");
    AddSlideIn(footer, {0.0f, -300.0f});
    PartInTallWindow(&back->gameObject(), {-kTallFooterX, 0.0f});
    PartInTallWindow(&shop->gameObject(), {kTallFooterX, 0.0f});
    // In a tall window the buttons move in to -450 and 450, so the footer is narrowed to 2 * 450 +
    // 300 = 1200, just enough to hold both.
    InTallWindow(footer, {0.0f, kTallFooterY}, kTallFooterScale,
                 {2.0f * kTallFooterX + 300.0f, 130.0f});
    // Made last because it looks up parts by name and uses the arrows stored in the menu. A part
    // that is renamed or added must be changed here too to stay in the animation.
    menu->lionAnimation = AddGroup(
        panel, "lion",
        {&title->gameObject(), panel->Find("Stage"), menu->LeftBtn.Get(), menu->RightBtn.Get(),
         panel->Find("Card"), panel->Find("Actions"), panel->Find("Roster"), footer});
}

}  // namespace scenes
