#pragma once
// The game's own sounds, made by the synthesiser the first time they are asked for.
#include <vector>

#include "platform/audio/AudioClip.h"

namespace GameClips {

engine::AudioClipRef Click();
engine::AudioClipRef LevelCompleteJingle();
engine::AudioClipRef FailSting();
engine::AudioClipRef CoinChime();
// Three roars, so repeated attacks do not all sound the same.
const std::vector<engine::AudioClipRef>& AttackRoars();
engine::AudioClipRef Pop();
// A claw's swish through the air, at every strike.
engine::AudioClipRef Swipe();
// A strike landing.
engine::AudioClipRef Impact();
engine::AudioClipRef Death();
// A 16 s loop for the menu.
engine::AudioClipRef MenuSong();

}  // namespace GameClips
