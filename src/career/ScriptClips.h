#pragma once
// The sounds of the level scripting, made by the synthesiser the first time they are asked
// for.
#include "platform/audio/AudioClip.h"

namespace ScriptClips {

// Two rising notes: a checkpoint reached.
engine::AudioClipRef CheckpointChime();
// Tearing and crunching, looped while a lion eats in a cutscene.
engine::AudioClipRef Eating();

}  // namespace ScriptClips
