#pragma once
// The sounds of the fight, made by the synthesiser the first time they are asked for.
#include "platform/audio/AudioClip.h"

namespace CombatClips {

// A hunter's rifle as it loops while he shoots: a crack and a thump, three times a second.
engine::AudioClipRef HunterGunfire();

}  // namespace CombatClips
