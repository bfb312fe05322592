// Keys by the names the game reads, movement from WASD and arrows, sticks and drags to axes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/window/KeyMapping.h"

namespace {

TEST(KeyMapping, KeysAreNamedInLowerCaseAsTheGameReadsThem) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    for (const Case& c :
         {Case{SDLK_w, "w"}, Case{SDLK_LSHIFT, "left shift"}, Case{SDLK_SPACE, "space"},
          Case{SDLK_ESCAPE, "escape"}, Case{SDLK_F11, "f11"}, Case{SDLK_1, "1"},
          Case{SDLK_UP, "up"}, Case{SDLK_q, "q"}})
        EXPECT_EQ(engine::KeyName(c.key), c.name);
}

TEST(KeyMapping, WasdAndArrowsMoveAndOppositesCancel) {
    struct Case {
        std::vector<const char*> held;
        glm::vec2 movement;
    };
    for (const Case& c : {Case{{"w"}, {0, 1}}, Case{{"a", "s"}, {-1, -1}}, Case{{"right"}, {1, 0}},
                          Case{{"a", "d"}, {0, 0}}, Case{{"up", "w"}, {0, 1}}, Case{{}, {0, 0}}}) {
        engine::Input input;
        for (const char* key : c.held) input.SetKey(key, true);
        EXPECT_EQ(engine::MovementFromKeys(input), c.movement) << c.held.size();
    }
}

TEST(KeyMapping, SticksHaveADeadZone) {
    EXPECT_EQ(engine::StickValue(3000), 0.0f);
    EXPECT_FLOAT_EQ(engine::StickValue(32767), 1.0f);
    EXPECT_FLOAT_EQ(engine::StickValue(-32768), -1.0f);
    EXPECT_GT(engine::StickValue(16000), 0.2f);
}

TEST(KeyMapping, APadPlaysLikeTheKeyboard) {
    EXPECT_EQ(engine::GamepadButtonKey(SDL_CONTROLLER_BUTTON_A), "space");
    EXPECT_EQ(engine::GamepadButtonKey(SDL_CONTROLLER_BUTTON_X), "f");
    EXPECT_EQ(engine::GamepadButtonKey(SDL_CONTROLLER_BUTTON_START), "escape");
    EXPECT_EQ(engine::GamepadButtonKey(SDL_CONTROLLER_BUTTON_GUIDE), "");
}

}  // namespace
