#pragma once
// The SDKs of the running engine. The local stand-ins live on the long-lived "SDK" object,
// created on first use; a new engine (a new run, a new test) gets fresh ones.
#include <filesystem>
#include <string>

#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/RemoteConfigSdk.h"

namespace engine::sdk {

class LocalAds;
class LocalAnalytics;
class LocalConsent;
class LocalRemoteConfig;

AdsSdk& Ads();
ConsentSdk& Consent();
AnalyticsSdk& Analytics();
RemoteConfigSdk& RemoteConfigService();
CrashReporter& Crash();

// The stand-ins themselves, for tests and automation.
LocalAds& AdsStandIn();
LocalConsent& ConsentStandIn();
LocalAnalytics& AnalyticsStandIn();
LocalRemoteConfig& RemoteConfigStandIn();

// `--remote-config FILE`: the remote values come from this file instead of the data
// directory's remote-config.json. Call once the engine runs.
void SetRemoteConfigFile(const std::filesystem::path& file);
// Scripted outcomes for the stand-ins (ads, consent, analytics) from a JSON file. A broken
// file changes nothing; false then with the reason in error (or, without error, in one log
// line).
bool LoadAdOutcomes(const std::filesystem::path& file, std::string& error);
bool LoadAdOutcomes(const std::filesystem::path& file);

}  // namespace engine::sdk
