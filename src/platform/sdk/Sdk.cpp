#include "platform/sdk/Sdk.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/LocalRemoteConfig.h"

namespace engine::sdk {
namespace {

constexpr const char* kHostName = "SDK";

// The stand-ins of the engine running now: found on their object, made when missing.
GameObject& Host() {
    Engine& engine = CurrentEngine();
    World& world = engine.world;
    static Ref<GameObject> cached;
    // The static reference outlives a single engine, so the world is compared too; a host from an
    // earlier world is not reused.
    if (GameObject* host = cached.Get(); host && &host->world() == &world) return *host;
    // The component check keeps an unrelated object of the same name from being taken for the
    // host.
    if (GameObject* host = world.FindByPath(kHostName); host && host->GetComponent<LocalAds>()) {
        cached = host;
        return *host;
    }
    GameObject* host = world.CreateObject(kHostName);
    world.DontDestroyOnLoad(host);
    CrashReporter::Get().SetDirectory(engine.dataDir());
    auto* ads = host->AddComponent<LocalAds>();
    auto* consent = host->AddComponent<LocalConsent>();
    auto* analytics = host->AddComponent<LocalAnalytics>();
    host->AddComponent<LocalRemoteConfig>();
    // Outcomes scripted for this data directory.
    const auto outcomeFile =
        engine.dataDir().empty() ? std::filesystem::path() : engine.dataDir() / kOutcomeFileName;
    std::error_code ec;
    if (!outcomeFile.empty() && std::filesystem::exists(outcomeFile, ec)) {
        // Starts from the components' current outcomes, so whatever the file leaves out keeps its
        // value.
        StandInOutcomes outcomes{ads->outcomes, consent->outcome, analytics->outcome};
        std::string error;
        if (ReadOutcomeFile(outcomeFile, outcomes, error)) {
            ads->outcomes = outcomes.ads;
            consent->outcome = outcomes.consent;
            analytics->outcome = outcomes.analytics;
        } else {
            LogWarn("{}: ignored, {}", outcomeFile.string(), error);
        }
    }
    cached = host;
    return *host;
}

template <class T>
T& StandIn() {
    // Looked up on each call, so the result follows a change of engine. A type used here has to be
    // among the components Host() adds.
    return *Host().GetComponent<T>();
}

}  // namespace

LocalAds& AdsStandIn() {
    return StandIn<LocalAds>();
}
LocalConsent& ConsentStandIn() {
    return StandIn<LocalConsent>();
}
LocalAnalytics& AnalyticsStandIn() {
    return StandIn<LocalAnalytics>();
}
LocalRemoteConfig& RemoteConfigStandIn() {
    return StandIn<LocalRemoteConfig>();
}

AdsSdk& Ads() {
    return AdsStandIn();
}
ConsentSdk& Consent() {
    return ConsentStandIn();
}
AnalyticsSdk& Analytics() {
    return AnalyticsStandIn();
}
RemoteConfigSdk& RemoteConfigService() {
    return RemoteConfigStandIn();
}
CrashReporter& Crash() {
    Host();  // the crash log follows the running engine's data directory
    return CrashReporter::Get();
}

bool LoadAdOutcomes(const std::filesystem::path& file) {
    std::string error;
    if (LoadAdOutcomes(file, error)) return true;
    LogWarn("{}; ignored", error);
    return false;
}

void SetRemoteConfigFile(const std::filesystem::path& file) {
    RemoteConfigStandIn().SetFile(file);
}

bool LoadAdOutcomes(const std::filesystem::path& file, std::string& error) {
    StandInOutcomes outcomes{AdsStandIn().outcomes, ConsentStandIn().outcome,
                             AnalyticsStandIn().outcome};
    if (!ReadOutcomeFile(file, outcomes, error)) {
        error = "--ad-outcomes " + file.string() + ": " + error;
        return false;
    }
    AdsStandIn().outcomes = outcomes.ads;
    ConsentStandIn().outcome = outcomes.consent;
    AnalyticsStandIn().outcome = outcomes.analytics;
    return true;
}

}  // namespace engine::sdk
