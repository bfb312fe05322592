// The mode panel and the career and maze level grids.
#include <algorithm>
#include <string>

#include "menu/MainMenuManager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Effects.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using namespace menu_ui;

// Builds the mode choice and the career and maze level grids as screens that start switched off,
// and leaves the results in MainMenuManager's fields. AddModePanel and AddLevelPanels are the ways
// in; both use AddFooter for the back and shop row and gather title, middle block and footer into
// one tween group. Presses travel as text: a button holds "MainMenuManager." plus an operation
// name, with its arguments as strings. Blocks get their wide-window place when created and their
// tall-window place afterwards, with inner parts given in the block's units, before its scale.
const std::string kMenu = "MainMenuManager.";
constexpr glm::vec2 kModeCard{480.0f, 520.0f};
constexpr glm::vec2 kFooterButton{360.0f, 110.0f};
constexpr float kFooterY = -420.0f;
// A tall window: titles near the top, footers near the bottom, the back and shop buttons
// closer together and everything larger.
constexpr float kTallTitleY = 1180.0f;
constexpr float kTallTitleScale = 1.2f;
constexpr float kTallFooterY = -1180.0f;
constexpr float kTallFooterScale = 1.5f;
// Distance of BACK and SHOP from the footer's middle, before the footer's scale: 380 * 1.5 puts
// them 570 canvas units out.
constexpr float kTallFooterX = 380.0f;
constexpr float kTallGridY = 120.0f;  // between the title and NEXT
// Half the distance between card centres: 580 apart, cards of 480 x 520 keep gaps of 100 across
// and 60 down, before scaling.
constexpr float kTallModeStep = 290.0f;
constexpr float kTallModesScale = 1.6f;
// A badge's words fit on one line of the narrowest level button.
constexpr float kBadgeHeightAtMost = 36.0f;

// One card's texts and icon. The mode number is sent to GotoModeSelect as text, and 0 also decides
// which card is built without its lock showing.
struct ModeCard {
    const char* name;
    const char* title;
    const char* line;
    const char* icon;
    int mode;
};

// Builds a card by reshaping a plain button: the label moves down, the icon goes above it, and a
// dark lock panel covers the whole face. Child order matters here, so a new child belongs after
// "Lock", as "Line" is; put earlier, it would push the lock out of third place.
ui::Button* AddModeButton(engine::GameObject* parent, MainMenuManager* menu, const ModeCard& card,
                          float x) {
    ui::Button* button =
        AddButton(parent, card.name, card.title, {x, 0.0f}, kModeCard, ui::Theme::kButton, menu,
                  kMenu + "GotoModeSelect", {std::to_string(card.mode)});
    engine::GameObject* object = &button->gameObject();
    if (auto* label = object->Find("Text")) {
        label->GetComponent<ui::RectTransform>()->Place({0.0f, -130.0f}, {440.0f, 90.0f});
        label->GetComponent<ui::Text>()->fontSize = 60.0f;
    }
    ui::CreateImage(object, "Icon", card.icon, {0.0f, 80.0f}, {230.0f, 230.0f});
    // The lock badge is the card's third child.
    engine::GameObject* lock =
        ui::CreatePanel(object, "Lock", {0.0f, 0.0f}, kModeCard, {0.08f, 0.06f, 0.05f, 0.72f});
    // The lock panel is as large as the card, so it must let the pointer through for the button
    // beneath to be pressed, even while locked.
    lock->GetComponent<ui::Image>()->raycastTarget = false;
    lock->GetComponent<ui::Image>()->cornerRadius = ui::Theme::kCorner;
    ui::CreateImage(lock, "Icon", "lock", {0.0f, 60.0f}, {150.0f, 150.0f}, ui::Theme::kGold);
    ui::CreateText(lock, "Hint", "LOCKED", {0.0f, -60.0f}, {400.0f, 60.0f}, 44.0f)->bold = true;
    ui::CreateText(object, "Line", card.line, {0.0f, -200.0f}, {440.0f, 60.0f}, 32.0f,
                   ui::Theme::kTextDark);
    if (card.mode == 0) lock->SetActive(false);  // the career is always open
    object->AddComponent<ui::Shine>()->SetEnabled(card.mode == 0);
    return button;
}

