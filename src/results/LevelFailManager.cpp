/*
 * Runs the lost-level screen from the saved preferences. Start fills the labels and logs the loss,
 * then starts two independent paths: one resumes the music after a short wait, the other goes
 * through the ad manager's callback to open the panel. Each button first turns away a press made
 * with several fingers; replay and home then take down the MREC before they load a scene.
 */
#include "results/LevelFailManager.h"

#include <string>

#include "core/FailCause.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "results/ResultSteps.h"
#include "services/LongLivedServices.h"

using namespace results;

void LevelFailManager::Start() {
    const int mode = CurrentMode();
    FillLabels(mode);
    ShowCause();
    long_lived::LevelFailedSoundIfOn();
    if (const std::string level = LevelEventValue(mode); !level.empty())
        LogProgression("LevelFailed", level);
    StartSequence(SoundDelay());
    DelayLvlFail();
}

void LevelFailManager::FillLabels(int mode) {
    auto& prefs = engine::prefs();
    if (Coinstext) Coinstext->SetText(std::to_string(prefs.GetInt("Coins")));
    if (Killtext) Killtext->SetText(std::to_string(prefs.GetInt("OnDeathlife")));
    // The saved index counts from 0, so a stored 4 shows as 5. Free roam matches neither mode
    // below and leaves the label's text as it was.
    if (!Leveltext) return;
    if (mode == kCareerMode)
        Leveltext->SetText(std::to_string(prefs.GetInt("LevelSelected") + 1));
    else if (mode == kMazeMode)
        Leveltext->SetText(std::to_string(prefs.GetInt("MazeLevelSelected") + 1));
}

void LevelFailManager::ShowCause() {
    if (!Causetext) return;
    const std::string cause = engine::prefs().GetString(fail_cause::kKey);
    // find leaves the table unchanged; operator[] would add an empty line for an unknown cause and
    // show that instead of generalLine.
    const auto it = causeLines.find(cause);
    Causetext->SetText(it != causeLines.end() ? it->second : generalLine);
}

engine::Sequence LevelFailManager::SoundDelay() {
    co_await engine::Wait(kMusicResumeDelaySeconds);
    long_lived::ResumeMusic();
}

void LevelFailManager::DelayLvlFail() {
    if (!long_lived::ShowInterstitialAfterBuffer(this, [this] { LevelFailAd(); }))
        engine::LogWarn("LevelFailManager: no ad manager; the fail panel stays closed");
}

// Bridges the ad manager's plain callback to a sequence, because the panel's delay needs co_await.
void LevelFailManager::LevelFailAd() {
    StartSequence(levelfailAfterAd());
}

engine::Sequence LevelFailManager::levelfailAfterAd() {
    long_lived::ShowBanner();
    long_lived::ShowMREC();
    co_await engine::Wait(kPanelDelaySeconds);
    if (levelfailpanel) levelfailpanel->SetActive(true);
    long_lived::LevelFailedSoundIfOn();
}

void LevelFailManager::RePlayLevelCompelete() {
    if (MoreThanOneFinger()) return;
    StartSequence(ReplayLoading());
}

// The saved selection is unchanged, so the same level starts again.
engine::Sequence LevelFailManager::ReplayLoading() {
    long_lived::ShowLongLoading(true);
    co_await engine::Wait(kLeaveDelaySeconds);
    long_lived::HideMREC();
    long_lived::ButtonSoundIfOn();
    // An unknown scene is reported by the scene manager; the panel stays for Home.
    if (engine::scenes().LoadScene(PlaySceneOf(CurrentMode())) && levelfailpanel)
        levelfailpanel->SetActive(false);
    // Reached after a failed load too; otherwise the overlay would stay up over the panel and its
    // Home button.
    long_lived::ShowLongLoading(false);
}

void LevelFailManager::Home() {
    if (MoreThanOneFinger()) return;
    long_lived::HideMREC();
    long_lived::ButtonSoundIfOn();
    engine::scenes().LoadScene(kMenuScene);
}

void LevelFailManager::MOregame() {
    if (MoreThanOneFinger()) return;
    long_lived::MoreGames();
}

SAVANNA_REGISTER(LevelFailManager) {
    r.SAVANNA_OP(LevelFailAd)
        .SAVANNA_OP(RePlayLevelCompelete)
        .SAVANNA_OP(Home)
        .SAVANNA_OP(MOregame);
}
