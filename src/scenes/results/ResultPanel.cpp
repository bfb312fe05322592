/*
 * Supplies the shared look of the result screens, with sizes and places fixed in one table of
 * constants so that the screens line up. A caller makes the canvas, adds a title and a card as its
 * direct children, and then fills the card, whose contents are placed around the card's own
 * centre. Two placement passes finish the work: one shifts the content sideways when the MREC is
 * off, the other records a portrait place for each known row. Both look only at direct children of
 * the canvas, so they must run after those are added.
 */
#include "scenes/results/ResultPanel.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "scenes/CanvasOrder.h"
#include "scenes/TallWindowLayout.h"
#include "services/LongLivedServices.h"

namespace scenes::results_ui {
namespace {

namespace ui = engine::ui;

// The content column: from just right of the MREC (x -360) to near the right edge.
constexpr float kContentX = 290.0f;
// Centred on 290, this width spans x -320 to 900, which leaves 40 units between the content and
// the MREC's edge at -360.
constexpr float kContentWidth = 1220.0f;

// The rows are stacked closely: the underline's lower edge is at 365 - 68 - 4 = 293, the card runs
// from 280 down to -420, and the footnote's box starts at -440. Changing one height or centre
// means checking its neighbours, and kTallRows follows these y values.
constexpr glm::vec2 kTitleAt{kContentX, 365.0f};
constexpr glm::vec2 kCardAt{kContentX, -70.0f};
constexpr glm::vec2 kCardSize{kContentWidth, 700.0f};
constexpr glm::vec2 kFootnoteAt{kContentX, -475.0f};
constexpr float kUnderlineDrop = 68.0f;

// Inside the card, around its centre.
constexpr float kColumnStep = 390.0f;
// Boxes 350 wide at a step of 390 leave gaps of 40; the outer ones end at 390 + 175 = 565, inside
// the card's half width of 610.
constexpr float kFigureY = 200.0f;
constexpr glm::vec2 kFigureSize{350.0f, 190.0f};
// AddWideButton and AddMessage both use this height at x 0, so a card has room for one of them,
// not both.
constexpr float kMiddleY = 0.0f;
constexpr float kButtonRowY = -220.0f;
constexpr glm::vec2 kRowButtonSize{350.0f, 130.0f};
constexpr glm::vec2 kWideButtonSize{600.0f, 120.0f};

constexpr glm::vec4 kCaption{ui::Theme::kText.x, ui::Theme::kText.y, ui::Theme::kText.z, 0.7f};
constexpr glm::vec4 kAccent{ui::Theme::kGold.x, ui::Theme::kGold.y, ui::Theme::kGold.z, 0.85f};

// Relies on the enum values 0, 1 and 2: taking away 1 gives -390, 0 and 390 around the card's
// centre.
float ColumnX(Column column) {
    return (static_cast<int>(column) - 1) * kColumnStep;
}

}  // namespace

engine::GameObject* AddResultCanvas(engine::World& world, const std::string& name) {
    engine::GameObject* canvas = ui::CreateCanvas(world, name, CanvasOrder::kScreen);
    // The backdrop's name matters: both placement passes skip the child called "Background", so
    // that it is neither shifted nor given a portrait place.
    ui::CreatePanel(canvas, "Background", {}, {}, ui::Theme::kPanel);
    return canvas;
}

ui::Text* AddTitle(engine::GameObject* canvas, const std::string& text, glm::vec4 color) {
    ui::Text* title =
        ui::CreateText(canvas, "Title", text, kTitleAt, {kContentWidth, 130.0f}, 96.0f, color);
    title->bold = true;
    ui::CreateImage(canvas, "TitleUnderline", "", kTitleAt - glm::vec2(0.0f, kUnderlineDrop),
                    {520.0f, 8.0f}, color)
        ->cornerRadius = 4.0f;
    return title;
}

ui::Text* AddFootnote(engine::GameObject* canvas, const std::string& name) {
    return ui::CreateText(canvas, name, "", kFootnoteAt, {kContentWidth, 70.0f}, 38.0f, kCaption);
}

engine::GameObject* AddCard(engine::GameObject* canvas, const std::string& name) {
    engine::GameObject* card =
        ui::CreatePanel(canvas, name, kCardAt, kCardSize, ui::Theme::kPanelLight);
    card->SetActive(false);
    return card;
}

ui::Text* AddFigure(engine::GameObject* card, const std::string& name, const std::string& caption,
                    const std::string& value, Column column) {
    engine::GameObject* box =
        ui::CreatePanel(card, name, {ColumnX(column), kFigureY}, kFigureSize, ui::Theme::kPanel);
    // The strip's centre is at 95 - 6 = 89, so its top edge lies 3 units below the top of the box.
    // Its width leaves out a corner radius on either side to stay clear of the rounding.
    ui::CreateImage(box, "Accent", "", {0.0f, kFigureSize.y * 0.5f - 6.0f},
                    {kFigureSize.x - 2.0f * ui::Theme::kCorner, 6.0f}, kAccent);
    ui::CreateText(box, "Caption", caption, {0.0f, 48.0f}, {kFigureSize.x, 50.0f}, 34.0f, kCaption);
    ui::Text* label = ui::CreateText(box, "Value", value, {0.0f, -28.0f}, {kFigureSize.x, 90.0f},
                                     72.0f, ui::Theme::kGold);
    label->bold = true;
    return label;
}

ui::Button* AddWideButton(engine::GameObject* card, const std::string& name,
                          const std::string& label, glm::vec4 color) {
    return ui::CreateButton(card, name, label, {0.0f, kMiddleY}, kWideButtonSize, color);
}

ui::Text* AddMessage(engine::GameObject* card, const std::string& name, const std::string& text) {
    return ui::CreateText(card, name, text, {0.0f, kMiddleY}, {kContentWidth - 80.0f, 100.0f},
                          44.0f);
}

ui::Button* AddRowButton(engine::GameObject* card, const std::string& name,
                         const std::string& label, Column column, glm::vec4 color) {
    return ui::CreateButton(card, name, label, {ColumnX(column), kButtonRowY}, kRowButtonSize,
                            color);
}

void CentreUnlessMrec(engine::GameObject* canvas) {
    // Subtracting kContentX brings content built at x 290 to x 0. The shift is relative, so a
    // second call would carry it on to -290. Only the canvas's own children are moved; what is
    // inside the card goes along with it.
    if (!canvas || long_lived::MrecSwitchedOn()) return;
    for (const auto& child : canvas->children())
        if (child->name != "Background")
            if (auto* rect = child->GetComponent<ui::RectTransform>())
                rect->anchoredPosition.x -= kContentX;
}

}  // namespace scenes::results_ui

