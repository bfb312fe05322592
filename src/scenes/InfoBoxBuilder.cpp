// The info box, on a canvas of its own that lives for the whole run: tabs for the animals, the
// hunt milestones, the settings, the player's choice and the studio's other games.
#include <string>

#include "menu/busGarage.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "rewards/InfoBox.h"
#include "scenes/CanvasOrder.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/menu/MenuWidgets.h"
#include "services/AdLinks.h"
#include "services/HuntRecord.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

// Every operation bound in this file is found by text, as this prefix plus a method name, for
// example "InfoBox.ShowAnimalsDetail". A method renamed in InfoBox therefore needs the same change
// here, and the compiler will not point it out.
const std::string kInfo = "InfoBox.";
// The middle of the area to the right of the tab buttons. Those end at x = -690 + 140 = -550,
// which is also where a 1360 wide hunt row begins: 130 - 680 = -550. Moving this moves the content
// of each tab together with the title.
constexpr float kContentX = 130.0f;
constexpr glm::vec4 kRowFace{0.3f, 0.22f, 0.13f, 1.0f};
constexpr glm::vec4 kBoxFace{0.22f, 0.17f, 0.11f, 1.0f};

// One animal of the guide. AddAnimalsTab splits each entry over three parallel lists in InfoBox.
struct Entry {
    const char* picture;
    const char* name;
    const char* huntKey;  // "" for an animal nobody hunts
};
// In the order of the encyclopedia's texts.
constexpr Entry kEntries[InfoBox::kAnimalEntries] = {
    {"lion", "LION", ""},
    {"lioness", "LIONESS", "Lioness"},
    {"croc", "CROCODILE", "Crocodile"},
    {"rabbit", "RABBIT", "Rabbit"},
    {"zebra", "ZEBRA", "Zebra"},
    {"elephant", "ELEPHANT", "Elephant"},
    {"rhino", "RHINO", "Rhino"},
    {"cub", "LION CUB", ""},
    {"ibex", "IBEX", "Ibex"},
    {"deer", "DEER", "Deer"},
};

// Makes one page that fills the container and starts hidden. Its name is what a tab button sends
// to InfoButtons, and its place in info->tabs follows the order of the calls in AddInfoBox:
// Animals is 0, MoreGames is 4.
engine::GameObject* AddTab(engine::GameObject* container, const std::string& name, InfoBox* info) {
    engine::GameObject* tab = container->world().CreateObject(name, container);
    tab->AddComponent<ui::RectTransform>()->Stretch();
    tab->SetActive(false);
    info->tabs.push_back(tab);
    return tab;
}

// Makes a button that calls an InfoBox operation by name. Arguments travel as text, so callers
// turn indices into strings first.
ui::Button* AddCall(engine::GameObject* parent, const std::string& name, const std::string& label,
                    glm::vec2 at, glm::vec2 size, glm::vec4 color, const std::string& operation,
                    std::vector<std::string> args = {}) {
    ui::Button* button = ui::CreateButton(parent, name, label, at, size, color);
    engine::BindOperation(button->onClick, nullptr, kInfo + operation, std::move(args));
    return button;
}

// Lays out a grid of animal buttons over one shared detail view. The view's widgets are handed to
// InfoBox, which can refill them for whichever animal is pressed.
void AddAnimalsTab(engine::GameObject* container, InfoBox* info) {
    engine::GameObject* tab = AddTab(container, "Animals", info);
    for (int k = 0; k < InfoBox::kAnimalEntries; ++k) {
        // Five to a row, by remainder and whole division. For k = 7 the column is 2 and the row is
        // 1, so the button lands at x = 130 - 560 + 300 = -130 and y = 250 - 160 = 90.
        const glm::vec2 at{kContentX - 560.0f + (k % 5) * 150.0f, 250.0f - (k / 5) * 160.0f};
        // The object's name counts from 1 but the argument counts from 0: "Animal8" sends "7".
        ui::Button* button =
            AddCall(tab, std::string("Animal") + std::to_string(k + 1), "", at, {136.0f, 136.0f},
                    kRowFace, "ShowAnimalsDetail", {std::to_string(k)});
        ui::CreateImage(&button->gameObject(), "Picture", kEntries[k].picture, {},
                        {116.0f, 116.0f});
        // The three lists grow together, so index k means the same animal in each of them and
        // matches the argument its button sends. Adding to one without the others would shift the
        // names against the pictures.
        info->AnimalImage.push_back(kEntries[k].picture);
        info->AnimalNames.push_back(kEntries[k].name);
        info->AnimalHuntKeys.push_back(kEntries[k].huntKey);
    }
    engine::GameObject* view =
        ui::CreatePanel(tab, "View", {kContentX, -210.0f}, {1340.0f, 330.0f}, kRowFace);
    view->GetComponent<ui::Image>()->cornerRadius = 24.0f;
    // The lion is only a starting picture; the name and the text beside it start empty.
    info->animalPicture =
        ui::CreateImage(view, "Picture", "lion", {-520.0f, 0.0f}, {250.0f, 250.0f});
    info->animalName = AddTitle(view, "", {110.0f, 110.0f}, 60.0f, 1000.0f);
    ui::Text* text = ui::CreateText(view, "Text", "", {110.0f, -35.0f}, {1040.0f, 200.0f}, 36.0f);
    text->alignment = ui::TextAlign::Left;
    info->animalText = text;
    // This line belongs to the tab and not to the view, and stands right of the grid: the grid
    // ends at x = 170 + 68 = 238 and the text starts at 550 - 250 = 300.
    info->animalHunts = ui::CreateText(tab, "Hunts", "", {kContentX + 420.0f, 170.0f},
                                       {500.0f, 70.0f}, 48.0f, ui::Theme::kGold);
}

