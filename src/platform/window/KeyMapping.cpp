/*
 * Translates SDL's key codes, button numbers and raw stick values into the names and -1..1 axes
 * that Input and InputBindings work with. The functions keep no state. A pad button reaches the
 * game as a key: PadButtonKey goes from button to action to that action's current key.
 */
#include "platform/window/KeyMapping.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/input/Input.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.18f;
const char* const kLeftTrigger = "lefttrigger";
const char* const kRightTrigger = "righttrigger";

// The arrows always move as well: they are the menus' keys too, so nothing else takes them.
float KeyAxis(const Input& input, const char* negative, const char* negativeArrow,
              const char* positive, const char* positiveArrow) {
    float value = 0.0f;
    // The bound key and the arrow held together still count once, and opposite directions cancel
    // to 0.
    if (input.GetAction(negative) || input.GetKey(negativeArrow)) value -= 1.0f;
    if (input.GetAction(positive) || input.GetKey(positiveArrow)) value += 1.0f;
    return value;
}

}  // namespace

std::string KeyName(int sdlKeycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    // The lambda takes unsigned char because tolower is undefined for negative values, which
    // non-ASCII key names can contain.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool IsKeyName(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    // SDL's lookup ignores case, so "W" finds a code as well; comparing with KeyName's spelling
    // accepts only "w".
    return !name.empty() && code != SDLK_UNKNOWN && KeyName(code) == name;
}

std::string PadButtonName(int button) {
    const char* name =
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // SDL gives null for a button it has no name for, and a std::string must not be built from
    // null.
    return name ? name : "";
}

bool IsPadButtonName(const std::string& name) {
    // SDL treats the triggers as axes, so its button lookup would not find them.
    if (name == kLeftTrigger || name == kRightTrigger) return true;
    return !name.empty() &&
           SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

std::string PadButtonKey(const InputBindings& bindings, const std::string& button) {
    std::string action = bindings.ActionOfPad(button);
    if (action.empty() && button == "start") action = "pause";
    if (action.empty() && (button == kLeftTrigger || button == kRightTrigger)) action = "sprint";
    return bindings.KeyOf(action);
}

InputDevice PadFamily(int type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return InputDevice::PlayStationPad;
        default:
            return InputDevice::XboxPad;
    }
}

glm::vec2 MovementFromKeys(const Input& input) {
    return {KeyAxis(input, "left", "left", "right", "right"),
            KeyAxis(input, "backward", "down", "forward", "up")};
}

float StickValue(int raw) {
    // -32768 / 32767 falls just below -1, hence the clamp.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(value) < kStickDeadZone) return 0.0f;
    // Rescale past the dead zone so the stick still reaches full speed smoothly.
    const float magnitude = (std::fabs(value) - kStickDeadZone) / (1.0f - kStickDeadZone);
    // Raw 16384 is about 0.5, which gives (0.5 - 0.18) / 0.82, about 0.39; copysign restores the
    // direction.
    return std::copysign(magnitude, value);
}

}  // namespace engine
