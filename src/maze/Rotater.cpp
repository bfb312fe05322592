/*
 * Turns its object by speed times frame time, whatever the frame rate.
 */
#include "maze/Rotater.h"

#include "platform/engine/Engine.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

void Rotater::Update() {
    transform().Rotate({0.0f, MoveSpeed * engine::gameTime().deltaTime(), 0.0f});
}
