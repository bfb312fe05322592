#include "results/LevelCompleteManager.h"

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "results/ResultSteps.h"
#include "services/LongLivedServices.h"
#include "services/RewardDispatch.h"

using namespace results;

namespace {

constexpr int kLentLion = 1;  // "triallionreset": the lion was lent for one level
constexpr int kFirstLion = 0;
constexpr int kOwnedLion = 1001;  // "lion"N of a lion bought or won

// The saved keys of the mode that was played; null for free roam, which unlocks nothing.
struct ModeKeys {
    const char* selected;
    const char* unlocked;
    int lastLevel;
};

const ModeKeys* KeysOf(int mode) {
    static constexpr ModeKeys kCareer{"LevelSelected", "LevelUnlocked",
                                      LevelCompleteManager::kLastCareerLevel};
    static constexpr ModeKeys kMaze{"MazeLevelSelected", "MazeLevelUnlocked",
                                    LevelCompleteManager::kLastMazeLevel};
    if (mode == kCareerMode) return &kCareer;
    if (mode == kMazeMode) return &kMaze;
    return nullptr;
}

// A balance read from a damaged store must not overflow.
void AddCoins(int amount) {
    auto& prefs = engine::prefs();
    const int coins = prefs.GetInt("Coins");
    const int room = std::numeric_limits<int>::max() - amount;
    prefs.SetInt("Coins", coins > room ? std::numeric_limits<int>::max() : coins + amount);
}

}  // namespace

// The double reward's advertisement pays on this screen.
void LevelCompleteManager::Awake() {
    rewardGrants_.Connect(*this, "CompleteRewarded", [this](int) { WatchRewardedBefore(); });
}

void LevelCompleteManager::Start() {
    DelayLoadingText();
    const int mode = CurrentMode();
    PayAndUnlock(mode);
    ShowLevelNumber(mode);
    ShowTotalCoins();
    if (const std::string level = LevelEventValue(mode);
        !level.empty() && long_lived::HasAdManager())
        LogProgression("LevelComplete", level);
    StartSequence(SoundDelay());
    DelayLvlComp();
}

void LevelCompleteManager::DelayLoadingText() {
    if (RandomText.empty() || !typewriter.textObject) {
        engine::LogWarn("LevelCompleteManager: no tips or no tip label; no tip typed");
        return;
    }
    const int pick = engine::rng().Range(0, static_cast<int>(RandomText.size()));
    typewriter.textObject->SetText(RandomText[pick]);
    StartTyping();
}

// Every win pays, replays included; only winning the highest unlocked level opens the next.
void LevelCompleteManager::PayAndUnlock(int mode) {
    const ModeKeys* keys = KeysOf(mode);
    if (!keys) return;
    auto& prefs = engine::prefs();
    if (prefs.GetInt(keys->selected) == prefs.GetInt(keys->unlocked))
        prefs.SetInt(keys->unlocked, prefs.GetInt(keys->unlocked) + 1);
    if (prefs.GetInt(keys->unlocked) >= keys->lastLevel)
        prefs.SetInt(keys->unlocked, keys->lastLevel);
    AddCoins(kLevelReward);
    if (RewardCoinstext) RewardCoinstext->SetText(std::to_string(kLevelReward));
    prefs.Save();
}

void LevelCompleteManager::ShowLevelNumber(int mode) {
    const ModeKeys* keys = KeysOf(mode);
    if (keys && Leveltext)
        Leveltext->SetText(std::to_string(engine::prefs().GetInt(keys->selected) + 1));
}

void LevelCompleteManager::ShowTotalCoins() {
    if (TotalCoinstext) TotalCoinstext->SetText(std::to_string(engine::prefs().GetInt("Coins")));
}

engine::Sequence LevelCompleteManager::SoundDelay() {
    co_await engine::Wait(kMusicResumeDelaySeconds);
    long_lived::ResumeMusic();
}

void LevelCompleteManager::DelayLvlComp() {
    if (!long_lived::ShowInterstitialAfterBuffer(this, [this] { LevelCompleteAd(); }))
        engine::LogWarn("LevelCompleteManager: no ad manager; the result panel stays closed");
}

void LevelCompleteManager::LevelCompleteAd() {
    StartSequence(LevelCompleteAfterAd());
}

engine::Sequence LevelCompleteManager::LevelCompleteAfterAd() {
    long_lived::ShowBanner();
    long_lived::ShowMREC();
    co_await engine::Wait(kPanelDelaySeconds);
    if (completepanel) completepanel->SetActive(true);
    long_lived::LevelCompletedSoundIfOn();
}