// A milestone cell, named after it ("Deer5"): "Value" reads count/milestone; "Button" pays
// its coins and holds the lock overlay as its child 1; "Claimed" marks it done.
void AddMilestone(engine::GameObject* row, const std::string& animal, int milestone, float x,
                  InfoBox* info) {
    // This one key names the cell, looks up the reward and is the argument of the claim, so the
    // three must stay the same string.
    const std::string name = animal + std::to_string(milestone);
    engine::GameObject* cell =
        ui::CreatePanel(row, name, {x, 0.0f}, {262.0f, 66.0f}, {0.0f, 0.0f, 0.0f, 0.25f});
    cell->GetComponent<ui::Image>()->cornerRadius = 14.0f;
    cell->GetComponent<ui::Image>()->raycastTarget = false;
    ui::CreateText(cell, "Value", "0/" + std::to_string(milestone), {-72.0f, 0.0f}, {110.0f, 50.0f},
                   30.0f, kCaption);
    // The amount on the label is asked from InfoBox by key, so no reward figure is repeated here.
    ui::Button* claim =
        AddCall(cell, "Button", "+" + std::to_string(InfoBox::MilestoneReward(name)), {62.0f, 0.0f},
                {124.0f, 54.0f}, ui::Theme::kButton, "ClaimReward", {name});
    // The lock is exactly as large as the button and covers it whole. It has to remain the first
    // child added after the button's own label, or it loses its index of 1.
    ui::Image* lock = ui::CreateImage(&claim->gameObject(), "Lock", "", {}, {124.0f, 54.0f},
                                      {0.2f, 0.16f, 0.12f, 1.0f});
    lock->cornerRadius = 12.0f;
    ui::CreateImage(&lock->gameObject(), "Icon", "lock", {}, {40.0f, 40.0f}, kCaption);
    // The badge takes the same place and size as the button, so it covers the button once shown.
    engine::GameObject* done =
        AddBadge(cell, "Claimed", "DONE", {62.0f, 0.0f}, {124.0f, 54.0f}, kDone);
    done->SetActive(false);
    // Despite the field's name this holds cells, not rows: four for each animal, in the order 1,
    // 5, 10, 50.
    info->milestoneRows.push_back(cell);
}

void AddHuntsTab(engine::GameObject* container, InfoBox* info) {
    engine::GameObject* tab = AddTab(container, "Achievements", info);
    engine::GameObject* list = tab->world().CreateObject("List", tab);
    list->AddComponent<ui::RectTransform>()->Stretch();
    float y = 330.0f;
    // The animal's name serves as the row's name, as its visible label and as the start of each
    // cell's key, so changing it for display would change the keys too.
    for (const char* animal : services::hunt_record::HuntedAnimals()) {
        engine::GameObject* row =
            ui::CreatePanel(list, animal, {kContentX, y}, {1360.0f, 78.0f}, kRowFace);
        row->GetComponent<ui::Image>()->cornerRadius = 16.0f;
        row->GetComponent<ui::Image>()->raycastTarget = false;
        ui::Text* label = ui::CreateText(row, "Name", animal, {-540.0f, 0.0f}, {240.0f, 60.0f},
                                         36.0f, ui::Theme::kGold);
        label->bold = true;
        // The two arrays are read in pairs by the loop below, whose limit of 4 must follow their
        // length. The steps of 270 leave 8 between cells 262 wide.
        const float xs[] = {-290.0f, -20.0f, 250.0f, 520.0f};
        const int milestones[] = {1, 5, 10, 50};
        for (int m = 0; m < 4; ++m) AddMilestone(row, animal, milestones[m], xs[m], info);
        // Rows are 78 tall, so a step of 90 leaves 12 between them.
        y -= 90.0f;
    }
}

