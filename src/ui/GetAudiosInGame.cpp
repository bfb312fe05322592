/*
 * Appends the sources found to a list that is never cleared here, so a second call lists them
 * twice.
 */
#include "ui/GetAudiosInGame.h"

#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

void GetAudiosInGame::GetAudioInChild() {
    for (engine::AudioSource* source : gameObject().GetComponentsInChildren<engine::AudioSource>())
        LevelsAudioSource.emplace_back(source);
}

SAVANNA_REGISTER(GetAudiosInGame) {
    r.SAVANNA_OP(GetAudioInChild);
}
