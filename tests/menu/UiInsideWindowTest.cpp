// Every control of the menu's screens stays inside the window in each window shape the
// display settings can give (full screen at the display's size, a smaller window, a portrait
// one) at the smallest, the default and the largest UI scale: a centred panel too wide for
// the screen at that scale shrinks to fit instead of being cut at the window's edges. The
// dialogs stay inside too, and the achievement notice keeps clear of the advertisement banner
// and the medium rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuWorld.h"
#include "platform/render/UiScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsInappManager.h"
#include "ui/PopUpManager.h"
#include "ui/PopUpScript.h"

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

bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The notice, slid in with both advertisements on screen, lies on neither and inside the
// window; in a window held upright it is drawn larger, to be read on a phone.
void CheckAchievementNotice(MenuWorld& w) {
    auto* ads = services::AdsInappManager::instance.Get();
    ASSERT_NE(ads, nullptr);
    ads->show_mrec_ad = true;  // remote configuration turns it on
    ads->ShowBanner();
    ads->ShowMREC();
    w.Wait(1.0f);
    PopUpScript::instance->NewAchievementUnlocked();
    w.Wait(1.0f);
    ASSERT_TRUE(w.Active("PopUp/AchievementUnlocked"));
    const engine::ui::Rect notice = engine::ui::WorldRectOf(*w.h.Find("PopUp/AchievementUnlocked"));
    const engine::ui::Rect area = engine::ui::ScreenArea();
    EXPECT_TRUE(notice.min.x >= area.min.x && notice.max.x <= area.max.x &&
                notice.min.y >= area.min.y && notice.max.y <= area.max.y)
        << "the notice leaves the window";
    constexpr float kWideHeight = 130.0f;  // the notice's own height
    if (area.size().y > area.size().x) {
        EXPECT_GT(notice.size().y, 1.3f * kWideHeight) << "too small for a tall window";
    }
    for (const char* ad : {"AdViews/Banner", "AdViews/Mrec"}) {
        ASSERT_TRUE(w.Active(ad)) << ad;
        EXPECT_FALSE(Overlap(notice, engine::ui::WorldRectOf(*w.h.Find(ad)))) << "under " << ad;
    }
    w.Wait(3.0f);  // gone again
    ads->HideMREC();
}

struct ScreenAreaReset {
    ~ScreenAreaReset() { engine::ui::SetScreenArea({}); }
};

TEST(UiInsideWindow, EachModeSwitchKeepsTheUiInsideTheWindow) {
    const struct {
        glm::vec2 pixels;
        int uiScale;
    } cases[] = {{{1920, 1080}, 150}, {{1280, 720}, 150}, {{1280, 720}, 100}, {{1280, 720}, 80},
                 {{720, 1280}, 150},  {{720, 1280}, 100}, {{1024, 768}, 130}, {{2560, 1080}, 150}};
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
        CheckAchievementNotice(w);
        PopUpManager::instance->showRatingPopup();
        check("dialog");
        w.Press("PopUpManager/Dialog/Box/RateLater");
        PopUpScript::instance->WatchAd_To_Unlock();
        check("reward pop-up");
        w.ClosePopUp();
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
