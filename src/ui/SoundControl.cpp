/*
 * Each press flips isMute, then switches the player's audio source and the button's picture to
 * match; a missing source or picture is skipped, but the flag still flips.
 */
#include "ui/SoundControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Image.h"

void SoundControl::MuteButton() {
    engine::AudioSource* source = player ? player->GetComponent<engine::AudioSource>() : nullptr;
    auto* face = gameObject().GetComponent<engine::ui::Image>();
    isMute = !isMute;
    if (source) source->SetEnabled(!isMute);
    if (face) face->SetSprite(isMute ? muteSprite : unMuteSprite);
}

SAVANNA_REGISTER(SoundControl) {
    r.SAVANNA_OP(MuteButton);
}
