/*
 * Serves configuration values out of a JSON file through three maps: defaults_, fetched_ and
 * active_. A successful fetch or a noticed change of the file fills fetched_, Activate moves that
 * into active_ and writes it to the cache file, and GetValue looks in active_ before defaults_.
 * Awake restores active_ from the cache and starts an endless watch that compares the file's
 * current signature with seen_. Each path that deals with the file's content also moves seen_ on,
 * so the watch does not announce the same state twice.
 */
#include "platform/sdk/LocalRemoteConfig.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/data/FileRead.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace engine::sdk {
namespace {

using nlohmann::json;

// The service's text form of a value from the file.
bool ValueText(const json& value, std::string& out) {
    // Integers are tested before numbers in general, because is_number() is true for both and
    // dump() keeps a 64-bit integer exact where a double might round it. Null, arrays and objects
    // have no text form and return false.
    if (value.is_boolean())
        out = value.get<bool>() ? "true" : "false";
    else if (value.is_number_integer())
        out = value.dump();
    else if (value.is_number())
        out = fmt::format("{}", value.get<double>());
    else if (value.is_string())
        out = value.get<std::string>();
    else
        return false;
    return true;
}

}  // namespace

std::string ConfigDefaultText(const ConfigDefault& value) {
    // Each get_if gives null unless that alternative is held, so after the three tests the string
    // is the one left for std::get.
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return fmt::format("{}", *d);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return std::get<std::string>(value);
}

std::optional<double> ConfigValue::NumberValue() const {
    if (text.empty()) return std::nullopt;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would reject a good number.
    errno = 0;
    const double number = std::strtod(begin, &end);
    // The whole text has to be the number: "12px" stops at the p and "true" reads no digits, so
    // both give nothing, and DoubleValue turns that into 0.0. A value out of range, such as
    // "1e999", gives nothing too.
    if (end == begin || *end != '\0' || errno == ERANGE) return std::nullopt;
    return number;
}

void LocalRemoteConfig::Awake() {
    // Taken before the watch starts, so a file already there at startup is not announced as an
    // update; its values wait for a fetch.
    seen_ = SignatureOf(File());
    RecallApplied();
    StartSequence(Watch());
}

std::filesystem::path LocalRemoteConfig::CacheFile() const {
    const auto& dir = CurrentEngine().dataDir();
    return dir.empty() ? std::filesystem::path() : dir / kRemoteConfigCacheFileName;
}

void LocalRemoteConfig::KeepApplied() const {
    const auto file = CacheFile();
    if (file.empty()) return;
    std::string error;
    // With the replace handler, invalid UTF-8 in a value becomes a replacement character; the
    // default handler would throw out of dump().
    const std::string text =
        json(active_).dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
    // A failed write costs only the next run's starting values; active_ stays in force for this
    // one.
    if (!WriteFileAtomically(file, text, error))
        LogWarn("the applied remote values could not be kept: {}", error);
}

void LocalRemoteConfig::RecallApplied() {
    const auto file = CacheFile();
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    std::string error;
    // ReadValues empties active_ before reading, so after a failure GetValue falls back to the
    // defaults.
    if (!ReadValues(file, active_, error))
        LogWarn("remote config: the applied values of the last run are lost, {}", error);
}

void LocalRemoteConfig::SetFile(std::filesystem::path file) {
    file_ = std::move(file);
    // Switching files is not itself an update: the new file's present state counts as seen, and
    // its values arrive with the next fetch or later edit.
    seen_ = SignatureOf(File());
}

std::filesystem::path LocalRemoteConfig::File() const {
    // A file set explicitly wins over the data directory. With neither, the path is empty, which
    // ReadValues takes as a file without values.
    if (!file_.empty()) return file_;
    const auto& dir = CurrentEngine().dataDir();
    return dir.empty() ? std::filesystem::path() : dir / kRemoteConfigFileName;
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& defaults,
                                    std::function<void()> onComplete) {
    // The new set replaces the old one entirely, so keys missing from it lose their default.
    // GetValue sees the change at once; only the callback waits a frame.
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = ConfigDefaultText(value);
    StartSequence(RunNextFrame(std::move(onComplete)));
}

void LocalRemoteConfig::Fetch(double cacheExpirySeconds,
                              std::function<void(const FetchTask&)> onComplete) {
    ++fetchCount_;
    const double now = gameTime().realtimeSinceStartup();
    // With a success at second 10 and a call at second 100, an expiry of 3600 is still fresh (90 <
    // 3600), while an expiry of 0 reads again. Failures do not touch lastSuccessAt_, so they
    // neither start nor extend this period.
    if (lastSuccessAt_ && now - *lastSuccessAt_ < cacheExpirySeconds) {
        // Still fresh: the cached values stand and nothing is read.
        StartSequence(RunNextFrame([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete(FetchTask{true});
        }));
        return;
    }
    lastFetchStatus_ = FetchStatus::Pending;
    // Reachability is sampled here and passed by value, so switching the network during the delay
    // does not alter this fetch. The file is read after the delay and may still change until then.
    StartSequence(RunFetch(std::move(onComplete), fetchDelay, device().networkReachable));
}

