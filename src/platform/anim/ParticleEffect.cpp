/*
 * Times a one-shot burst and switches it off once its duration has passed; a looping effect runs
 * until stopped.
 */
#include "platform/anim/ParticleEffect.h"

#include "platform/engine/Engine.h"

namespace engine {

void ParticleEffect::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::Update() {
    if (!playing_) return;
    elapsed_ += gameTime().deltaTime();
    if (!loop && elapsed_ >= duration) playing_ = false;
}

}  // namespace engine
