// The play HUDs (career and maze) at any window shape: every control inside the window, none on
// top of another, the banner at its own proportions, and in a window as tall as a phone held
// upright the controls as large against the window's width as in a landscape one against its
// height.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "career/CareerOpening.h"
#include "core/GameMode.h"
#include "platform/render/UiScale.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldHarness.h"

using engine::ui::Rect;
using testing_support::WorldHarness;

namespace {

// The window in reference units, as the window sets it each frame.
Rect AreaOf(glm::vec2 pixels, float uiScale = 1.0f) {
    const engine::render::UiScale scale(pixels, uiScale);
    const glm::vec2 a = scale.ToReference({0.0f, pixels.y});
    const glm::vec2 b = scale.ToReference({pixels.x, 0.0f});
    return {glm::min(a, b), glm::max(a, b)};
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 1.0f;  // sharing an edge is no overlap
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

struct Control {
    std::string path;
    Rect rect;
};

// The HUD's own controls (not the parts of a control), the keys legend, the open task panel, a
// protected partner's health, the minimap and the banner.
std::vector<Control> Controls(WorldHarness& h) {
    std::vector<Control> out;
    auto add = [&](engine::GameObject* o) {
        if (o && o->activeInHierarchy()) {
            const Rect r = engine::ui::WorldRectOf(*o);
            if (!r.Empty()) out.push_back({o->Path(), r});
        }
    };
    for (const auto& child : h.Find("Canvas/MainGameUI")->children())
        if (child->GetComponent<engine::ui::Button>()) add(child.get());
    add(h.Find("Canvas/MainGameUI/StatsBack"));
    add(h.Find("Canvas/MainGameUI/ControlsLegend"));
    add(h.Find("Canvas/TaskPanel"));
    add(h.Find("Canvas/MainGameUI/PartnerHealth"));
    add(h.Find("MiniMapCanvas/MiniMap"));
    add(h.Find("AdViews/Banner"));
    return out;
}

// A control's shorter side on the window, against the window's shorter side.
float ShareOfWindow(const Rect& control, const Rect& screen, glm::vec2 window) {
    const glm::vec2 pixels = control.size() * (window.x / screen.size().x);
    return std::min(pixels.x, pixels.y) / std::min(window.x, window.y);
}

bool PhoneShaped(glm::vec2 window) {
    return window.y >= window.x * 16.0f / 9.0f - 1.0f;
}

// The closest point of the object's rectangle is near the corner.
bool NearCorner(WorldHarness& h, const char* path, glm::vec2 corner) {
    const Rect r = engine::ui::WorldRectOf(*h.Find(path));
    return glm::distance(glm::clamp(corner, r.min, r.max), corner) < 160.0f;
}

void ExpectInsideAndApart(const std::vector<Control>& controls, const Rect& screen) {
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(Inside(controls[i].rect, screen)) << controls[i].path;
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect))
                << controls[i].path << " and " << controls[j].path;
    }
}

}  // namespace

