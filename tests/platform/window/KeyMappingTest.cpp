// Keys by the names the game reads, movement from the bound keys and arrows, sticks and drags
// to axes, pad buttons to the keys of their actions.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/window/KeyMapping.h"

namespace {

// These tests call the mapping functions directly, with SDL constants or key names as input and no
// window or events. Movement is read from an Input whose keys the test sets by name, while pad
// buttons are looked up through the bindings. Rebinding changes what later lookups return, so the
// steps within a rebinding test depend on their order.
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
    // Each axis is summed and held to one: "a" with "s" gives (-1, -1), not shortened to unit
    // length, and "up" with "w" gives 1, not 2.
    for (const Case& c : {Case{{"w"}, {0, 1}}, Case{{"a", "s"}, {-1, -1}}, Case{{"right"}, {1, 0}},
                          Case{{"a", "d"}, {0, 0}}, Case{{"up", "w"}, {0, 1}}, Case{{}, {0, 0}}}) {
        // A new Input for each case, so no key stays held from the one before.
        engine::Input input;
        for (const char* key : c.held) input.SetKey(key, true);
        EXPECT_EQ(engine::MovementFromKeys(input), c.movement) << c.held.size();
    }
    // Rebound: the new key moves, the old one no longer does; the arrows still do.
    engine::Input input;
    // An empty string means the binding was accepted; otherwise the rest of the test would prove
    // nothing.
    ASSERT_EQ(input.bindings.BindKey("forward", "i"), "");
    input.SetKey("w", true);
    EXPECT_EQ(engine::MovementFromKeys(input), glm::vec2(0, 0));
    input.SetKey("i", true);
    EXPECT_EQ(engine::MovementFromKeys(input), glm::vec2(0, 1));
    // "i" is let go first so that the arrow alone accounts for the movement; "w" is still held and
    // adds nothing.
    input.SetKey("i", false);
    input.SetKey("up", true);
    EXPECT_EQ(engine::MovementFromKeys(input), glm::vec2(0, 1));
}

TEST(KeyMapping, SticksHaveADeadZone) {
    EXPECT_EQ(engine::StickValue(3000), 0.0f);
    EXPECT_FLOAT_EQ(engine::StickValue(32767), 1.0f);
    // The negative end reaches one further than the positive, yet both give a full 1 in size.
    EXPECT_FLOAT_EQ(engine::StickValue(-32768), -1.0f);
    EXPECT_GT(engine::StickValue(16000), 0.2f);
}

TEST(KeyMapping, APadButtonPlaysTheKeyOfItsActionEvenAfterARebind) {
    engine::InputBindings bindings;
    // The bindings are captured by reference, so the same lambda sees the rebinds made further
    // down.
    const auto key = [&](int button) {
        return engine::PadButtonKey(bindings, engine::PadButtonName(button));
    };
    EXPECT_EQ(key(SDL_CONTROLLER_BUTTON_A), "space");
    EXPECT_EQ(key(SDL_CONTROLLER_BUTTON_START), "escape") << "start pauses while unbound";
    EXPECT_EQ(engine::PadButtonKey(bindings, "righttrigger"), "left shift");
    // A button with no action gives an empty key name.
    EXPECT_EQ(key(SDL_CONTROLLER_BUTTON_GUIDE), "");
    // Only the action's key changes; the A button stays with jump and so plays "k" from here on.
    ASSERT_EQ(bindings.BindKey("jump", "k"), "");
    EXPECT_EQ(key(SDL_CONTROLLER_BUTTON_A), "k");
    ASSERT_EQ(bindings.BindPad("sprint", "righttrigger"), "");
    // Left shift was on the right trigger above; once sprint takes that trigger, the left one
    // plays it.
    EXPECT_EQ(engine::PadButtonKey(bindings, "lefttrigger"), "left shift");
}

TEST(KeyMapping, NamesOfKeysAndPadsAreCheckedAndPadsLabelledByFamily) {
    for (const char* name : {"k", "left shift", "f11", "escape", "space"})
        EXPECT_TRUE(engine::IsKeyName(name)) << name;
    // Names must match exactly: "K" fails where "k" passes, and "left-shift" fails for its hyphen.
    for (const char* name : {"", "K", "nokey", "left-shift"})
        EXPECT_FALSE(engine::IsKeyName(name)) << name;
    for (const char* name : {"a", "leftshoulder", "dpup", "lefttrigger"})
        EXPECT_TRUE(engine::IsPadButtonName(name)) << name;
    EXPECT_FALSE(engine::IsPadButtonName("z"));
    EXPECT_EQ(engine::PadFamily(SDL_CONTROLLER_TYPE_PS4), engine::InputDevice::PlayStationPad);
    EXPECT_EQ(engine::PadFamily(SDL_CONTROLLER_TYPE_XBOXONE), engine::InputDevice::XboxPad);
    // A pad of unknown type is treated as an Xbox pad, so it still gets labels.
    EXPECT_EQ(engine::PadFamily(SDL_CONTROLLER_TYPE_UNKNOWN), engine::InputDevice::XboxPad);
    EXPECT_EQ(engine::PadButtonLabel("x", engine::InputDevice::PlayStationPad), "SQUARE");
    EXPECT_EQ(engine::PadButtonLabel("x", engine::InputDevice::XboxPad), "X");
    EXPECT_EQ(engine::PadButtonLabel("leftshoulder", engine::InputDevice::PlayStationPad), "L1");
}

}  // namespace
