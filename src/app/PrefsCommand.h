#pragma once
// `savanna prefs ...`: looks at and changes the saved state from a shell.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/store/SavedState.h"

// `args` are the words after `savanna prefs`; `--data-dir DIR` may stand anywhere.
// Exit codes: 0 done, 1 the key was never written or the value could not be saved,
// 2 bad usage (one message on `err`).
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A saved value as text: ints in decimal, floats in their shortest form that reads back as the
// same float, strings as they are.
std::string FormatValue(const engine::SavedState::Value& value);