Sequence LocalRemoteConfig::RunFetch(std::function<void(const FetchTask&)> onComplete, float delay,
                                     bool reachable) {
    co_await WaitReal(delay);
    Values values;
    std::string error;
    if (!reachable) {
        LogInfo("remote config: fetch failed, the network is unreachable");
        lastFetchStatus_ = FetchStatus::Failure;
    } else if (!ReadValues(File(), values, error)) {
        LogWarn("remote config: fetch failed, {}", error);
        lastFetchStatus_ = FetchStatus::Failure;
        seen_ = SignatureOf(File());  // reported once, not again by the watcher
    } else {
        // Replaces any earlier fetched values that were not activated; the two sets are not
        // merged.
        fetched_ = std::move(values);
        lastFetchStatus_ = FetchStatus::Success;
        lastSuccessAt_ = gameTime().realtimeSinceStartup();
        seen_ = SignatureOf(File());
    }
    // The task is completed on failure as well, so the caller has to read LastFetchStatus() to
    // learn the outcome.
    if (onComplete) onComplete(FetchTask{true});
}

void LocalRemoteConfig::Activate(std::function<void(bool applied)> onComplete) {
    StartSequence(RunNextFrame([this, onComplete = std::move(onComplete)] {
        // Decided a frame after the call, so values that arrive in between are applied too.
        const bool applied = fetched_.has_value();
        if (applied) {
            active_ = std::move(*fetched_);
            KeepApplied();
        }
        // Moving the map out leaves the optional engaged; without the reset, a second Activate
        // would report true and apply a moved-from map.
        fetched_.reset();
        if (onComplete) onComplete(applied);
    }));
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, ValueSource::Default};
    // An unknown key gives empty text with source Static, whose NumberValue() is nothing.
    return {};
}

Sequence LocalRemoteConfig::RunNextFrame(std::function<void()> step) {
    co_await NextFrame();
    if (step) step();
}

Sequence LocalRemoteConfig::Watch() {
    for (;;) {
        co_await WaitReal(watchInterval);
        LookAtFile();
    }
}

void LocalRemoteConfig::LookAtFile() {
    const auto file = File();
    const Signature now = SignatureOf(file);
    if (now == seen_) return;
    // Offline, the service hears of nothing; the change is noticed once the network is back.
    if (!device().networkReachable) return;
    // Moved on before the read, so a malformed file is reported once and not at every look.
    seen_ = now;
    Values values;
    std::string error;
    if (!ReadValues(file, values, error)) {
        LogWarn("remote config: update rejected, {}", error);
        OnConfigUpdate.Invoke(ConfigUpdate{ConfigUpdateError::kMessageInvalid, error, {}});
        return;
    }
    ConfigUpdate update;
    // Compared with the applied values, not the last fetched ones. With active_ {a:1, b:2} and a
    // file of {a:1, c:3}, this loop adds c as new and the next adds b as removed.
    for (const auto& [key, text] : values)
        if (auto it = active_.find(key); it == active_.end() || it->second != text)
            update.updatedKeys.push_back(key);
    for (const auto& [key, text] : active_)
        if (!values.count(key)) update.updatedKeys.push_back(key);
    // Stored before the event, so a listener that calls Activate finds the values waiting.
    fetched_ = std::move(values);
    OnConfigUpdate.Invoke(update);
}

LocalRemoteConfig::Signature LocalRemoteConfig::SignatureOf(const std::filesystem::path& file) {
    Signature s;
    std::error_code ec;
    // A missing file and an empty path share the default signature, so deleting or creating the
    // file counts as a change.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return s;
    s.exists = true;
    s.written = std::filesystem::last_write_time(file, ec);
    s.size = std::filesystem::file_size(file, ec);
    return s;
}

bool LocalRemoteConfig::ReadValues(const std::filesystem::path& file, Values& out,
                                   std::string& error) {
    out.clear();
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return true;
    std::string text;
    if (!ReadTextFile(file, kMaxJsonFileBytes, text, error)) return false;
    json doc;
    try {
        doc = ParseJsonText(text, file.string());
    } catch (const DataError& e) {  // also numbers too large for a double
        error = e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = file.string() + " must hold one JSON object of keys and values";
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        std::string valueText;
        if (!ValueText(value, valueText)) {
            error = file.string() + ": \"" + QuotedValue(key) +
                    "\" must be a boolean, a number or a string";
            // Drops the values read before the bad one, so a failure never hands out half a file.
            out.clear();
            return false;
        }
        out[key] = std::move(valueText);
    }
    return true;
}

}  // namespace engine::sdk
