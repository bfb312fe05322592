/*
 * Handles one coin's pickup: the first touch by the player hides the coin, plays its effects and
 * raises `picked`, then a delayed sequence switches off the objects around it.
 */
#include "maze/CoinsDetect.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "services/LongLivedServices.h"

namespace {
constexpr float kRemoveDelay = 2.0f;
}

void CoinsDetect::OnTriggerEnter(engine::GameObject& other) {
    if (collected_ || !other.CompareTag("Player")) return;
    // Set before anything else, so a further trigger cannot count the coin twice.
    collected_ = true;
    if (auto* effect = gameObject().GetComponent<engine::ParticleEffect>()) effect->Play();
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    engine::SetActive(Coins, false);
    long_lived::CoinCollectSound();
    engine::SetActive(GlowPoint, false);
    picked.Invoke();
    StartSequence(RemoveLater());
}

engine::Sequence CoinsDetect::RemoveLater() {
    co_await engine::Wait(kRemoveDelay);
    // Waits until now because hiding this object earlier would cut off its particle effect.
    gameObject().SetActive(false);
    engine::GameObject* parent = gameObject().parent();
    if (engine::GameObject* grandparent = parent ? parent->parent() : nullptr)
        grandparent->SetActive(false);
}