// Both buttons sit on one invisible strip, so a single slide-in tween and a single tall-window
// entry move them together. The operations are parameters because each panel goes back to a
// different place and opens the shop under a different name.
engine::GameObject* AddFooter(engine::GameObject* panel, MainMenuManager* menu,
                              const std::string& backOperation, const std::string& shopOperation) {
    engine::GameObject* footer =
        ui::CreatePanel(panel, "Footer", {0.0f, kFooterY}, {1700.0f, 130.0f}, glm::vec4(0.0f));
    // The strip is transparent but 1700 units wide; as a raycast target it would still catch
    // presses meant for what lies behind it.
    footer->GetComponent<ui::Image>()->raycastTarget = false;
    ui::Button* back = AddIconButton(footer, "Back", "BACK", "back", {-650.0f, 0.0f}, kFooterButton,
                                     ui::Theme::kButtonDanger, menu, kMenu + backOperation);
    MarkAsBack(back);
    ui::Button* shop = AddIconButton(footer, "Shop", "SHOP", "shop", {650.0f, 0.0f}, kFooterButton,
                                     ui::Theme::kButtonSecondary, menu, kMenu + shopOperation);
    AddSlideIn(footer, {0.0f, -300.0f});
    PartInTallWindow(&back->gameObject(), {-kTallFooterX, 0.0f});
    PartInTallWindow(&shop->gameObject(), {kTallFooterX, 0.0f});
    // The size covers both buttons at their tall places: 2 * 380 + 360 = 1120 wide and 2 * 110 =
    // 220 high, before the 1.5 scale.
    InTallWindow(footer, {0.0f, kTallFooterY}, kTallFooterScale,
                 {2.0f * kTallFooterX + kFooterButton.x, 2.0f * kFooterButton.y});
    return footer;
}

}  // namespace

// Fills ModeSelectPanel, the three mode fields and ModeAnimation. The tall-window calls read the
// mode fields back, so they have to follow the lines that set them.
void AddModePanel(engine::GameObject* canvas, MainMenuManager* menu) {
    engine::GameObject* panel = AddScreen(canvas, "ModeSelectPanel", false);
    menu->ModeSelectPanel = panel;
    ui::Text* title = AddTitle(panel, "CHOOSE YOUR HUNT", {0.0f, 360.0f});
    AddSlideIn(&title->gameObject(), {0.0f, 400.0f});
    InTallWindow(&title->gameObject(), {0.0f, kTallTitleY}, kTallTitleScale);
    engine::GameObject* modes =
        ui::CreatePanel(panel, "Modes", {0.0f, 0.0f}, {1650.0f, 560.0f}, glm::vec4(0.0f));
    modes->GetComponent<ui::Image>()->raycastTarget = false;
    const ModeCard cards[] = {
        {"CareerMode", "CAREER", "20 scripted hunts", "claw", 0},
        {"MazeMode", "MAZE", "10 maze puzzles", "map", 1},
        {"FreeMode", "FREE ROAM", "hunt without end", "paw", 2},
    };
    menu->CareerMode = &AddModeButton(modes, menu, cards[0], -550.0f)->gameObject();
    menu->MazeMode = &AddModeButton(modes, menu, cards[1], 0.0f)->gameObject();
    menu->FreeMode = &AddModeButton(modes, menu, cards[2], 550.0f)->gameObject();
    AddPopIn(modes);
    // Two cards above, the third below them.
    PartInTallWindow(menu->CareerMode.Get(), {-kTallModeStep, kTallModeStep});
    PartInTallWindow(menu->MazeMode.Get(), {kTallModeStep, kTallModeStep});
    PartInTallWindow(menu->FreeMode.Get(), {0.0f, -kTallModeStep});
    // The block's tall size spans from the outer edge of one card to that of the other: 580 + 480
    // = 1060 by 580 + 520 = 1100, which at scale 1.6 takes 1696 by 1760.
    InTallWindow(modes, {0.0f, 0.0f}, kTallModesScale, glm::vec2(2.0f * kTallModeStep) + kModeCard);
    engine::GameObject* footer = AddFooter(panel, menu, "Back_Menu", "OpenStoreFromMode");
    menu->ModeAnimation = AddGroup(panel, "mode", {&title->gameObject(), modes, footer});
}