void LevelCompleteManager::WatchRewarded() {
    long_lived::ButtonSound();
    if (MoreThanOneFinger()) return;
    if (!long_lived::FetchAndCheckRewardedAd("CompleteRewarded", 0)) {
        engine::LogWarn("LevelCompleteManager: no ad manager; no double reward");
        return;
    }
    LogProgression("ButtonClick", "2XRewarded");
}

void LevelCompleteManager::WatchRewardedBefore() {
    if (rewardDoubled_) {
        engine::LogInfo("LevelCompleteManager: the reward was doubled already; nothing more");
        return;
    }
    rewardDoubled_ = true;
    AddCoins(kLevelReward);
    // Saved with the payout, so a game killed after the advertisement keeps the coins.
    engine::prefs().Save();
    ShowTotalCoins();
    if (RewardCoinstext) RewardCoinstext->SetText(std::to_string(2 * kLevelReward));
    if (!long_lived::DoubleRewardPopUp())
        engine::LogInfo("LevelCompleteManager: no pop-up in this scene; doubled without notice");
    if (button2x) button2x->SetActive(false);
}

void LevelCompleteManager::Next() {
    if (MoreThanOneFinger()) return;
    StartSequence(NextLoading());
}

engine::Sequence LevelCompleteManager::NextLoading() {
    long_lived::ShowLongLoading(true);
    co_await engine::Wait(kLeaveDelaySeconds);
    long_lived::HideMREC();
    ResetLentLion();
    const char* scene = nullptr;
    if (const int mode = CurrentMode(); KeysOf(mode)) {
        long_lived::ButtonSoundIfOn();
        scene = AdvanceSelection(mode);
    }
    engine::prefs().Save();
    Leave(scene);
    long_lived::ShowLongLoading(false);
}

// A lent lion is given back only when the player goes on to another level. The mark outlives
// a trial left through Home; a lion the player owns is not lent and stays.
void LevelCompleteManager::ResetLentLion() {
    auto& prefs = engine::prefs();
    if (prefs.GetInt("triallionreset") != kLentLion) return;
    prefs.SetInt("triallionreset", 0);
    const int lion = prefs.GetInt("CurrentLions");
    if (prefs.GetInt(engine::IndexedKey("lion", lion)) == kOwnedLion) return;
    prefs.SetInt("CurrentLions", kFirstLion);
}

// After the last level the mode starts again at its first (a damaged index does too).
const char* LevelCompleteManager::AdvanceSelection(int mode) {
    const ModeKeys* keys = KeysOf(mode);
    const int levels =
        mode == kMazeMode ? game_mode::kMazeLevelCount : game_mode::kCareerLevelCount;
    auto& prefs = engine::prefs();
    const int next = prefs.GetInt(keys->selected) + 1;
    prefs.SetInt(keys->selected, next >= levels || next < 0 ? 0 : next);
    return PlaySceneOf(mode);
}

void LevelCompleteManager::Leave(const char* scene) {
    if (!scene) {
        engine::LogInfo("LevelCompleteManager: free roam has no next level; the panel stays");
        return;
    }
    // An unknown scene is reported by the scene manager; the player can still go home.
    if (engine::scenes().LoadScene(scene) && completepanel) completepanel->SetActive(false);
}

void LevelCompleteManager::Replay() {
    if (MoreThanOneFinger()) return;
    StartSequence(ReplayLoading());
}

// The same level again: the selection stays, and so does a lent lion.
engine::Sequence LevelCompleteManager::ReplayLoading() {
    long_lived::ShowLongLoading(true);
    co_await engine::Wait(kLeaveDelaySeconds);
    long_lived::HideMREC();
    long_lived::ButtonSoundIfOn();
    Leave(PlaySceneOf(CurrentMode()));
    long_lived::ShowLongLoading(false);
}

void LevelCompleteManager::Home() {
    if (MoreThanOneFinger()) return;
    long_lived::HideMREC();
    long_lived::ButtonSoundIfOn();
    engine::scenes().LoadScene(kMenuScene);
}

SAVANNA_REGISTER(LevelCompleteManager) {
    r.SAVANNA_OP(StartTyping)
        .SAVANNA_OP(LevelCompleteAd)
        .SAVANNA_OP(WatchRewarded)
        .SAVANNA_OP(WatchRewardedBefore)
        .SAVANNA_OP(Next)
        .SAVANNA_OP(Replay)
        .SAVANNA_OP(Home);
}
