// Every control of the menu's screens stays inside the window in each window shape the
// display settings can give (full screen at the display's size, a smaller window, a portrait
// one) at the smallest, the default and the largest UI scale: a centred panel too wide for
// the screen at that scale shrinks to fit instead of being cut at the window's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuWorld.h"
#include "platform/render/UiScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

using menu_test::MenuWorld;

// The screen area the window sets for its drawable size and the player's UI scale.
void ShowIn(glm::vec2 pixels, int uiScalePercent) {
    const engine::render::UiScale scale(pixels, static_cast<float>(uiScalePercent) / 100.0f);
    const glm::vec2 a = scale.ToReference({0.0f, pixels.y});
    const glm::vec2 b = scale.ToReference({pixels.x, 0.0f});
    engine::ui::SetScreenArea({glm::min(a, b), glm::max(a, b)});
}

// The buttons on screen that reach past the window's edges.
std::vector<std::string> ButtonsOutside(MenuWorld& w) {
    constexpr float kSlack = 1.0f;  // reference pixels
    const engine::ui::Rect area = engine::ui::ScreenArea();
    std::vector<std::string> outside;
    for (auto* button : w.h.world().FindObjectsOfType<engine::ui::Button>()) {
        if (!button->IsActiveAndEnabled()) continue;
        const engine::ui::Rect r = engine::ui::WorldRectOf(button->gameObject());
        if (r.Empty()) continue;
        if (r.min.x < area.min.x - kSlack || r.min.y < area.min.y - kSlack ||
            r.max.x > area.max.x + kSlack || r.max.y > area.max.y + kSlack)
            outside.push_back(button->gameObject().Path());
    }
    return outside;
}

struct ScreenAreaReset {
    ~ScreenAreaReset() { engine::ui::SetScreenArea({}); }
};

TEST(UiInsideWindow, EachModeSwitchKeepsTheUiInsideTheWindow) {
    const struct {
        glm::vec2 pixels;
        int uiScale;
    } cases[] = {{{1920, 1080}, 150}, {{1280, 720}, 150}, {{1280, 720}, 80},
                 {{720, 1280}, 150},  {{1024, 768}, 130}, {{2560, 1080}, 150}};
    ScreenAreaReset reset;
    for (const auto& c : cases) {
        const std::string shape = std::to_string(static_cast<int>(c.pixels.x)) + "x" +
                                  std::to_string(static_cast<int>(c.pixels.y)) + " at " +
                                  std::to_string(c.uiScale) + "%";
        SCOPED_TRACE(shape);
        ShowIn(c.pixels, c.uiScale);
        MenuWorld w;
        w.Enter();
        auto check = [&](const std::string& screen) {
            w.Wait(1.0f);
            for (const std::string& path : ButtonsOutside(w))
                ADD_FAILURE() << screen << ": " << path;
        };
        check("main menu");
        w.Press(menu_test::kMenuPanel + "/Row2/Settings");
        for (const char* tab : {"DisplayTab", "ControlsTab", "AccessibilityTab"}) {
            w.Wait(1.0f);
            w.Press("Settings/SettingsPanel/SettingPanel/" + std::string(tab));
            check(std::string("settings ") + tab);
        }
        w.Press("Settings/SettingsPanel/SettingPanel/Close");
        w.Wait(1.0f);
        w.OpenLevels(0);
        check("career levels");
        w.Press(menu_test::kLevelPanel + "/Footer/Next");
        ASSERT_TRUE(w.WaitFor(menu_test::kLionPanel));
        check("lions");
    }
}

}  // namespace
