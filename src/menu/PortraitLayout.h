#pragma once
// The menu's panels are drawn for a wide screen. In a tall window (a phone held upright) the
// 1920-unit-wide reference area would leave them a thin band in the middle, so each panel also
// names where its blocks stand in a tall window, and how large they are: rows break into two,
// grids into fewer columns, and everything grows to the window's width. In shapes between the
// two the tall arrangement shrinks evenly until it fits the window's height; a wide window
// keeps the wide design. The blocks' tweens move and grow with them, and a slide-in comes
// from as far off in a tall window as in a wide one (off the screen, for a title or a footer).
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class PortraitLayout : public engine::Component {
  public:
    // The window is tall enough for the tall arrangement when the reference area (1920 wide)
    // is at least this high; it is drawn for a 9:16 window and fits from this height on.
    static constexpr float kTallFrom = 2300.0f;
    static constexpr float kDesignHeight = 1920.0f * 16.0f / 9.0f;

    // A block of a panel (a title, a row, a grid, a dialog's box): where it stands (its
    // anchored position) and how large it is in a tall window; a size of 0 keeps its own.
    void Add(engine::GameObject& object, glm::vec2 tallAt, float tallScale = 1.0f,
             glm::vec2 tallSize = glm::vec2(0.0f));
    // A part inside a block (a button of a row, a level of a grid), placed in the block's own
    // units: it grows and shrinks with its block.
    void AddPart(engine::GameObject& object, glm::vec2 tallAt);

    void Start() override;
    void LateUpdate() override;

    // The zoom of the tall arrangement for a reference area this large, 0 for the wide one: it
    // also shrinks to the area's width, which a UI scale above 100% narrows.
    static float TallZoom(glm::vec2 area);

  private:
    struct Placement {
        glm::vec2 at{0.0f};
        float scale = 1.0f;
        glm::vec2 size{0.0f};
        float slide = 1.0f;  // how far its slide-ins come from, against the wide design
    };
    struct Block {
        engine::Ref<engine::GameObject> object;
        Placement wide, tall, now;
        bool part = false;
    };

    void Remember(engine::GameObject& object, const Placement& tall, bool part);

    void Arrange(float zoom);
    static void MoveTo(engine::GameObject& object, Placement& now, const Placement& target);

    std::vector<Block> blocks_;
    float zoom_ = 0.0f;  // the arrangement in place: 0 wide, else the tall one's zoom
};
