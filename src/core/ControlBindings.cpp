/*
 * Turns the saved key and pad choices into the bindings the game plays, and writes them back.
 * Table() is the one list of actions; loading and saving follow its order, and the key and pad
 * lists built from it stay parallel to it. On load each choice is checked on its own, then keys
 * and pads are made unique separately, and only then assigned. The camera's sensitivity and invert
 * Y are read here too, with unusable values replaced.
 */
#include "core/ControlBindings.h"

#include <cmath>
#include <optional>

#include "platform/log/Log.h"
#include "platform/window/KeyMapping.h"

namespace controls {
namespace {

// One side (keys or pad buttons) of every action while the saved choices are read.
struct Wanted {
    std::string name;
    bool saved = false;  // false: the default
};

bool ValidKey(const std::string& key) {
    return engine::IsKeyName(key) && !IsReservedKey(key);
}

// An empty name passes: it means no pad button, which is also the default of actions such as
// "forward".
bool ValidPad(const std::string& button) {
    return button.empty() || engine::IsPadButtonName(button);
}

// A missing entry gives the default silently; a number or an invalid name gives it with a log
// line. The flag tells KeepUnique which entries it may still send back.
Wanted ReadOne(const engine::SavedState& prefs, const char* savedKey, const char* fallback,
               bool (*valid)(const std::string&)) {
    const std::optional<engine::SavedState::Value> raw = prefs.Raw(savedKey);
    if (!raw) return {fallback, false};
    const std::string* name = std::get_if<std::string>(&*raw);
    if (name && valid(*name)) return {*name, true};
    engine::LogWarn("controls: {} holds {}, which is no binding; \"{}\" plays", savedKey,
                    name ? "\"" + *name + "\"" : std::string("a number"), fallback);
    return {fallback, false};
}

// A key or button that two actions want goes to the one that plays it by default (or, when
// both chose it, to the first); the others play their defaults. Each pass sends at least one
// saved choice back to its default and defaults never clash, so this ends.
void KeepUnique(std::vector<Wanted>& wanted, bool pad) {
    const auto& table = Table();
    // After a change both inner loops stop and the scan starts over, because the restored default
    // may clash with an entry already passed.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < wanted.size() && !changed; ++i) {
            for (size_t j = 0; j < wanted.size() && !changed; ++j) {
                // Unbound entries are skipped: several actions may be without a pad button at
                // once.
                if (i == j || wanted[i].name.empty() || wanted[i].name != wanted[j].name) continue;
                // Entry j yields only if it is a saved choice, and of two saved ones the later
                // yields. With strike saved as "space" and jump on its default "space", strike
                // goes back to "f"; if move1 had saved "f", a later pass sends it back to "z".
                if (!wanted[j].saved || (wanted[i].saved && j < i)) continue;
                const Control& loser = table[j];
                engine::LogWarn("controls: {} holds \"{}\", which {} plays too; \"{}\" plays",
                                pad ? loser.padSaved : loser.keySaved, wanted[j].name,
                                table[i].action, pad ? loser.pad : loser.key);
                wanted[j] = {pad ? loser.pad : loser.key, false};
                changed = true;
            }
        }
    }
}

}  // namespace

