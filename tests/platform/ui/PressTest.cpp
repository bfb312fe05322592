// Pressing as a player would: what reaches a button, and the reason when nothing does.
#include <gtest/gtest.h>

#include <functional>

#include "app/UiAccess.h"
#include "platform/ui/Hit.h"
#include "platform/ui/UiBuilder.h"
#include "support/WorldHarness.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

// Builds a menu with one counting button, then presses it by path and by screen point. In the
// table test each case gets a fresh Menu, its setup changes the scene, and Press answers with a
// reason, or with an empty string when the click got through. The other tests check the values and
// listeners behind toggles and sliders, and which label text a path gives. The members of Menu
// must keep their order, because each initialiser uses the ones above it.
struct Menu {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    GameObject* canvas = CreateCanvas(h.world(), "UI");
    GameObject* panel = CreatePanel(canvas, "Panel", {0, 0}, {800, 600});
    Button* play = CreateButton(panel, "Play", "PLAY", {0, 0}, {300, 100});
    int clicks = 0;

    Menu() {
        // The listener holds this Menu's address, so a Menu must stay where it was built and not
        // be copied or moved.
        play->onClick.AddListener([this] { ++clicks; });
    }
};

struct PressCase {
    std::string name;
    // Runs after the Menu is built and before the press.
    std::function<void(Menu&)> setup;
    std::string path;
    std::string why;  // "" when the press gets through
};

}  // namespace

