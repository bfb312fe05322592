/*
 * Turns its object towards the player; without one, its rotation stays.
 */
#include "career/CameraFollow.h"

#include "platform/object/GameObject.h"

void CameraFollow::LateUpdate() {
    if (auto* p = player.Get()) transform().LookAt(p->transform().position());
}
