#pragma once
// The remote-configuration stand-in: values come from remote-config.json in the data
// directory (or a file named on the command line). A change of that file while the game runs
// is a real-time update; a malformed file is an unsuccessful fetch with one log line.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/sdk/RemoteConfigSdk.h"

namespace engine::sdk {

inline constexpr const char* kRemoteConfigFileName = "remote-config.json";
// The applied values, kept between runs as the service's own cache keeps them.
inline constexpr const char* kRemoteConfigCacheFileName = "remote-config-applied.json";

class LocalRemoteConfig : public Component, public RemoteConfigSdk {
  public:
    using Values = std::map<std::string, std::string>;

    float fetchDelay = 0.3f;     // real seconds of a fetch
    float watchInterval = 1.0f;  // real seconds between looks at the file

    void SetDefaults(const std::map<std::string, ConfigDefault>& defaults,
                     std::function<void()> onComplete) override;
    void Fetch(double cacheExpirySeconds,
               std::function<void(const FetchTask&)> onComplete) override;
    FetchStatus LastFetchStatus() const override { return lastFetchStatus_; }
    void Activate(std::function<void(bool applied)> onComplete) override;
    ConfigValue GetValue(const std::string& key) const override;

    // The file the values come from instead of the data directory's.
    void SetFile(std::filesystem::path file);
    std::filesystem::path File() const;
    int FetchCount() const { return fetchCount_; }

    // Reads a values file: a JSON object of booleans, numbers and strings. A missing file
    // holds no values; false with the reason for anything else that is not such an object.
    static bool ReadValues(const std::filesystem::path& file, Values& out, std::string& error);

    void Awake() override;

  private:
    struct Signature {
        bool exists = false;
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        bool operator==(const Signature&) const = default;
    };
    static Signature SignatureOf(const std::filesystem::path& file);

    Sequence RunFetch(std::function<void(const FetchTask&)> onComplete, float delay,
                      bool reachable);
    Sequence RunNextFrame(std::function<void()> step);
    Sequence Watch();
    void LookAtFile();
    std::filesystem::path CacheFile() const;
    void KeepApplied() const;
    void RecallApplied();

    std::filesystem::path file_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    FetchStatus lastFetchStatus_ = FetchStatus::NoFetchYet;
    std::optional<double> lastSuccessAt_;  // real clock
    Signature seen_;
    int fetchCount_ = 0;
};

}  // namespace engine::sdk
