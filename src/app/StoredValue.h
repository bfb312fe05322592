#pragma once
// Text forms of saved values, shared by `savanna prefs` and the automation runner.
#include <optional>
#include <string>

#include "platform/store/SavedState.h"

namespace app {

// Integers in decimal, floats in their shortest round-trip form, text as it is.
std::string FormatStoredValue(const engine::SavedState::Value& value);

// Parses VALUE for `pref-set`/`prefs set`: type is "int", "float" or "string".
std::optional<engine::SavedState::Value> ParseStoredValue(const std::string& type,
                                                          const std::string& text);

}  // namespace app
