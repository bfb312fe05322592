#pragma once
// The player's controls: every action of the game with its default key and pad button and the
// saved keys that hold the player's choice ("KeyBinding.strike", "GamepadBinding.strike"),
// and the camera's speed and invert Y. Bindings are read from the store once a run, before
// the first scene plays; a saved binding that is no key, a key the menus keep, or a key
// another action already holds plays its default, with one line in the log.
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/store/SavedState.h"

namespace controls {

struct Control {
    const char* action;
    const char* label;     // as the controls tab shows it
    const char* keySaved;  // saved key of the keyboard binding
    const char* padSaved;  // saved key of the pad binding
    const char* key;       // the default key
    const char* pad;       // the default pad button ("" for none)
};

// In the order the controls tab lists them.
const std::vector<Control>& Table();

// Keys no action takes: the arrows and Enter move and press in the menus.
bool IsReservedKey(const std::string& key);

// Defines the game's actions (once a run) and plays the saved bindings.
void LoadSavedBindings(engine::Input& input, const engine::SavedState& prefs);
// Saves every action's binding as it stands.
void SaveBindings(const engine::InputBindings& bindings, engine::SavedState& prefs);

// The camera: the same speed the info box sets, and whether pushing up looks down.
inline const char* const kSensitivityKey = "Sensitivity";
inline const char* const kInvertYKey = "InvertY";
constexpr float kSensitivityDefault = 30.0f;
constexpr float kSensitivityMin = 5.0f;
constexpr float kSensitivityMax = 60.0f;
float SavedSensitivity(const engine::SavedState& prefs);
bool SavedInvertY(const engine::SavedState& prefs);

}  // namespace controls
