/*
 * Lets keys and a gamepad stick drive menu buttons by keeping one focused object and a frame drawn
 * around it. Each Update turns input into at most one direction, lets Move choose the best-scoring
 * button that way, then handles a press. It then drops a focus that has gone inactive or has an
 * empty rectangle, and finally places the frame. The costly press test runs only when a key moves
 * or presses, so a focus can be covered for a while and is tested again before use.
 */
#include "menu/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hit.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace {

namespace ui = engine::ui;

constexpr float kFramePadding = 14.0f;

bool Pressable(engine::GameObject& object) {
    return ui::CheckPress(engine::world(), object).pressable;
}

// Nearer in the direction wins; a button off to the side counts as farther.
float Score(glm::vec2 from, glm::vec2 to, glm::vec2 direction) {
    // For direction (1, 0), a button offset by (100, 30) has along 100 and across 30, so it scores
    // 100 + 2 * 30 = 160. One straight ahead at 150 scores 150 and wins.
    const glm::vec2 d = to - from;
    const float along = glm::dot(d, direction);
    // Buttons behind or level with the start get the largest float, which Move's strict comparison
    // can never accept.
    if (along <= 1.0f) return std::numeric_limits<float>::max();
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    return along + 2.0f * across;
}

}  // namespace

// Moving comes before pressing, so an arrow and Enter in the same frame press the newly focused
// button. The stale focus is cleared before PlaceFrame, so the frame disappears in that same
// frame.
void MenuFocus::Update() {
    engine::Input& input = engine::input();
    const glm::vec2 direction = DirectionThisFrame();
    if (direction != glm::vec2(0.0f)) Move(direction);
    // The jump key presses too, so a pad's A (which plays it) does wherever it is bound.
    if (input.GetKeyDown("return") || input.GetKeyDown("keypad enter") ||
        input.GetKeyDown("space") || input.GetActionDown("jump"))
        PressFocused();
    // Cheap checks each frame; the full press test only when a key asks for it.
    if (engine::GameObject* object = focused_.Get();
        object && (!object->activeInHierarchy() || ui::WorldRectOf(*object).Empty()))
        focused_ = nullptr;
    PlaceFrame();
}

glm::vec2 MenuFocus::DirectionThisFrame() {
    engine::Input& input = engine::input();
    if (input.GetKeyDown("up")) return {0.0f, 1.0f};
    if (input.GetKeyDown("down")) return {0.0f, -1.0f};
    if (input.GetKeyDown("left")) return {-1.0f, 0.0f};
    if (input.GetKeyDown("right")) return {1.0f, 0.0f};
    // The stick moves once each time it is pushed past the threshold.
    const glm::vec2 stick{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
    const bool pushed = glm::length(stick) > stickThreshold;
    // stickHeld_ is a latch: it stays set until the stick falls back within the threshold. A held
    // arrow key mutes the stick but still updates the latch, so a stick already pushed when the
    // key is let go does not cause a move.
    if (!pushed || stickHeld_ || input.GetKey("up") || input.GetKey("down") ||
        input.GetKey("left") || input.GetKey("right")) {
        stickHeld_ = pushed;
        return {0.0f, 0.0f};
    }
    stickHeld_ = true;
    // A diagonal push becomes one step along the longer axis, and a tie goes to the vertical:
    // (0.6, 0.6) moves up.
    if (std::abs(stick.x) > std::abs(stick.y)) return {stick.x > 0.0f ? 1.0f : -1.0f, 0.0f};
    return {0.0f, stick.y > 0.0f ? 1.0f : -1.0f};
}

// When no button qualifies, the focus stays where it was, so there is no wrapping round at an
// edge.
void MenuFocus::Move(glm::vec2 direction) {
    engine::World& world = engine::world();
    const bool hasFocus = focused_ && FocusStillUsable();
    // Without a focus the first key picks the button nearest the top middle of the screen.
    const glm::vec2 top{ui::kReferenceResolution.x * 0.5f, ui::kReferenceResolution.y * 2.0f};
    // A focus that can no longer be pressed counts as none, and the search starts afresh from
    // above, looking down.
    const glm::vec2 from = hasFocus ? ui::WorldRectOf(*focused_).center() : top;
    const glm::vec2 toward = hasFocus ? direction : glm::vec2(0.0f, -1.0f);
    engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (ui::Button* button : world.FindObjectsOfType<ui::Button>()) {
        engine::GameObject& object = button->gameObject();
        // The cheap tests stand first, so the full press test is spared for the current focus and
        // ignored roots.
        if (&object == focused_.Get() || Ignored(object) || !Pressable(object)) continue;
        const float score = Score(from, ui::WorldRectOf(object).center(), toward);
        if (score < bestScore) {
            bestScore = score;
            best = &object;
        }
    }
    if (best) focused_ = best;
}

// The focus is tested again because something may have covered or disabled the button since it was
// chosen.
void MenuFocus::PressFocused() {
    if (engine::GameObject* object = focused_.Get(); object && FocusStillUsable())
        ui::Press(engine::world(), *object);
}

// Climbs to the topmost parent and compares its exact name; an object without a parent is its own
// root.
bool MenuFocus::Ignored(const engine::GameObject& object) const {
    const engine::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    return std::find(ignoredRoots.begin(), ignoredRoots.end(), root->name) != ignoredRoots.end();
}

bool MenuFocus::FocusStillUsable() {
    engine::GameObject* object = focused_.Get();
    return object && Pressable(*object);
}

// Place takes a position measured from the middle of the reference area, so a button centred there
// gets (0, 0). With 14 units of padding on each side, a 200 by 80 button gets a 228 by 108 frame.
void MenuFocus::PlaceFrame() {
    engine::GameObject* ring = frame.Get();
    if (!ring) return;
    engine::GameObject* object = focused_.Get();
    if (ring->activeSelf() != (object != nullptr)) ring->SetActive(object != nullptr);
    if (!object) return;
    const ui::Rect rect = ui::WorldRectOf(*object);
    if (auto* place = ring->GetComponent<ui::RectTransform>())
        place->Place(rect.center() - ui::kReferenceResolution * 0.5f,
                     rect.size() + glm::vec2(2.0f * kFramePadding));
}
