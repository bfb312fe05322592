#include "results/ResultSteps.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "services/AdsInappManager.h"
#include "ui/SoundManagerScript.h"

namespace results {
namespace {

using services::AdsInappManager;

// "Sound" holds the volume as a float, so its integer reading is 0 and the sounds play; the
// volume itself is applied by the sound manager.
bool SoundSwitchOn() {
    return engine::prefs().GetInt("Sound") == 0;
}

AdsInappManager* Ads(const char* step) {
    AdsInappManager* ads = AdsInappManager::instance.Get();
    if (!ads) engine::LogInfo("result screen: no ad manager; {} skipped", step);
    return ads;
}

}  // namespace

bool MoreThanOneFinger() {
    return engine::input().touchCount() > 1;
}

int CurrentMode() {
    return engine::prefs().GetInt("CurrentMode");
}

const char* PlaySceneOf(int mode) {
    return mode == kMazeMode ? kMazeScene : kCareerScene;
}

void PlayButtonSound() {
    if (auto* sound = SoundManagerScript::instance.Get()) sound->ButtonSoundClip();
}

void PlayButtonSoundIfOn() {
    if (SoundSwitchOn()) PlayButtonSound();
}

void PlayLevelCompletedSoundIfOn() {
    if (auto* sound = SoundManagerScript::instance.Get(); sound && SoundSwitchOn())
        sound->LevelCompletedSound();
}

void PlayLevelFailedSoundIfOn() {
    if (auto* sound = SoundManagerScript::instance.Get(); sound && SoundSwitchOn())
        sound->LevelFailedSound();
}

void ShowLongLoading(bool shown) {
    if (AdsInappManager* ads = Ads("the long loading overlay")) ads->ShowLongLoading(shown);
}

void ShowBannerAndMrec() {
    if (AdsInappManager* ads = Ads("banner and MREC")) {
        ads->ShowBanner();
        ads->ShowMREC();
    }
}

void HideMrec() {
    if (AdsInappManager* ads = Ads("hiding the MREC")) ads->HideMREC();
}

void LogProgression(const std::string& parameter, const std::string& value) {
    if (AdsInappManager* ads = Ads("the analytics event"))
        ads->LogEventInGame("LevelProgression", parameter, value);
}

std::string LevelEventValue(int mode) {
    auto& prefs = engine::prefs();
    if (mode == kCareerMode) return "CareerLevel" + std::to_string(prefs.GetInt("LevelSelected"));
    if (mode == kMazeMode) return "MazeLevel" + std::to_string(prefs.GetInt("MazeLevelSelected"));
    return "";
}

}  // namespace results