namespace {

// A level button: the number, then the unlock, play-once and lock badges, then the mark of a
// level that cannot be played.
engine::GameObject* AddLevelButton(engine::GameObject* grid, MainMenuManager* menu, int level,
                                   glm::vec2 at, glm::vec2 size, const std::string& operation,
                                   bool career) {
    // Levels count from 0 in the code and from 1 on screen: level 0 becomes "Level1", shows 1 and
    // sends "0".
    ui::Button* button =
        AddButton(grid, "Level" + std::to_string(level + 1), std::to_string(level + 1), at, size,
                  ui::Theme::kButton, menu, kMenu + operation, {std::to_string(level)});
    engine::GameObject* object = &button->gameObject();
    if (auto* label = object->Find("Text")) {
        // The number moves up and takes 60% of the height, which leaves the lower part of the
        // button to the badges.
        label->GetComponent<ui::RectTransform>()->Place({0.0f, size.y * 0.14f},
                                                        {size.x, size.y * 0.6f});
        label->GetComponent<ui::Text>()->fontSize = size.y * 0.42f;
    }
    // The unlock, play-once and unavailable badges share this spot, so two switched on together
    // would cover each other.
    const glm::vec2 badgeAt{0.0f, -size.y * 0.3f};
    // A career button 138 high gives 138 * 0.26 = 35.88, just under the cap; a maze button 175
    // high gives 45.5 and is held to 36.
    const glm::vec2 badgeSize{size.x - 24.0f, std::min(size.y * 0.26f, kBadgeHeightAtMost)};
    AddBadge(object, "UnlockBadge", "WATCH AD · UNLOCK", badgeAt, badgeSize, kAdBadge);
    AddBadge(object, "PlayOnceBadge", "WATCH AD · PLAY ONCE", badgeAt, badgeSize, kAdBadge);
    ui::CreateImage(object, "Lock", "lock", {size.x * 0.36f, size.y * 0.3f},
                    {size.y * 0.32f, size.y * 0.32f}, ui::Theme::kGold);
    if (career)
        AddBadge(object, "Unavailable", "UNAVAILABLE", badgeAt, badgeSize,
                 ui::Theme::kButtonDanger);
    // Child 0 is the number and stays on. The loop goes by position, so it covers the career's
    // extra badge too, and a badge added above it would also start hidden.
    for (size_t child = 1; child < object->childCount(); ++child)
        object->GetChild(child)->SetActive(false);
    object->AddComponent<ui::Shine>()->SetEnabled(false);
    return object;
}

// Measures of a level grid in its own units. A cell is the button plus its gap: career cells of
// 300 x 155 around buttons of 280 x 138 leave 20 and 17. Both column counts must be above zero,
// since they are divisors.
struct GridShape {
    int levels;
    int columns;
    glm::vec2 cell;
    glm::vec2 button;
    int tallColumns;  // in a tall window
    float tallScale;
};

// Rounds the rows up so a part-filled last row still gets room, then adds a margin of 20 on each
// side. Twenty career levels in 5 columns make 4 rows and 1540 x 660; in 4 columns they make 5
// rows and 1240 x 815.
glm::vec2 GridSize(const GridShape& shape, int columns) {
    const int rows = (shape.levels + columns - 1) / columns;
    return {shape.cell.x * columns + 40.0f, shape.cell.y * rows + 40.0f};
}

// Centre of a level's cell measured from the grid's middle, filling rows from the top left. For 20
// levels in 5 columns, level 0 lands at (-600, 232.5) and level 7, in column 2 of row 1, at (0,
// 77.5). A part-filled last row stays to the left.
glm::vec2 CellAt(const GridShape& shape, int columns, int level) {
    const int rows = (shape.levels + columns - 1) / columns;
    const int column = level % columns;
    const int row = level / columns;
    return {(column - (columns - 1) * 0.5f) * shape.cell.x,
            ((rows - 1) * 0.5f - row) * shape.cell.y};
}

// Shared by career and maze; the last three parameters are the menu's own fields, filled through
// references. The grid must use the same column count for its size and its cells, once for the
// wide layout and once for the tall one.
engine::GameObject* AddLevelPanel(engine::GameObject* canvas, MainMenuManager* menu,
                                  const std::string& name, const std::string& heading,
                                  const GridShape& shape, const std::string& operation,
                                  const std::string& nextOperation, bool career,
                                  std::vector<engine::Ref<engine::GameObject>>& buttons,
                                  engine::Ref<engine::GameObject>& next,
                                  engine::Ref<engine::ui::TweenGroup>& group) {
    engine::GameObject* panel = AddScreen(canvas, name, false);
    ui::Text* title = AddTitle(panel, heading, {0.0f, 385.0f});
    AddSlideIn(&title->gameObject(), {0.0f, 400.0f});
    InTallWindow(&title->gameObject(), {0.0f, kTallTitleY}, kTallTitleScale);
    engine::GameObject* grid = ui::CreatePanel(panel, "Grid", {0.0f, 0.0f},
                                               GridSize(shape, shape.columns), {0, 0, 0, 0.35f});
    grid->GetComponent<ui::Image>()->cornerRadius = ui::Theme::kCorner;
    for (int level = 0; level < shape.levels; ++level) {
        engine::GameObject* button =
            AddLevelButton(grid, menu, level, CellAt(shape, shape.columns, level), shape.button,
                           operation, career);
        PartInTallWindow(button, CellAt(shape, shape.tallColumns, level));
        // Appended in level order, so an index in this list equals the level number as long as the
        // list was empty before.
        buttons.push_back(button);
    }
    AddPopIn(grid);
    InTallWindow(grid, {0.0f, kTallGridY}, shape.tallScale, GridSize(shape, shape.tallColumns));
    engine::GameObject* footer = AddFooter(panel, menu, "Back_Mode", "OpenStoreFromLevel");
    ui::Button* go = AddIconButton(footer, "Next", "NEXT", "next", {0.0f, 0.0f}, {440.0f, 120.0f},
                                   ui::Theme::kButton, menu, kMenu + nextOperation);
    next = &go->gameObject();
    // NEXT starts hidden; the menu holds it through `next`.
    go->gameObject().SetActive(false);
    // At its tall place NEXT is too wide to fit between BACK and SHOP, so it moves up: its centre
    // at 110 * 1.35 = 148.5 puts its lower edge at 88.5, clear of their tops at 55.
    PartInTallWindow(next.Get(), {0.0f, kFooterButton.y * 1.35f});
    group = AddGroup(panel, career ? "level" : "mazelevel", {&title->gameObject(), grid, footer});
    return panel;
}

}  // namespace

// The level counts, 20 and 10, are also written out on the mode cards in AddModePanel, so the two
// places must change together.
void AddLevelPanels(engine::GameObject* canvas, MainMenuManager* menu) {
    menu->LevelSelectPanel =
        AddLevelPanel(canvas, menu, "LevelSelectPanel", "CAREER",
                      {20, 5, {300.0f, 155.0f}, {280.0f, 138.0f}, 4, 1.45f}, "LevelSelection",
                      "Gotobusselectionbtn", true, menu->LevelBtns, menu->GoTolionselection,
                      menu->LevelSelectAnimation);
    menu->MazeLevelSelectPanel =
        AddLevelPanel(canvas, menu, "MazeLevelSelectPanel", "MAZE",
                      {10, 5, {300.0f, 200.0f}, {280.0f, 175.0f}, 2, 1.75f}, "MazeLevelSelect",
                      "GotobusselectionbtnMaze", false, menu->MazeLevelBtns,
                      menu->Gotolionselectionmaze, menu->Mazelevelcontaineranim);
}

}  // namespace scenes
