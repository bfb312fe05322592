#pragma once
// A run that reaches a result screen as a play would: the long-lived controllers already up
// (analytics ready, advertising initialised, no interstitial to fill, so every buffered show
// calls back after its 6 s), then the saved keys a play leaves, then the screen.
#include <map>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/SavedState.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/results/ResultScenes.h"
#include "support/WorldHarness.h"

namespace results_test {

namespace sdk = engine::sdk;

inline constexpr const char* kCompletePanel = "Canvas/CompletePanel";
inline constexpr const char* kFailPanel = "Canvas/LevelFailPanel";
inline constexpr const char* kLengthyPanel = "AdsInappManager/LenghtyLoadingPanel";

struct WorldOptions {
    bool withAdManager = true;
    bool playScenes = true;  // stand-ins for "MainGameCareer" and "MazeModeGame"
    bool gameScenes = true;  // false: only the result screens and a bare menu exist
};

class ResultsWorld {
  public:
    explicit ResultsWorld(WorldOptions options = {})
        : h(testing_support::HarnessOptions{.registerGameScenes = options.gameScenes}) {
        if (!options.gameScenes) {
            h.RegisterScene("LevelCompleteScene", scenes::BuildLevelCompleteScene);
            h.RegisterScene("LevelFailScene", scenes::BuildLevelFailScene);
            h.RegisterScene("MainMenu", [](engine::World&) {});
        }
        if (options.playScenes) {
            h.RegisterScene("MainGameCareer", [](engine::World&) {});
            h.RegisterScene("MazeModeGame", [](engine::World&) {});
        }
        if (!options.withAdManager) return;
        sdk::ConsentStandIn().outcome.formRequired = false;
        sdk::ConsentStandIn().outcome.updateDelay = 0.0f;
        sdk::AnalyticsStandIn().outcome.delay = 0.0f;
        sdk::AdsStandIn().outcomes.initDelay = 0.0f;
        sdk::AdsStandIn().outcomes[sdk::AdFormat::Interstitial].fill = false;
        h.RegisterScene("Arrival", [](engine::World& w) { scenes::AddLongLivedControllers(w); });
        h.LoadScene("Arrival");
        h.StepSeconds(1.0f);
    }

    // Writes the keys, loads the screen and runs its start.
    void Enter(const std::string& scene, const std::map<std::string, int>& keys) {
        for (const auto& [key, value] : keys) h.prefs().SetInt(key, value);
        h.LoadScene(scene);
        h.StepFrames(1);
    }
    bool PanelOpensWithin(const std::string& panel, float seconds) {
        return h.StepUntil([&] { return h.Active(panel); }, seconds);
    }
    int Pref(const std::string& key) { return h.prefs().GetInt(key); }
    // What a new run would read: the store file, not the memory of this one.
    int SavedPref(const std::string& key) {
        auto store = engine::SavedState::Open(h.dataDir() / engine::kSavedStateFileName);
        return store->GetInt(key);
    }
    // The values of the "LevelProgression" events with this parameter, in order.
    std::vector<std::string> Progression(const std::string& parameter) {
        std::vector<std::string> values;
        for (const sdk::LoggedEvent& e : sdk::AnalyticsStandIn().events())
            if (e.name == "LevelProgression" && e.parameter && e.parameter->name == parameter)
                values.push_back(e.parameter->value);
        return values;
    }

    testing_support::WorldHarness h;
};

}  // namespace results_test
