/*
 * Start publishes the component and applies the saved volume through Sound(0). Sound refills
 * sourceArray, and the two music operations then enable or disable whatever that list holds.
 */
#include "ui/SoundOffCheck.h"

#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"

void SoundOffCheck::Start() {
    instance = this;
    Sound(0);
}

void SoundOffCheck::Sound(int a) {
    // The list is rebuilt on each call, so no source is listed twice and children added since the
    // last call are found.
    sourceArray.clear();
    for (engine::AudioSource* source : gameObject().GetComponentsInChildren<engine::AudioSource>())
        sourceArray.emplace_back(source);
    // Any other argument only refreshes the list and leaves the mute state alone.
    if (a != 0) return;
    // Only the two ends of the slider change anything; a volume in between leaves them be.
    const float sound = engine::prefs().GetFloat("Sound");
    for (const auto& source : sourceArray) {
        if (!source) continue;
        if (sound == 0.0f) source->mute = true;
        if (sound == 1.0f) source->mute = false;
    }
}

void SoundOffCheck::SetSourcesEnabled(bool enabled) {
    for (const auto& source : sourceArray)
        if (source) source->SetEnabled(enabled);
}

SAVANNA_REGISTER(SoundOffCheck) {
    r.Instance([] { return SoundOffCheck::instance.Get(); })
        .SAVANNA_OP(Sound)
        .SAVANNA_OP(MusicSourceEnable)
        .SAVANNA_OP(MusicSourceDisable);
}
