// The play controller's side of the level scripting: the tutorial button, the cutscene's skip
// control, the protected partner, and a loss that says why.
#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "career/StartCutscene_Mngr.h"
#include "career/TutorialScpt.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Slider.h"

// Plays the click first, then passes the press to the level's tutorial; a missing level and a
// level without a tutorial both end in the log line.
void GameManager::GoToNextTutorial() {
    ButtonSound();
    auto* level = lvlManger.Get();
    if (auto* tutorial = level ? level->Tutorialscpt.Get() : nullptr)
        tutorial->NextTutorial();
    else
        engine::LogInfo("GoToNextTutorial: this level has no tutorial");
}

void GameManager::SkipCutScene() {
    if (auto* cutscene = StartCutscene_Mngr::playing.Get()) cutscene->Skip();
}

void GameManager::FailLevelWithCause(const std::string& cause) {
    // A loss reported after the play is decided must not overwrite the cause already stored.
    if (PlayDecided()) return;
    engine::prefs().SetString("LevelFailCause", cause);
    engine::LogInfo("level {} lost: {}", levelIndex, cause);
    CareerLevelFailed();
}

// Null clears the partner and hides the panel. The bar refills to 1 either way, so a new partner
// never starts on the last one's reading.
void GameManager::SetProtectedPartner(engine::GameObject* partner) {
    ProtectedPartner = partner;
    engine::SetActive(PartnerHealthPanel, partner != nullptr);
    if (auto* bar = PartnerHealthBar.Get()) bar->SetValue(1.0f);
}

// Uses the bar's scale, where 1 is full. Zero or below loses the level with the cause "partner".
void GameManager::PartnerHealth(float healthvalue) {
    if (auto* bar = PartnerHealthBar.Get()) bar->SetValue(healthvalue);
    if (healthvalue <= 0.0f) FailLevelWithCause("partner");
}
