/*
 * Turns its object steadily; at 5 degrees per second a circle takes 72 seconds.
 */
#include "maze/moveObstacle.h"

#include "platform/engine/Engine.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

void moveObstacle::Update() {
    transform().Rotate({0.0f, speed * engine::gameTime().deltaTime(), 0.0f});
}
