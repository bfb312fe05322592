// SDL events as the window receives them, fed to the router without a window: clicks press
// buttons on release over the same button, drags on the world turn the camera, fingers count,
// keys reach their buttons, F11 asks for full screen.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/ui/UiBuilder.h"
#include "platform/window/InputRouter.h"
#include "platform/window/KeyShortcut.h"
#include "support/WorldHarness.h"

namespace {

namespace ui = engine::ui;

// A window the size of the reference area: event coordinates are reference pixels, y down.
const engine::render::UiScale kScale({1920.0f, 1080.0f});
constexpr glm::vec2 kOnePixel{1.0f, 1.0f};

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

class InputRouterTest : public ::testing::Test {
  protected:
    InputRouterTest() {
        engine::GameObject* hud = ui::CreateCanvas(harness.world(), "Hud");
        // Centred at reference (1460, 190): event (1460, 890).
        button = ui::CreateButton(hud, "Strike", "F", {500, -350}, {200, 200});
        button->onClick.AddListener([this] {
            ++clicks;
            fingersAtClick = harness.engine().input.touchCount();
        });
        button->gameObject().AddComponent<engine::KeyShortcut>()->key = "f";
        harness.StepFrames(1);
    }
    void Send(const SDL_Event& e) { router.Handle(e, kScale, kOnePixel); }

    testing_support::WorldHarness harness{testing_support::EngineOnly()};
    engine::InputRouter router{harness.engine()};
    ui::Button* button = nullptr;
    int clicks = 0;
    int fingersAtClick = -1;
};

TEST_F(InputRouterTest, AClickPressesOnReleaseOverTheSameButton) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 1460, 890));
    EXPECT_TRUE(button->held);
    EXPECT_EQ(clicks, 0);
    Send(Mouse(SDL_MOUSEBUTTONUP, 1460, 890));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(fingersAtClick, 1) << "the mouse is one finger during its own press";
    EXPECT_EQ(harness.engine().input.touchCount(), 0);
    // Pressed on the button, slid off and let go elsewhere: no click.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 1460, 890));
    Send(Mouse(SDL_MOUSEMOTION, 300, 300));
    EXPECT_FALSE(button->held);
    Send(Mouse(SDL_MOUSEBUTTONUP, 300, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputRouterTest, ADragOnTheWorldTurnsTheCameraForOneFrame) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));
    Send(Mouse(SDL_MOUSEMOTION, 530, 490));
    router.BeforeTick();
    const glm::vec2 drag = harness.engine().input.lookDrag;
    EXPECT_GT(drag.x, 0.0f);
    EXPECT_GT(drag.y, 0.0f) << "dragging up looks up";
    EXPECT_EQ(harness.engine().input.GetAxis("Mouse X"), 0.0f) << "a drag is no stick";
    router.BeforeTick();
    EXPECT_EQ(harness.engine().input.lookDrag, glm::vec2(0.0f));
    Send(Mouse(SDL_MOUSEBUTTONUP, 530, 490));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputRouterTest, IdleHandsLeaveTheAxesToWhoeverElseSetsThem) {
    engine::Input& input = harness.engine().input;
    input.SetAxis("Vertical", 0.8f);  // an automation script steering the lion
    router.BeforeTick();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.8f);
    Send(Key(SDL_KEYDOWN, SDLK_s));
    router.BeforeTick();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f) << "the player's key wins while held";
    Send(Key(SDL_KEYUP, SDLK_s));
    router.BeforeTick();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.0f) << "and letting go stops the lion";
}

TEST_F(InputRouterTest, FingersCountAndTheFirstOnePresses) {
    const float x = 1460.0f / 1920.0f, y = 890.0f / 1080.0f;
    Send(Finger(SDL_FINGERDOWN, 1, x, y));
    Send(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
    EXPECT_EQ(harness.engine().input.touchCount(), 2);
    Send(Finger(SDL_FINGERUP, 1, x, y));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(fingersAtClick, 2) << "both fingers were down when the button was let go";
    Send(Finger(SDL_FINGERUP, 2, 0.1f, 0.1f));
    EXPECT_EQ(harness.engine().input.touchCount(), 0);
}

TEST_F(InputRouterTest, KeysAreHeldByNameAndPressTheirButtons) {
    Send(Key(SDL_KEYDOWN, SDLK_f));
    EXPECT_EQ(clicks, 1);
    Send(Key(SDL_KEYDOWN, SDLK_w));
    router.BeforeTick();
    EXPECT_TRUE(harness.engine().input.GetKey("w"));
    EXPECT_EQ(harness.engine().input.GetAxis("Vertical"), 1.0f);
    router.ReleaseAll();  // focus went away
    EXPECT_FALSE(harness.engine().input.GetKey("w"));
    Send(Key(SDL_KEYDOWN, SDLK_F11));
    EXPECT_TRUE(router.fullscreenRequested);
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// A pad button plays its action's key and turns the prompts to pad buttons; the next key
// turns them back. While a rebind listens, the pad's press is heard, not played.
TEST_F(InputRouterTest, APadPlaysItsActionsKeysAndPromptsFollowTheLastDevice) {
    engine::Input& input = harness.engine().input;
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(input.GetAction("jump"));
    EXPECT_EQ(input.bindings.lastDevice, engine::InputDevice::XboxPad);
    ASSERT_EQ(input.bindings.BindKey("jump", "k"), "");
    Send(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A));
    EXPECT_FALSE(input.GetKey("space")) << "the release lets go of the key it pressed";
    Send(Key(SDL_KEYDOWN, SDLK_w));
    EXPECT_EQ(input.bindings.lastDevice, engine::InputDevice::Keyboard);
    input.bindings.Listen(true);
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    EXPECT_FALSE(input.GetKey("k"));
    auto heard = input.bindings.TakeHeard();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->name, "a");
    EXPECT_TRUE(heard->pad);
}

}  // namespace