TEST(Press, ReasonsTable) {
    const std::vector<PressCase> cases = {
        {"plain press", [](Menu&) {}, "UI/Panel/Play", ""},
        {"label is not a button", [](Menu&) {}, "UI/Panel/Play/Text", "no button"},
        {"missing object", [](Menu&) {}, "UI/Panel/Nope", "no object at that path"},
        {"button off", [](Menu& m) { m.play->gameObject().SetActive(false); }, "UI/Panel/Play",
         "inactive"},
        {"parent off", [](Menu& m) { m.panel->SetActive(false); }, "UI/Panel/Play", "inactive"},
        {"component off", [](Menu& m) { m.play->SetEnabled(false); }, "UI/Panel/Play", "disabled"},
        {"tweened to scale 0", [](Menu& m) { m.play->transform().SetLocalScale(glm::vec3(0.0f)); },
         "UI/Panel/Play", "scaled to nothing"},
        {"not interactable", [](Menu& m) { m.play->interactable = false; }, "UI/Panel/Play",
         "not interactable"},
        {"group not interactable",
         [](Menu& m) { m.panel->AddComponent<CanvasGroup>()->interactable = false; },
         "UI/Panel/Play", "not interactable"},
        {"covered by a later panel",
         [](Menu& m) {
             // Zero size fills the canvas, and a later sibling of Panel lies in front of
             // everything inside Panel, the button included.
             CreatePanel(m.canvas, "Cover", {0, 0}, {0, 0});
         },
         "UI/Panel/Play", "covered by UI/Cover"},
        {"covered by a higher canvas",
         [](Menu& m) {
             CreatePanel(CreateCanvas(m.h.world(), "Popup", 5), "Dim", {0, 0}, {0, 0});
         },
         "UI/Panel/Play", "covered by Popup/Dim"},
        {"cover lets presses through",
         [](Menu& m) {
             GameObject* cover = CreatePanel(m.canvas, "Cover", {0, 0}, {0, 0});
             // Cover still fills the screen in front of the button; only its group lets the press
             // pass.
             cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "UI/Panel/Play", ""},
        {"cover is switched off",
         [](Menu& m) {
             CreatePanel(m.canvas, "Cover", {0, 0}, {0, 0})->SetActive(false);
         },
         "UI/Panel/Play", ""},
        {"icon on the button",
         [](Menu& m) {
             // The icon takes the press itself but is no button, so the press counts for the
             // button above it in the tree.
             CreateImage(&m.play->gameObject(), "Icon", "star", {0, 0}, {50, 50})->raycastTarget =
                 true;
         },
         "UI/Panel/Play", ""},
        {"button on the button",
         [](Menu& m) {
             // Unlike the icon, Inner is a button of its own. It keeps the press, so Play counts
             // as covered by its own child.
             CreateButton(&m.play->gameObject(), "Inner", "", {0, 0}, {50, 50});
         },
         "UI/Panel/Play", "covered by UI/Panel/Play/Inner"},
        {"own group lets presses through",
         [](Menu& m) { m.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "UI/Panel/Play", "takes no presses"},
        {"off the screen",
         [](Menu& m) {
             // The centre moves to 960 + 1200 = 2160, so even the left edge, at 2010, is past the
             // screen's 1920.
             m.play->gameObject().GetComponent<RectTransform>()->anchoredPosition = {1200, 0};
         },
         "UI/Panel/Play", "outside the screen"},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Menu for each case keeps one setup from leaking into the next and starts the click
        // count at 0.
        Menu m;
        c.setup(m);
        EXPECT_EQ(m.h.Press(c.path), c.why);
        // The count has to agree with the answer: a refusal must not have run the listener, and a
        // success runs it once.
        EXPECT_EQ(m.clicks, c.why.empty() ? 1 : 0);
    }
}

TEST(Press, ClickAtReachesButtonsTogglesAndSliders) {
    Menu m;
    Toggle* sound = CreateToggle(m.panel, "Sound", {0, 200}, {80, 80});
    Slider* volume = CreateSlider(m.panel, "Volume", {0, -200}, {400, 40}, 0.5f);
    std::vector<float> volumes;
    volume->onValueChanged.AddListener([&](float v) { volumes.push_back(v); });

    // The label child takes no presses, so a press on it reaches the button.
    EXPECT_EQ(ClickAt(m.h.world(), {960, 540}), &m.play->gameObject());
    EXPECT_EQ(m.clicks, 1);
    // The toggle sits 200 above the centre: 540 + 200 = 740.
    EXPECT_EQ(ClickAt(m.h.world(), {960, 740}), &sound->gameObject());
    EXPECT_TRUE(sound->isOn());
    // The track spans x 760..1160: a press at 860 is a quarter of the way.
    EXPECT_EQ(ClickAt(m.h.world(), {860, 340}), &volume->gameObject());
    EXPECT_FLOAT_EQ(volume->value(), 0.25f);
    // The slider is named by the caller, so the point may lie far off the track. The value stops
    // at 1 and is heard once.
    EXPECT_TRUE(DragSliderTo(m.h.world(), *volume, {5000, 340}));
    EXPECT_EQ(volumes, (std::vector<float>{0.25f, 1.0f}));

    // On the panel but on no control; then nothing at all.
    EXPECT_EQ(ClickAt(m.h.world(), {700, 540}), nullptr);
    // Panel spans 560..1360 by 240..840. The point before was inside it but left of Play, which
    // starts at 810; this one is outside.
    EXPECT_EQ(ClickAt(m.h.world(), {10, 10}), nullptr);

    // A group on the parent holds for the controls below it, so the button, the toggle and the
    // slider all refuse.
    m.panel->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(ClickAt(m.h.world(), {960, 540}), nullptr);
    EXPECT_EQ(ClickAt(m.h.world(), {960, 740}), nullptr);
    EXPECT_FALSE(DragSliderTo(m.h.world(), *volume, {760, 340}));
    EXPECT_EQ(m.clicks, 1);
    EXPECT_TRUE(sound->isOn());
}

TEST(Press, ToggleByPathFlipsIt) {
    Menu m;
    Toggle* music = CreateToggle(m.panel, "Music", {0, 200}, {80, 80}, true);
    // Music was created switched on, so one press turns it off.
    EXPECT_EQ(m.h.Press("UI/Panel/Music"), "");
    EXPECT_FALSE(music->isOn());
    music->interactable = false;
    EXPECT_EQ(m.h.Press("UI/Panel/Music"), "not interactable");
}

TEST(Press, LabelTextIsTheOwnOrTheFirstBelowEvenWhenOff) {
    Menu m;
    EXPECT_EQ(m.h.Text("UI/Panel/Play"), "PLAY");
    EXPECT_EQ(m.h.Text("UI/Panel/Play/Text"), "PLAY");
    GameObject* box = CreatePanel(m.canvas, "Box", {0, 0}, {10, 10});
    // Title is created first and switched off, so it comes before Body in the search although it
    // is not shown.
    CreateText(box, "Title", "hidden title", {0, 0}, {10, 10})->gameObject().SetActive(false);
    CreateText(box, "Body", "body", {0, 0}, {10, 10});
    EXPECT_EQ(m.h.Text("UI/Box"), "hidden title");
    EXPECT_EQ(m.h.Text("UI/Panel"), "PLAY");
    // Both Play's label and Box's title lie below the canvas. Panel was created before Box, so its
    // text is found first.
    EXPECT_EQ(m.h.Text("UI"), "PLAY");
    EXPECT_EQ(m.h.Text("UI/Missing"), "");
}
