/*
 * Prints, reads and writes saved values from the command line. RunPrefsCommand has the arguments
 * sorted into options and plain words, and Run picks Dump, Get or Set by the first word; each of
 * these checks its word count before it opens the store. Bad input travels up as UsageError and an
 * unreadable store as BrokenStore, and RunPrefsCommand turns either into one message and an exit
 * code. Dump and Get open the store read-only, while Set opens it for writing.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using engine::SavedState;

constexpr int kDone = 0;
// The same number as kFailed. Get writes no message when it returns this one, whereas the failures
// below do explain themselves on `err`.
constexpr int kNotFound = 1;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: savanna prefs [--data-dir DIR] COMMAND\n"
    "  dump                               print the whole saved state as JSON\n"
    "  get KEY [--type int|float|string]  print one value (exit 1 when never written);\n"
    "                                     --type reads it the way the game does\n"
    "  set KEY int|float|string VALUE     write one value and save it\n";

// Value kinds in the order of SavedState::Value's alternatives.
constexpr const char* kKindNames[] = {"int", "float", "string"};

struct UsageError {
    std::string message;
};

// The sorted command line: words[0] is the command and the rest are its operands. `type` is an
// index into kKindNames, empty when --type wasn't given.
struct PrefsArgs {
    std::optional<fs::path> dataDir;
    std::optional<std::size_t> type;
    std::vector<std::string> words;
};

// The index stands for the type from here on: 0 is int, 1 float and 2 string. TypedRead and
// ParseValueOrThrow test for these numbers, so the order of kKindNames can't change alone.
std::optional<std::size_t> KindFromName(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kKindNames); ++i)
        if (name == kKindNames[i]) return i;
    return std::nullopt;
}

// Runs before the arguments are parsed, so help wins even on an otherwise bad command line. It
// stops at "--", which lets `set KEY string -- --help` store the text "--help".
bool WantsHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

// Both spellings of an option end up here, so `--type=` is refused just like `--type ""`. An
// option given twice keeps its last value.
void ApplyOption(const std::string& name, const std::string& value, PrefsArgs& parsed) {
    if (value.empty()) throw UsageError{name + " needs a value"};
    if (name == "--data-dir") {
        parsed.dataDir = value;
        return;
    }
    parsed.type = KindFromName(value);
    if (!parsed.type) throw UsageError{"--type must be int, float or string, not '" + value + "'"};
}

// Options may stand anywhere; "--" ends them, so a string value may start with dashes.
PrefsArgs ParseArgs(const std::vector<std::string>& args) {
    PrefsArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // One dash doesn't make an option, so `set KEY int -5` works without a "--" before the
        // number.
        if (optionsEnded || !arg.starts_with("--")) {
            parsed.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--data-dir" || arg == "--type") {
            if (i + 1 == args.size()) throw UsageError{arg + " needs a value"};
            // Stepping i here consumes the value, so the loop doesn't read it again as a word or
            // an option, even when it starts with dashes.
            ApplyOption(arg, args[++i], parsed);
        } else if (arg.starts_with("--data-dir=") || arg.starts_with("--type=")) {
            // Splits at the first '=', so the value may hold more of them: `--data-dir=/a=b` gives
            // `/a=b`.
            std::size_t equals = arg.find('=');
            ApplyOption(arg.substr(0, equals), arg.substr(equals + 1), parsed);
        } else {
            throw UsageError{"unknown option " + arg};
        }
    }
    return parsed;
}

// from_chars skips no leading white space and takes no plus sign. All of the text must be used up:
// "12x" stops at the x and is refused as not whole, while "3000000000" doesn't fit 32 bits and
// gets the range message.
std::int32_t ParseInt(const std::string& text) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw UsageError{"'" + text + "' is out of the int range"};
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError{"'" + text + "' is not a whole number"};
    return value;
}

float ParseFloat(const std::string& text) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw UsageError{"'" + text + "' is out of the float range"};
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError{"'" + text + "' is not a number"};
    // from_chars reads "inf" and "nan" as valid floats, so they have to be turned away separately.
    if (!std::isfinite(value)) throw UsageError{"the float value must be finite"};
    return value;
}

SavedState::Value ParseValueOrThrow(const std::string& kindName, const std::string& text) {
    std::optional<std::size_t> kind = KindFromName(kindName);
    if (!kind) throw UsageError{"type must be int, float or string, not '" + kindName + "'"};
    if (*kind == 0) return ParseInt(text);
    if (*kind == 1) return ParseFloat(text);
    return text;
}

void ExpectWords(const PrefsArgs& args, std::size_t count, const char* shape) {
    if (args.words.size() != count) throw UsageError{std::string("expected: ") + shape};
}

// Call ExpectWords first: words[1] is read without a check of its own.
const std::string& ExpectKey(const PrefsArgs& args) {
    const std::string& key = args.words[1];
    if (key.empty()) throw UsageError{"the key must not be empty"};
    return key;
}

fs::path StoreFile(const PrefsArgs& args) {
    return engine::ResolveDataDir(args.dataDir) / engine::kSavedStateFileName;
}

// Kept apart from UsageError because it ends with exit code 1 rather than 2, and without the hint
// to read the help.
struct BrokenStore {
    std::string message;
};

// Looking must not create, move or change anything: no file yet means nothing was ever
// saved, and a broken store is reported and left exactly as it is.
std::unique_ptr<SavedState> OpenForReading(const PrefsArgs& args) {
    fs::path file = StoreFile(args);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and goes on to
    // OpenReadOnly instead of passing for a state that was never saved.
    if (!fs::exists(fs::symlink_status(file, ec))) return SavedState::InMemory();
    std::string error;
    std::unique_ptr<SavedState> state = SavedState::OpenReadOnly(file, error);
    if (!state) throw BrokenStore{"cannot read the saved state: " + error};
    return state;
}

nlohmann::json ToJson(const SavedState::Value& value) {
    if (auto i = std::get_if<std::int32_t>(&value)) return *i;
    if (auto s = std::get_if<std::string>(&value)) return *s;
    float f = std::get<float>(value);
    if (!std::isfinite(f)) return nullptr;  // JSON has no infinity or NaN
    // Through the float's shortest text, so 0.7f shows as 0.7 rather than 0.699999988.
    std::string text = FormatValue(value);
    double shortest = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

int Dump(const PrefsArgs& args, std::ostream& out) {
    ExpectWords(args, 1, "dump");
    if (args.type) throw UsageError{"--type only goes with get"};
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [key, value] : OpenForReading(args)->All()) all[key] = ToJson(value);
    // Strings are whatever the game wrote: never let a stray byte abort the dump.
    out << all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return kDone;
}

// Goes through the store's typed getters, so when the stored type differs from `kind`, the result
// is whatever those getters make of it.
SavedState::Value TypedRead(const SavedState& state, const std::string& key, std::size_t kind) {
    if (kind == 0) return static_cast<std::int32_t>(state.GetInt(key));
    if (kind == 1) return state.GetFloat(key);
    return state.GetString(key);
}

int Get(const PrefsArgs& args, std::ostream& out) {
    ExpectWords(args, 2, "get KEY [--type int|float|string]");
    const std::string& key = ExpectKey(args);
    std::unique_ptr<SavedState> state = OpenForReading(args);
    // Asked first even with --type, because a typed getter returns a plain value and couldn't tell
    // a missing key from a stored one.
    std::optional<SavedState::Value> stored = state->Raw(key);
    if (!stored) return kNotFound;
    out << FormatValue(args.type ? TypedRead(*state, key, *args.type) : *stored) << '\n';
    return kDone;
}

int Set(const PrefsArgs& args, std::ostream& err) {
    ExpectWords(args, 4, "set KEY int|float|string VALUE");
    if (args.type) throw UsageError{"--type only goes with get; set takes the type as a word"};
    const std::string& key = ExpectKey(args);
    // Parsed before the store is opened, so a bad value ends the command with nothing written.
    SavedState::Value value = ParseValueOrThrow(args.words[2], args.words[3]);
    fs::path file = StoreFile(args);
    std::unique_ptr<SavedState> state;
    if (engine::EnsureDataDir(file.parent_path())) state = SavedState::Open(file);
    // A store that fell back to memory would drop the value: that is a failure, not a success.
    if (!state || state->File().empty()) {
        err << "savanna prefs: cannot save to " << file.string() << '\n';
        return kFailed;
    }
    // The variant holds one type at a time, so just one of these three setters runs.
    if (auto i = std::get_if<std::int32_t>(&value)) state->SetInt(key, *i);
    if (auto f = std::get_if<float>(&value)) state->SetFloat(key, *f);
    if (auto s = std::get_if<std::string>(&value)) state->SetString(key, *s);
    state->Save();
    // Changes still pending after Save mean that the write didn't succeed, and the exit code has
    // to say so.
    if (state->HasUnsavedChanges()) {
        err << "savanna prefs: saving " << key << " to " << file.string() << " failed\n";
        return kFailed;
    }
    return kDone;
}

int Run(const PrefsArgs& args, std::ostream& out, std::ostream& err) {
    if (args.words.empty()) throw UsageError{"missing command (dump, get or set)"};
    const std::string& command = args.words.front();
    if (command == "dump") return Dump(args, out);
    if (command == "get") return Get(args, out);
    if (command == "set") return Set(args, err);
    throw UsageError{"unknown command '" + command + "'"};
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (WantsHelp(args)) {
        out << kUsageText;
        return kDone;
    }
    try {
        return Run(ParseArgs(args), out, err);
    } catch (const UsageError& e) {
        err << "savanna prefs: " << e.message << " (see savanna prefs --help)\n";
        return kUsage;
    } catch (const BrokenStore& e) {
        err << "savanna prefs: " << e.message << "\n";
        return kFailed;
    }
}

// Applies the same rules as `set` but reports by return value instead of throwing. "7" as int
// gives 7; "7.5" as int gives nullopt with the reason in `why`. On success `why` isn't touched.
std::optional<SavedState::Value> ParseValue(const std::string& type, const std::string& text,
                                            std::string& why) {
    try {
        return ParseValueOrThrow(type, text);
    } catch (const UsageError& e) {
        why = e.message;
        return std::nullopt;
    }
}

std::string FormatValue(const SavedState::Value& value) {
    if (auto i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto s = std::get_if<std::string>(&value)) return *s;
    char text[32];
    // Without a precision, to_chars picks the shortest digits that read back as the same float,
    // and 32 characters are more than that needs.
    auto [end, ec] = std::to_chars(text, text + sizeof text, std::get<float>(value));
    return std::string(text, ec == std::errc() ? end : text);
}