namespace scenes::results_ui {
namespace {

// Each row of the content (by where it stands in a wide window) in a tall one: centred, as
// wide as the window allows, the MREC far below.
struct TallRow {
    float wideY, tallY, scale;
};
constexpr float kTitleScale = 1.5f;
constexpr float kCardScale = 1.45f;
// The wide heights are built from the same constants the widgets use, so a moved row is still
// found. The underline's drop grows with the title's scale: 68 * 1.5 = 102 puts it at 548 below a
// title at 650.
constexpr TallRow kTallRows[] = {
    {kTitleAt.y, 650.0f, kTitleScale},
    {kTitleAt.y - kUnderlineDrop, 650.0f - kUnderlineDrop* kTitleScale, kTitleScale},
    {kCardAt.y, 0.0f, kCardScale},
    {kFootnoteAt.y, -600.0f, kCardScale},
};

}  // namespace

void ArrangeForTallWindows(engine::GameObject* canvas) {
    if (!canvas) return;
    PortraitLayout& layout = tall_window::LayoutOf(*canvas);
    for (const auto& child : canvas->children()) {
        const auto* rect = child->GetComponent<ui::RectTransform>();
        if (!rect || child->name == "Background") continue;
        // A child is recognised by its height, not its name, which works after CentreUnlessMrec
        // because that changes x only. The rows stand at 365, 297, -70 and -475, so the tolerance
        // of 0.5 can match one at most. A child at another height gets no portrait place here and
        // needs its own row in the table.
        for (const TallRow& row : kTallRows)
            if (std::abs(rect->anchoredPosition.y - row.wideY) < 0.5f)
                tall_window::Place(layout, child.get(), {0.0f, row.tallY}, row.scale);
    }
}

}  // namespace scenes::results_ui
