/*
 * Starts the menu music, marks the first lion as owned, and turns the menu's two operations into
 * scene loads. The chosen mode and level travel to the next scene through the saved state.
 */
#include "core/MenuPlaceholder.h"
#include "core/GameMode.h"

#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "ui/MusicManagerScript.h"
#include "ui/SoundManagerScript.h"

namespace {

using game_mode::kCareerMode;

void ButtonSound() {
    // Without a sound manager the button still works, just silently.
    if (auto sound = SoundManagerScript::instance) sound->ButtonSoundClip();
}

}  // namespace

void MenuPlaceholder::Start() {
    if (auto music = MusicManagerScript::instance) music->MenuSound();
    engine::prefs().SetInt("lion0", kOwned);
    engine::prefs().Save();
}

void MenuPlaceholder::PlayCareerLevel(int levelIndex) {
    ButtonSound();
    // Mode and level are stored before the load, so the new scene can read them as it starts.
    engine::prefs().SetInt("CurrentMode", kCareerMode);
    engine::prefs().SetInt("LevelSelected", levelIndex);
    engine::prefs().Save();
    engine::scenes().LoadScene("MainGameCareer");
}

void MenuPlaceholder::QuitGame() {
    ButtonSound();
    engine::scenes().LoadScene("Quit");
}

SAVANNA_REGISTER(MenuPlaceholder) {
    r.SAVANNA_OP(PlayCareerLevel).SAVANNA_OP(QuitGame);
}