TEST(HudLayout, FitsEveryWindowShapeWithoutOverlaps) {
    // The first is the landscape window the tall ones are measured against; 840x1000 is the
    // tallest shape that keeps the landscape arrangement, 768x1024 a tall one shrunk to fit.
    // A UI scale above 100% narrows the reference area of a phone-shaped window.
    struct Window {
        glm::vec2 pixels;
        float uiScale = 1.0f;
    };
    const Window windows[] = {{{1280, 720}},  {{1920, 1080}},      {{2560, 1080}}, {{1024, 768}},
                              {{840, 1000}},  {{768, 1024}},       {{720, 1280}},  {{1080, 1920}},
                              {{1080, 2340}}, {{1080, 2340}, 1.5f}};
    std::map<std::string, float> landscapeShare;  // by level and control
    // Level 2 has every control; levels 7 and 19 add the partner's health.
    const int levels[] = {1, 6, 18};
    for (const auto& [window, uiScale] : windows)
        for (const int level : levels) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << " at " << uiScale
                                            << ", level " << level);
            const Rect screen = AreaOf(window, uiScale);
            engine::ui::SetScreenArea(screen);
            {
                WorldHarness h;
                h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
                h.prefs().SetInt("LevelSelected", level);
                ASSERT_TRUE(h.LoadScene("MainGameCareer"));
                h.StepFrames(3);
                // The opening cutscene's SKIP sits on the letter-box's top bar.
                ASSERT_TRUE(h.StepUntil([&h] { return h.Active(career_test::kSkipButton); }, 3.0f));
                EXPECT_TRUE(Inside(engine::ui::WorldRectOf(*h.Find(career_test::kSkipButton)),
                                   engine::ui::WorldRectOf(*h.Find("Canvas/CutSceneUI/Top"))));
                career_test::SkipOpeningCutScene(h);
                EXPECT_EQ(h.Press("Canvas/ObjectivePanel/Box/CloseButton"), "");
                career_test::CloseInterstitial(h);
                h.StepSeconds(1.0f);
                ASSERT_EQ(h.Press("Canvas/MainGameUI/PowerBar"), "");  // the powers out too
                h.StepSeconds(1.0f);
                const std::vector<Control> controls = Controls(h);
                ASSERT_GE(controls.size(), 12u);
                ExpectInsideAndApart(controls, screen);
                for (const Control& control : controls) {
                    const std::string key = std::to_string(level) + control.path;
                    const float share = ShareOfWindow(control.rect, screen, window);
                    if (window == windows[0].pixels) landscapeShare[key] = share;
                    // The banner keeps its own size.
                    if (PhoneShaped(window) && control.path != "AdViews/Banner") {
                        EXPECT_GE(share, 0.85f * landscapeShare[key])
                            << control.path << " is small for a thumb";
                    }
                }
                // The corners' controls are in the window's corners, whatever its shape.
                EXPECT_TRUE(NearCorner(h, "Canvas/MainGameUI/PauseButton", screen.max));
                EXPECT_TRUE(
                    NearCorner(h, "Canvas/MainGameUI/AttackButton", {screen.max.x, screen.min.y}));
                EXPECT_TRUE(NearCorner(h, "MiniMapCanvas/MiniMap", screen.min));
                EXPECT_TRUE(
                    NearCorner(h, "Canvas/MainGameUI/StatsBack", {screen.min.x, screen.max.y}));
                if (engine::GameObject* banner = h.Find("AdViews/Banner");
                    banner && banner->activeInHierarchy()) {
                    const glm::vec2 size = engine::ui::WorldRectOf(*banner).size();
                    EXPECT_NEAR(size.x / size.y, 640.0f / 100.0f, 0.01f) << "never stretched";
                } else {
                    ADD_FAILURE() << "no banner showing";
                }
            }
            engine::ui::SetScreenArea({});
        }
}

// The maze's controls (its last level has all four balls' row) in their corners at every shape.
TEST(HudLayout, MazeControlsKeepToTheirCorners) {
    const glm::vec2 windows[] = {{1280, 720}, {2560, 1080}, {1024, 768}, {720, 1280}, {1080, 2340}};
    std::map<std::string, float> landscapeShare;
    for (const glm::vec2& window : windows) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const Rect screen = AreaOf(window);
        engine::ui::SetScreenArea(screen);
        {
            WorldHarness h;
            h.prefs().SetInt("CurrentMode", game_mode::kMazeMode);
            h.prefs().SetInt("MazeLevelSelected", 9);
            ASSERT_TRUE(h.LoadScene("MazeModeGame"));
            h.StepSeconds(1.0f);
            std::vector<Control> controls;
            for (const auto& child : h.Find("Canvas/MazeUI")->children())
                if (child->activeInHierarchy())
                    controls.push_back({child->Path(), engine::ui::WorldRectOf(*child)});
            ASSERT_EQ(controls.size(), 7u);  // pause, guide, the title and four balls
            if (engine::GameObject* banner = h.Find("AdViews/Banner");
                banner && banner->activeInHierarchy())
                controls.push_back({banner->Path(), engine::ui::WorldRectOf(*banner)});
            ExpectInsideAndApart(controls, screen);
            for (const Control& control : controls) {
                const float share = ShareOfWindow(control.rect, screen, window);
                if (window == windows[0]) landscapeShare[control.path] = share;
                if (PhoneShaped(window) && control.path != "AdViews/Banner") {
                    EXPECT_GE(share, 0.85f * landscapeShare[control.path]) << control.path;
                }
            }
            EXPECT_TRUE(NearCorner(h, "Canvas/MazeUI/PauseButton", screen.max));
            EXPECT_TRUE(NearCorner(h, "Canvas/MazeUI/GuideButton", {screen.max.x, screen.min.y}));
            EXPECT_TRUE(NearCorner(h, "Canvas/MazeUI/Stage1", {screen.min.x, screen.max.y}));
        }
        engine::ui::SetScreenArea({});
    }
}
