// The accessibility settings in play: captions of a hunter's sight and shot, the camera's shake
// when his bullet lands (none with shake off), toggle-to-sprint, and bad saved values.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/CameraShake.h"
#include "career/CombatWorld.h"
#include "core/AccessibilityPrefs.h"
#include "platform/animal/LionController.h"
#include "platform/camera/Camera.h"
#include "support/LogCapture.h"
#include "ui/SoundCaptions.h"

using combat_test::CombatWorld;

namespace {

// The distances fix where the tests put the lion: 40 away is beyond both radii, while 8 away is
// inside the alert radius of 20 and the attack distance of 10.
CareerLevelData OneHunter() {
    CareerLevelData data;
    data.index = 3;
    HunterPlacement h;
    h.position = {0.0f, 0.0f, 0.0f};
    h.alertRadius = 20.0f;
    h.attackDistance = 10.0f;
    data.hunters = {h};
    return data;
}

// What the play screen adds around the fight: caption lines and the main camera's shake.
struct Cues {
    SoundCaptions* captions = nullptr;
    engine::Camera* camera = nullptr;

    // The objects are created in the given world, so the CombatWorld must be built first and
    // outlive this struct, which only keeps pointers to them.
    explicit Cues(CombatWorld& w) {
        engine::World& world = w.h.engine().world;
        engine::GameObject* canvas = engine::ui::CreateCanvas(world, "CaptionCanvas");
        engine::GameObject* layer = world.CreateObject("Captions", canvas);
        captions = layer->AddComponent<SoundCaptions>();
        // The lines are stacked 50 apart, at heights 0, 50 and 100.
        for (int i = 0; i < 3; ++i)
            captions->lines.emplace_back(engine::ui::CreateText(
                layer, "Line" + std::to_string(i), "", {0.0f, 50.0f * i}, {900, 48}, 34));
        engine::GameObject* main = world.CreateObject("Main Camera");
        camera = main->AddComponent<engine::Camera>();
        camera->isMain = true;
        main->AddComponent<CameraShake>();
    }

