#include "maze/PlayerControllermaxz.h"

#include "maze/GateAnim.h"
#include "maze/LevelManager_MazeMode.h"
#include "maze/MovetoHole.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

void PlayerControllermaxz::OnTriggerEnter(engine::GameObject& other) {
    if (other.CompareTag("EndPoint")) {
        if (auto* level = LevelManager_MazeMode::instance.Get()) level->LevelComplete_Maze();
    } else if (other.CompareTag("Door")) {
        TouchDoor(other);
    } else if (other.CompareTag("Owner")) {
        if (auto* animator = other.GetComponentInChildren<engine::Animator>(true))
            animator->SetBool("LevelComp", true);
    } else if (other.CompareTag("Ball")) {
        MovetoHoleScript = other.GetComponent<MovetoHole>();
    }
}

// A door already open lets the lion through without taking the ball of the next stage: else
// walking back through it would use that ball up and leave the next door shut for good.
void PlayerControllermaxz::TouchDoor(engine::GameObject& door) {
    if (!MovetoHole::BallInHole) return;
    auto* gate = door.GetComponentInParent<GateAnim>();
    if (!gate) {
        engine::LogWarn("maze door {} has no gate", door.name);
        return;
    }
    if (gate->isOpen()) return;
    gate->DoorBarAnim();
    MovetoHole::BallInHole = false;
    MovetoHoleScript = nullptr;
}