const std::vector<Control>& Table() {
    // A new action needs a default key and pad button that no other row uses ("" aside), since
    // KeepUnique relies on that to end.
    static const std::vector<Control> kTable = {
        {"forward", "FORWARD", "KeyBinding.forward", "GamepadBinding.forward", "w", ""},
        {"backward", "BACK", "KeyBinding.backward", "GamepadBinding.backward", "s", ""},
        {"left", "LEFT", "KeyBinding.left", "GamepadBinding.left", "a", ""},
        {"right", "RIGHT", "KeyBinding.right", "GamepadBinding.right", "d", ""},
        {"sprint", "SPRINT", "KeyBinding.sprint", "GamepadBinding.sprint", "left shift",
         "leftstick"},
        {"jump", "JUMP", "KeyBinding.jump", "GamepadBinding.jump", "space", "a"},
        {"strike", "STRIKE", "KeyBinding.strike", "GamepadBinding.strike", "f", "x"},
        {"autoattack", "AUTO-ATTACK", "KeyBinding.autoattack", "GamepadBinding.autoattack", "q",
         "y"},
        {"powerbar", "POWER BAR", "KeyBinding.powerbar", "GamepadBinding.powerbar", "e", ""},
        {"power1", "POWER 1", "KeyBinding.power1", "GamepadBinding.power1", "1", "leftshoulder"},
        {"power2", "POWER 2", "KeyBinding.power2", "GamepadBinding.power2", "2", "rightshoulder"},
        {"power3", "POWER 3", "KeyBinding.power3", "GamepadBinding.power3", "3", "rightstick"},
        {"move1", "SPECIAL 1", "KeyBinding.move1", "GamepadBinding.move1", "z", "dpup"},
        {"move2", "SPECIAL 2", "KeyBinding.move2", "GamepadBinding.move2", "x", "dpright"},
        {"move3", "SPECIAL 3", "KeyBinding.move3", "GamepadBinding.move3", "c", "dpdown"},
        {"move4", "SPECIAL 4", "KeyBinding.move4", "GamepadBinding.move4", "v", "dpleft"},
        {"move5", "SPECIAL 5", "KeyBinding.move5", "GamepadBinding.move5", "b", "back"},
        {"guide", "GUIDE LINE", "KeyBinding.guide", "GamepadBinding.guide", "g", ""},
        {"pause", "PAUSE / BACK", "KeyBinding.pause", "GamepadBinding.pause", "escape", "b"},
        {"fullscreen", "FULL SCREEN", "KeyBinding.fullscreen", "GamepadBinding.fullscreen", "f11",
         ""},
    };
    return kTable;
}

bool IsReservedKey(const std::string& key) {
    return key == "up" || key == "down" || key == "left" || key == "right" || key == "return" ||
           key == "keypad enter";
}

void LoadSavedBindings(engine::Input& input, const engine::SavedState& prefs) {
    engine::InputBindings& bindings = input.bindings;
    if (bindings.Has("strike")) return;  // read already this run
    std::vector<Wanted> keys, pads;
    for (const Control& c : Table()) {
        bindings.Define(c.action, c.key, c.pad);
        keys.push_back(ReadOne(prefs, c.keySaved, c.key, ValidKey));
        pads.push_back(ReadOne(prefs, c.padSaved, c.pad, ValidPad));
    }
    // Runs once both lists are complete, since a choice may clash with an action further down the
    // table.
    KeepUnique(keys, false);
    KeepUnique(pads, true);
    for (size_t i = 0; i < Table().size(); ++i)
        bindings.Assign(Table()[i].action, keys[i].name, pads[i].name);
}

void SaveBindings(const engine::InputBindings& bindings, engine::SavedState& prefs) {
    for (const Control& c : Table()) {
        // Defaults are written as well, so at the next load they count as saved choices and no
        // longer win a clash by being the default.
        prefs.SetString(c.keySaved, bindings.KeyOf(c.action));
        prefs.SetString(c.padSaved, bindings.PadOf(c.action));
    }
    prefs.Save();
}

float SavedSensitivity(const engine::SavedState& prefs) {
    const float saved = prefs.GetFloat(kSensitivityKey, kSensitivityDefault);
    // NaN, infinity, zero and negative values give the default of 30.
    return std::isfinite(saved) && saved > 0.0f ? saved : kSensitivityDefault;
}

bool SavedInvertY(const engine::SavedState& prefs) {
    // Only a stored 1 inverts; 0, 2 or no entry leaves it off.
    return prefs.GetInt(kInvertYKey, 0) == 1;
}

}  // namespace controls
