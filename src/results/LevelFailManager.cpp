#include "results/LevelFailManager.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "results/ResultSteps.h"
#include "services/AdsInappManager.h"
#include "ui/MusicManagerScript.h"

using namespace results;

void LevelFailManager::Start() {
    const int mode = CurrentMode();
    FillLabels(mode);
    PlayLevelFailedSoundIfOn();
    if (const std::string level = LevelEventValue(mode); !level.empty())
        LogProgression("LevelFailed", level);
    StartSequence(SoundDelay());
    DelayLvlFail();
}

void LevelFailManager::FillLabels(int mode) {
    auto& prefs = engine::prefs();
    if (Coinstext) Coinstext->SetText(std::to_string(prefs.GetInt("Coins")));
    if (Killtext) Killtext->SetText(std::to_string(prefs.GetInt("OnDeathlife")));
    if (!Leveltext) return;
    if (mode == kCareerMode)
        Leveltext->SetText(std::to_string(prefs.GetInt("LevelSelected") + 1));
    else if (mode == kMazeMode)
        Leveltext->SetText(std::to_string(prefs.GetInt("MazeLevelSelected") + 1));
}

engine::Sequence LevelFailManager::SoundDelay() {
    co_await engine::Wait(kMusicResumeDelaySeconds);
    if (auto* music = MusicManagerScript::instance.Get()) music->resumeMusic();
}

void LevelFailManager::DelayLvlFail() {
    auto* ads = services::AdsInappManager::instance.Get();
    if (!ads) {
        engine::LogWarn("LevelFailManager: no ad manager; the fail panel stays closed");
        return;
    }
    ads->ShowInterstitialAfterBuffer(true, services::AdCallback(this, [this] { LevelFailAd(); }),
                                     0.0f);
}

void LevelFailManager::LevelFailAd() {
    StartSequence(levelfailAfterAd());
}

engine::Sequence LevelFailManager::levelfailAfterAd() {
    ShowBannerAndMrec();
    co_await engine::Wait(kPanelDelaySeconds);
    if (levelfailpanel) levelfailpanel->SetActive(true);
    PlayLevelFailedSoundIfOn();
}

void LevelFailManager::RePlayLevelCompelete() {
    if (MoreThanOneFinger()) return;
    StartSequence(ReplayLoading());
}

// The saved selection is unchanged, so the same level starts again.
engine::Sequence LevelFailManager::ReplayLoading() {
    ShowLongLoading(true);
    co_await engine::Wait(kLeaveDelaySeconds);
    HideMrec();
    PlayButtonSoundIfOn();
    // An unknown scene is reported by the scene manager; the panel stays for Home.
    if (engine::scenes().LoadScene(PlaySceneOf(CurrentMode())) && levelfailpanel)
        levelfailpanel->SetActive(false);
    ShowLongLoading(false);
}

void LevelFailManager::Home() {
    if (MoreThanOneFinger()) return;
    HideMrec();
    PlayButtonSoundIfOn();
    engine::scenes().LoadScene(kMenuScene);
}

void LevelFailManager::MOregame() {
    if (MoreThanOneFinger()) return;
    if (auto* ads = services::AdsInappManager::instance.Get())
        ads->MoreGames();
    else
        engine::LogInfo("LevelFailManager: no ad manager; no more-games page");
}

SAVANNA_REGISTER(LevelFailManager) {
    r.SAVANNA_OP(LevelFailAd)
        .SAVANNA_OP(RePlayLevelCompelete)
        .SAVANNA_OP(Home)
        .SAVANNA_OP(MOregame);
}
