/*
 * Steps through tutorial panels while game time stands still. OpenTutorialNumber jumps to a panel
 * and NextTutorial moves on by one; both freeze the game first, and an index outside the list
 * leads to TutorialComplete, which restores time and buttons. All three return at once unless Acts
 * allows the tutorial for the saved level.
 */
#include "career/TutorialScpt.h"

#include "career/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

namespace {

constexpr int kAlwaysLevel = 0;     // its tutorial runs at every play
constexpr int kOnceLevel = 2;       // its tutorial runs until completed once
constexpr int kFirstOtherStep = 4;  // steps 4 to 6 show the other buttons
constexpr int kLastOtherStep = 6;
constexpr int kSpecialStep = 7;  // step 7 shows the special powers

void SwitchAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& o : objects) engine::SetActive(o, on);
}

}  // namespace

bool TutorialScpt::Acts() {
    const int level = engine::prefs().GetInt("LevelSelected");
    return level == kAlwaysLevel || (level == kOnceLevel && engine::prefs().GetInt("Level") == 0);
}

// Sets the common starting state of each step: special buttons on, other buttons and all panels
// off. The callers then switch on what their step needs.
void TutorialScpt::FreezeWithPanelsOff() {
    engine::gameTime().timeScale = 0.0f;
    if (GameManager* gm = GameManager::instance.Get()) {
        SwitchAll(gm->SpecialButtons, true);
        SwitchAll(gm->OtherButtons, false);
    }
    SwitchAll(Tutorials, false);
}

// The index is used unchecked, so callers must test it against the size of Tutorials first.
void TutorialScpt::ShowPanel(int index) {
    showing_ = true;
    engine::SetActive(Tutorials[static_cast<size_t>(index)], true);
}

void TutorialScpt::OpenTutorialNumber(int Num) {
    if (!Acts()) return;
    FreezeWithPanelsOff();
    if (Num < 0 || Num >= static_cast<int>(Tutorials.size())) {
        // The game is already frozen here, so ending the tutorial is also what sets time running
        // again.
        TutorialComplete();
        return;
    }
    TutorialCount = Num;
    ShowPanel(Num);
}

void TutorialScpt::NextTutorial() {
    if (!Acts()) return;
    FreezeWithPanelsOff();
    // The count starts at 0, so without an earlier OpenTutorialNumber the first call shows panel
    // 1. With eight panels, the call after panel 7 makes it 8 and completes the tutorial.
    ++TutorialCount;
    if (TutorialCount < 0 || TutorialCount >= static_cast<int>(Tutorials.size())) {
        TutorialComplete();
        return;
    }
    ShowPanel(TutorialCount);
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return;
    if (TutorialCount >= kFirstOtherStep && TutorialCount <= kLastOtherStep)
        SwitchAll(gm->OtherButtons, true);
    if (TutorialCount == kSpecialStep) SwitchAll(gm->SpecialButtons, true);
}

void TutorialScpt::TutorialComplete() {
    if (!Acts()) return;
    if (engine::prefs().GetInt("LevelSelected") == kOnceLevel) {
        // From here on Acts is false for this level, so this same call must go on to unfreeze the
        // game and restore the buttons; a second call would return at the top.
        engine::prefs().SetInt("Level", 1);
        engine::prefs().Save();
    }
    showing_ = false;
    engine::gameTime().timeScale = 1.0f;
    if (GameManager* gm = GameManager::instance.Get()) {
        SwitchAll(gm->SpecialButtons, true);
        SwitchAll(gm->OtherButtons, true);
    }
    SwitchAll(Tutorials, false);
    engine::LogInfo("{}: tutorial complete", name());
}

SAVANNA_REGISTER(TutorialScpt) {
    r.SAVANNA_OP(OpenTutorialNumber).SAVANNA_OP(NextTutorial).SAVANNA_OP(TutorialComplete);
}