    // Compares whole captions, so a line that merely contains the text does not count.
    bool Showing(const std::string& caption) const {
        const auto shown = captions->Shown();
        return std::find(shown.begin(), shown.end(), caption) != shown.end();
    }
};

TEST(Accessibility, AHuntersShotIsCaptionedAndItsHitShakesTheCameraOnlyWithShakeOn) {
    // Both on, both off, then captions alone, which shows that the two settings do not depend on
    // each other. Each case gets a new world, so health and the hunter's last shot start afresh.
    const struct { int captions, shake; } cases[] = {{1, 1}, {0, 0}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("captions " + std::to_string(c.captions) + ", shake " +
                     std::to_string(c.shake));
        CombatWorld w(OneHunter());
        Cues cues(w);
        w.PlaceLion({0.0f, 0.0f, 40.0f});  // out of his sight first
        w.h.StepSeconds(0.5f);
        // Both settings are written while the lion is still out of sight, so the sighting and the
        // shot that follow both happen under them.
        w.h.prefs().SetInt(accessibility::kCaptions, c.captions);
        w.h.prefs().SetInt(accessibility::kScreenShake, c.shake);
        AI_HunterController& hunter = w.Hunter("Hunter");
        w.PlaceLion({0.0f, 0.0f, 8.0f});
        w.h.StepFrames(2);
        EXPECT_EQ(cues.Showing(SoundCaptions::kHunterSeesYou), c.captions == 1);

        bool sawShot = false;
        float largestShake = 0.0f;
        const float fullHealth = w.animal().health();
        // The condition also does the sampling, and it needs both a wound and a shake before it
        // stops. With shake off the second never comes, so the wait runs its full 8 seconds and
        // the camera is watched all that time.
        w.h.StepUntil(
            [&] {
                // Once true it stays true, because the caption may be gone again by the time the
                // bullet lands.
                sawShot = sawShot || cues.Showing(SoundCaptions::kHunterFires);
                largestShake = std::max(largestShake, glm::length(cues.camera->shakeOffset));
                return w.animal().health() < fullHealth && largestShake > 0.0f;
            },
            8.0f);
        // The wait can stop at the first tiny offset, or just after the wound; a few more frames
        // give the shake time to pass the 0.01 asked for below.
        w.h.StepFrames(3);
        largestShake = std::max(largestShake, glm::length(cues.camera->shakeOffset));
        ASSERT_LT(w.animal().health(), fullHealth) << "the hunter's bullet reached the lion";
        EXPECT_GT(hunter.lastFireTime, 0.0f);
        EXPECT_EQ(sawShot, c.captions == 1);
        if (c.shake == 1)
            EXPECT_GT(largestShake, 0.01f);
        else
            EXPECT_EQ(largestShake, 0.0f) << "shake off: the camera never moves by itself";
    }
}

TEST(Accessibility, ToggleSprintKeepsSprintingAfterTheKeyIsLetGoUntilItIsPressedAgain) {
    CombatWorld w(OneHunter());
    // About 42 from the hunter at the origin, well outside his alert radius of 20, so he takes no
    // part in this test.
    w.PlaceLion({30.0f, 0.0f, 30.0f});
    auto& input = w.h.engine().input;
    auto* steering = w.lion->GetComponent<engine::LionController>();
    w.lion->SetActive(true);
    // Forward stays held to the end, so the sprint key alone accounts for each change in
    // isSprinting().
    input.SetAxis("Vertical", 1.0f);
    w.h.StepFrames(2);

    // Hold to sprint (the default): letting go ends it.
    input.SetKey("left shift", true);
    w.h.StepFrames(2);
    EXPECT_TRUE(steering->isSprinting());
    input.SetKey("left shift", false);
    w.h.StepFrames(2);
    EXPECT_FALSE(steering->isSprinting());

    // The mode changes while the key is up, and one frame passes before the next press, so that
    // press is the first one toggle mode sees.
    w.h.prefs().SetInt(accessibility::kSprintMode, accessibility::kToggleSprint);
    w.h.StepFrames(1);
    input.SetKey("left shift", true);
    // A frame must run between key down and key up, or the steering would never see the key held.
    w.h.StepFrames(1);
    input.SetKey("left shift", false);
    w.h.StepSeconds(1.0f);
    EXPECT_TRUE(steering->isSprinting()) << "still sprinting a second after the key came up";
    input.SetKey("left shift", true);
    w.h.StepFrames(1);
    input.SetKey("left shift", false);
    w.h.StepFrames(1);
    EXPECT_FALSE(steering->isSprinting()) << "the next press ends it";
}

TEST(Accessibility, BadSavedValuesAreClampedOrDefaultedWithOneLogLine) {
    CombatWorld w(OneHunter());
    // Capturing starts after the world is built, so messages from building it are not counted.
    test::LogCapture log;
    w.h.prefs().SetInt(accessibility::kScreenShake, -4);
    w.h.prefs().SetInt(accessibility::kSprintMode, 7);
    w.h.prefs().SetString(accessibility::kCaptions, "yes");
    for (int i = 0; i < 3; ++i) {  // read every frame, reported once
        EXPECT_FALSE(accessibility::ScreenShake());
        EXPECT_EQ(accessibility::SprintMode(), accessibility::kToggleSprint);
        EXPECT_FALSE(accessibility::Captions()) << "a string counts as the default";
    }
    // Nine reads give three lines, one for each bad key. ScreenShake comes first because it is
    // both written and read before the others.
    ASSERT_EQ(log.Problems().size(), 3u);
    EXPECT_NE(log.Problems()[0].text.find("ScreenShake holds int -4"), std::string::npos)
        << log.Problems()[0].text;
}

// The switches are kept between reads (the HUD asks every frame): a write to the store, or the
// store of another game, shows at the next read.
TEST(Accessibility, AKeptSwitchFollowsAWriteAndANewStore) {
    {
        CombatWorld w(OneHunter());
        // This first read matters: it lets the value be kept, so the next one proves that the
        // write replaced it.
        EXPECT_TRUE(accessibility::ScreenShake());
        w.h.prefs().SetInt(accessibility::kScreenShake, 0);
        EXPECT_FALSE(accessibility::ScreenShake());
    }
    // The first world has ended with its switch at 0, so reading true here shows that nothing was
    // carried over.
    CombatWorld fresh(OneHunter());
    EXPECT_TRUE(accessibility::ScreenShake()) << "a new store is read afresh";
}

}  // namespace
