/*
 * Finds the object tagged "Player" once at the start, then compares z positions with it each
 * frame; without one, its own object simply stays.
 */
#include "career/Destroyer.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

void Destroyer::Start() {
    player = engine::world().FindWithTag("Player");
    if (!player) engine::LogDebug("Destroyer on '{}': no player to measure from", name());
}

void Destroyer::Update() {
    engine::GameObject* lion = player.Get();
    if (!lion) return;
    // With a gap of 15 and the lion at z 40, the object goes below z 25.
    if (transform().position().z < lion->transform().position().z - gap)
        engine::world().Destroy(&gameObject());
}
