// `expect-ui-inside`: every button on screen lies inside the window (the screen area the
// window sets from its size and the UI scale; headless, the reference screen).
#include <string>
#include <vector>

#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {

// Applied at all four edges: with a right edge at 1920, a button reaching 1921 still passes and
// one reaching 1922 fails.
constexpr float kSlack = 1.0f;  // reference pixels
// Limits the paths in the message, not the count: seven buttons outside give "7 button(s)" and the
// first five paths.
constexpr size_t kNamedAtMost = 5;

bool Inside(const engine::ui::Rect& r, const engine::ui::Rect& area) {
    return r.min.x >= area.min.x - kSlack && r.min.y >= area.min.y - kSlack &&
           r.max.x <= area.max.x + kSlack && r.max.y <= area.max.y + kSlack;
}

engine::ScriptResult ExpectUiInside(engine::ScriptCall& call) {
    if (!call.args.empty()) return engine::ScriptResult::Fail("usage: expect-ui-inside");
    const engine::ui::Rect area = engine::ui::ScreenArea();
    std::vector<std::string> outside;
    for (auto* button : call.engine.world.FindObjectsOfType<engine::ui::Button>()) {
        if (!button->IsActiveAndEnabled()) continue;
        const engine::ui::Rect r = engine::ui::WorldRectOf(button->gameObject());
        // An empty rectangle covers no area, so it is passed over rather than reported for where
        // it lies.
        if (!r.Empty() && !Inside(r, area)) outside.push_back(button->gameObject().Path());
    }
    if (outside.empty()) return engine::ScriptResult::Ok();
    std::string names;
    for (size_t i = 0; i < outside.size() && i < kNamedAtMost; ++i)
        names += (i ? ", " : "") + outside[i];
    return engine::ScriptResult::Fail(std::to_string(outside.size()) +
                                      " button(s) reach past the window: " + names);
}

// The lambda runs while the program's static objects are set up, which registers the command
// without a call from elsewhere. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = [] {
    engine::ScriptCommands::Get().Register("expect-ui-inside", "expect-ui-inside", ExpectUiInside);
    return true;
}();

}  // namespace
}  // namespace app