// Builds the controls and stores them in InfoBox. The slider, the toggle and the strength button
// all report to ButtonMethods, told apart by a name.
void AddSettingTab(engine::GameObject* container, InfoBox* info) {
    engine::GameObject* tab = AddTab(container, "Setting", info);
    const float labelX = kContentX - 380.0f;
    const float controlX = kContentX + 180.0f;
    ui::CreateText(tab, "SensitivityLabel", "CAMERA SPEED", {labelX, 230.0f}, {420.0f, 70.0f},
                   44.0f);
    ui::Slider* slider = ui::CreateSlider(tab, "Sensitivity", {controlX, 230.0f}, {560.0f, 50.0f});
    slider->minValue = 5.0f;
    slider->maxValue = 60.0f;
    slider->wholeNumbers = true;
    slider->fillColor = ui::Theme::kButton;
    // Set after the range, so 30 is placed within 5 to 60, and before the listener is added, so
    // building the tab does not count as a change by the player.
    slider->SetValueWithoutNotify(30.0f);
    // The new value is dropped and only the control's name is passed on; the value itself stays
    // readable through SensitivityBar.
    slider->onValueChanged.AddListener(info, [info](float) { info->ButtonMethods("Sensitivity"); });
    info->SensitivityBar = slider;
    ui::CreateText(tab, "MusicLabel", "MUSIC", {labelX, 100.0f}, {420.0f, 70.0f}, 44.0f);
    ui::Toggle* music =
        ui::CreateToggle(tab, "Music", {controlX - 230.0f, 100.0f}, {100.0f, 60.0f}, true);
    music->onValueChanged.AddListener(info, [info](bool) { info->ButtonMethods("Music"); });
    info->MusicToggle = music;
    ui::CreateText(tab, "StrengthLabel", "STRENGTH", {labelX, -30.0f}, {420.0f, 70.0f}, 44.0f);
    // The track and the bar share one rectangle. The track is made first and shows where the
    // filled bar above it ends.
    ui::Image* track = ui::CreateImage(tab, "StrengthTrack", "", {controlX, -30.0f},
                                       {560.0f, 44.0f}, {0.0f, 0.0f, 0.0f, 0.45f});
    track->cornerRadius = 22.0f;
    ui::Image* bar =
        ui::CreateImage(tab, "StrengthBar", "", {controlX, -30.0f}, {560.0f, 44.0f}, kDone);
    bar->type = ui::ImageType::Filled;
    bar->cornerRadius = 22.0f;
    info->StrengthBar = bar;
    ui::Text* hint = ui::CreateText(tab, "StrengthHint", "Your lion's strikes hit harder.",
                                    {controlX, -95.0f}, {560.0f, 50.0f}, 30.0f, kCaption);
    (void)hint;
    // The price is plain label text: nothing here charges 50 coins, so a different price needs
    // this text changed as well.
    ui::Button* add = AddCall(tab, "AddStrength", "+1 STRENGTH  ·  50 COINS", {controlX, -200.0f},
                              {560.0f, 100.0f}, ui::Theme::kButton, "ButtonMethods", {"AddPower"});
    if (auto* label = add->gameObject().Find("Text"))
        if (auto* text = label->GetComponent<ui::Text>()) text->fontSize = 36.0f;
    // Holds the whole button object, not its text component, whatever the field's name suggests.
    info->AddStrengthText = &add->gameObject();
    info->CoinText = AddCoinCounter(tab, "Coins", {labelX, -200.0f});
}

void AddPlayerTab(engine::GameObject* container, InfoBox* info) {
    engine::GameObject* tab = AddTab(container, "Player", info);
    ui::CreateText(tab, "Hint", "Choose the lion that leads your pride.", {kContentX, 300.0f},
                   {1200.0f, 60.0f}, 40.0f, kCaption);
    // The roster decides how many buttons there are; nothing here fixes the number.
    const std::vector<busGarage> lions = LoadLionRoster();
    for (int k = 0; k < static_cast<int>(lions.size()); ++k) {
        // Three to a row: k = 4 gives column 1 and row 1, so x = 130 - 450 + 450 = 130 and y = 140
        // - 230 = -90.
        const glm::vec2 at{kContentX - 450.0f + (k % 3) * 450.0f, 140.0f - (k / 3) * 230.0f};
        ui::Button* button =
            AddCall(tab, "Player" + std::to_string(k + 1), "", at, {400.0f, 200.0f}, kRowFace,
                    "PlayerSelection", {std::to_string(k)});
        ui::CreateImage(&button->gameObject(), "Picture", "lion", {-110.0f, 0.0f},
                        {150.0f, 150.0f});
        ui::CreateText(&button->gameObject(), "Name", lions[k].headingtextlion, {70.0f, 0.0f},
                       {240.0f, 60.0f}, 38.0f, ui::Theme::kGold)
            ->bold = true;
        // One hidden mark for each lion, stored in roster order, so playerMarks[k] sits on the
        // button that sends k.
        engine::GameObject* mark = AddBadge(&button->gameObject(), "Chosen", "CHOSEN",
                                            {70.0f, -60.0f}, {180.0f, 44.0f}, kDone);
        mark->SetActive(false);
        info->playerMarks.push_back(mark);
    }
}

