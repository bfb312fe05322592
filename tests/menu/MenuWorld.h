#pragma once
// A run that reaches the main menu as a player would: the long-lived controllers already up
// (advertising initialised, interstitials without fill so every buffered show calls back on
// its own, rewarded advertisements that fill), stand-in play scenes, then the saved keys and
// the menu.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "menu/MainMenuManager.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Tween.h"
#include "scenes/LongLivedControllers.h"
#include "support/WorldHarness.h"

namespace menu_test {

namespace sdk = engine::sdk;

inline const std::string kCanvas = "MainMenuCanvas/";
inline const std::string kMenuPanel = kCanvas + "MenuPanel";
inline const std::string kModePanel = kCanvas + "ModeSelectPanel";
inline const std::string kLevelPanel = kCanvas + "LevelSelectPanel";
inline const std::string kMazePanel = kCanvas + "MazeLevelSelectPanel";
inline const std::string kLionPanel = kCanvas + "LionSelectPanel";
inline const std::string kShop = "Settings/StorePanel";
inline const std::string kPopUp = "PopUp/PopUpPanel";

struct MenuWorldOptions {
    bool rewardedFill = true;
    // The daily calendar opens by itself over the menu while a day waits; off, its seven days
    // are taken and it stays shut.
    bool calendarOpens = false;
    // A data directory kept afterwards, for a second run on the same saved state.
    std::optional<std::filesystem::path> dataDir;
};

class MenuWorld {
  public:
    explicit MenuWorld(MenuWorldOptions options = {})
        : h(testing_support::HarnessOptions{.dataDir = options.dataDir}) {
        h.RegisterScene("MainGameCareer", [](engine::World&) {});
        sdk::ConsentStandIn().outcome.formRequired = false;
        sdk::ConsentStandIn().outcome.updateDelay = 0.0f;
        sdk::AnalyticsStandIn().outcome.delay = 0.0f;
        sdk::AdsStandIn().outcomes.initDelay = 0.0f;
        sdk::AdsStandIn().outcomes[sdk::AdFormat::Interstitial].fill = false;
        sdk::AdsStandIn().outcomes[sdk::AdFormat::Rewarded].fill = options.rewardedFill;
        sdk::AdsStandIn().outcomes[sdk::AdFormat::Rewarded].loadDelay = 0.0f;
        h.RegisterScene("Arrival", [](engine::World& w) { scenes::AddLongLivedControllers(w); });
        h.LoadScene("Arrival");
        h.StepSeconds(1.0f);
        if (!options.calendarOpens) h.prefs().SetInt("RewardDay", 7);
    }

    // Writes the keys, loads the menu and lets its panel come in.
    void Enter(const std::map<std::string, int>& keys = {}) {
        for (const auto& [key, value] : keys) h.prefs().SetInt(key, value);
        h.LoadScene("MainMenu");
        h.StepSeconds(1.0f);
    }

    MainMenuManager& menu() { return *MainMenuManager::instance.Get(); }
    int Pref(const std::string& key) { return h.prefs().GetInt(key); }
    bool Active(const std::string& path) { return h.Active(path); }
    void Press(const std::string& path) { ASSERT_EQ(h.Press(path), "") << path; }
    void Wait(float seconds) { h.StepSeconds(seconds); }
    // Until the panel is on and no advertisement's loading overlay covers it.
    bool WaitFor(const std::string& path, float seconds = 15.0f) {
        return h.StepUntil(
            [&] {
                return h.Active(path) && !h.Active("AdsInappManager/LoadingAdPanel") &&
                       !h.Active("ScreenTransition");
            },
            seconds);
    }

    // The main panel through the mode panel to a level grid (0 career, 1 maze).
    void OpenMode() {
        Press(kMenuPanel + "/Play");
        ASSERT_TRUE(WaitFor(kModePanel)) << "the mode panel did not open";
        Wait(0.6f);
    }
    void OpenLevels(int mode) {
        OpenMode();
        Press(kModePanel + (mode == 0 ? "/Modes/CareerMode" : "/Modes/MazeMode"));
        ASSERT_TRUE(WaitFor(mode == 0 ? kLevelPanel : kMazePanel)) << "no level panel";
        Wait(0.6f);
    }
    void OpenLions() {
        OpenLevels(0);
        Press(kLevelPanel + "/Footer/Next");
        ASSERT_TRUE(WaitFor(kLionPanel)) << "the lion panel did not open";
        Wait(8.0f);  // the interstitial's turn, and the bars fill
    }

    // The rewarded advertisement on screen is watched to its end.
    bool WatchRewarded() {
        if (!h.StepUntil(
                [] { return sdk::AdsStandIn().ShownAd(sdk::AdFormat::Rewarded) != nullptr; },
                10.0f))
            return false;
        sdk::AdsStandIn().ShownAd(sdk::AdFormat::Rewarded)->Finish();
        h.StepFrames(3);
        return true;
    }
    void ClosePopUp() {
        Press(kPopUp + "/Box/Close");
        Wait(0.7f);
    }

    // Every tween on screen is at one of its ends (the looping ones aside).
    std::string HalfShown() {
        for (auto* tween : h.world().FindObjectsOfType<engine::ui::Tween>()) {
            const float p = tween->position();
            // The sun's slow swell behind the panels is no panel.
            if (tween->loops != 0 || p <= 0.0f || p >= 1.0f) continue;
            if (tween->gameObject().name == "Sun") continue;
            return tween->gameObject().Path();
        }
        return "";
    }

    testing_support::WorldHarness h;
};

}  // namespace menu_test
