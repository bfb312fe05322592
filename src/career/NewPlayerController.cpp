/*
 * Marks the lion alive at start and applies the saved "Sound" volume to its audio sources, passing
 * over empty references.
 */
#include "career/NewPlayerController.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

void NewPlayerController::Start() {
    IsPlayerAlive = true;
    UpdatePlayerAudioSource(engine::prefs().GetFloat("Sound"));
}

void NewPlayerController::UpdatePlayerAudioSource(float SoundNum) {
    for (const auto& source : PlayerAudioSource)
        if (auto* s = source.Get()) s->volume = SoundNum;
}