void AddMoreGamesTab(engine::GameObject* container, InfoBox* info) {
    engine::GameObject* tab = AddTab(container, "MoreGames", info);
    ui::CreateText(tab, "Hint", "More wild games from our studio.", {kContentX, 300.0f},
                   {1200.0f, 60.0f}, 40.0f, kCaption);
    int k = 0;
    for (const services::OtherGame& game : services::OtherGames()) {
        // Four to a row: k = 5 gives column 1 and row 1, so x = 130 - 510 + 340 = -40 and y = 130
        // - 220 = -90.
        const glm::vec2 at{kContentX - 510.0f + (k % 4) * 340.0f, 130.0f - (k / 4) * 220.0f};
        // Here the argument is the game's own word and not an index, so reordering the list does
        // not change what a button sends.
        ui::Button* button =
            AddCall(tab, std::string("Game") + std::to_string(k + 1), game.title, at,
                    {310.0f, 180.0f}, ui::Theme::kButtonSecondary, "OurMoreGames", {game.word});
        (void)button;
        ++k;
    }
}

void AddTabButtons(engine::GameObject* box) {
    struct TabButton {
        const char* name;
        const char* label;
        const char* icon;
        const char* tab;
    };
    // The last column must match the names given to AddTab, which differ from the labels: HUNTS
    // opens "Achievements" and SETTINGS opens "Setting".
    const TabButton buttons[] = {{"AnimalsTab", "ANIMALS", "paw", "Animals"},
                                 {"HuntsTab", "HUNTS", "trophy", "Achievements"},
                                 {"SettingTab", "SETTINGS", "settings", "Setting"},
                                 {"PlayerTab", "PLAYER", "lion", "Player"},
                                 {"MoreGamesTab", "MORE GAMES", "gift", "MoreGames"}};
    float y = 300.0f;
    for (const TabButton& b : buttons) {
        ui::Button* button = ui::CreateButton(box, b.name, b.label, {-690.0f, y}, {280.0f, 110.0f},
                                              ui::Theme::kButtonSecondary);
        engine::BindOperation(button->onClick, nullptr, kInfo + "InfoButtons", {b.tab});
        y -= 135.0f;
    }
}

}  // namespace

engine::GameObject* AddInfoBox(engine::World& world) {
    engine::GameObject* canvas = ui::CreateCanvas(world, "InfoBox", CanvasOrder::kSettings + 5);
    // The component sits on the canvas, not on the panel, so hiding the panel leaves its own
    // object active.
    auto* info = canvas->AddComponent<InfoBox>();
    engine::GameObject* panel = ui::CreatePanel(canvas, "Panel", {}, {}, kShade);
    info->panel = panel;
    engine::GameObject* box =
        ui::CreatePanel(panel, "Box", {0.0f, -20.0f}, {1760.0f, 960.0f}, kBoxFace);
    box->GetComponent<ui::Image>()->cornerRadius = ui::Theme::kCorner;
    AddTitle(box, "SAVANNA GUIDE", {kContentX, 420.0f}, 72.0f, 1000.0f);
    engine::GameObject* tabs = world.CreateObject("Tabs", box);
    tabs->AddComponent<ui::RectTransform>()->Stretch();
    // The buttons hang from the box and not from "Tabs", so they stay visible whichever page is
    // shown.
    AddTabButtons(box);
    AddAnimalsTab(tabs, info);
    AddHuntsTab(tabs, info);
    AddSettingTab(tabs, info);
    AddPlayerTab(tabs, info);
    AddMoreGamesTab(tabs, info);
    ui::Button* close = ui::CreateButton(box, "Close", "X", {820.0f, 420.0f}, {100.0f, 100.0f},
                                         ui::Theme::kButtonDanger);
    engine::BindOperation(close->onClick, nullptr, kInfo + "EnablePanel", {"false"});
    MarkAsBack(close);
    // Closed at the start. Activating the panel alone shows no page, since each tab is inactive
    // too until one is chosen.
    panel->SetActive(false);
    return canvas;
}

}  // namespace scenes
