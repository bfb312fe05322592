#include "platform/window/KeyMapping.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/input/Input.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.18f;

float KeyAxis(const Input& input, const char* negative, const char* negativeArrow,
              const char* positive, const char* positiveArrow) {
    float value = 0.0f;
    if (input.GetKey(negative) || input.GetKey(negativeArrow)) value -= 1.0f;
    if (input.GetKey(positive) || input.GetKey(positiveArrow)) value += 1.0f;
    return value;
}

}  // namespace

std::string KeyName(int sdlKeycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string GamepadButtonKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "space";
        case SDL_CONTROLLER_BUTTON_B:
            return "escape";
        case SDL_CONTROLLER_BUTTON_X:
            return "f";
        case SDL_CONTROLLER_BUTTON_Y:
            return "q";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "1";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "2";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "3";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "left shift";
        case SDL_CONTROLLER_BUTTON_START:
            return "escape";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "z";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "x";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "c";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "v";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "b";
        default:
            return "";
    }
}

glm::vec2 MovementFromKeys(const Input& input) {
    return {KeyAxis(input, "a", "left", "d", "right"), KeyAxis(input, "s", "down", "w", "up")};
}

float StickValue(int raw) {
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(value) < kStickDeadZone) return 0.0f;
    // Rescale past the dead zone so the stick still reaches full speed smoothly.
    const float magnitude = (std::fabs(value) - kStickDeadZone) / (1.0f - kStickDeadZone);
    return std::copysign(magnitude, value);
}

}  // namespace engine
