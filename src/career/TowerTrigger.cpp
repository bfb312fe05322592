/*
 * Passes trigger contacts from a child zone to the DestructionScpt found from its parent upwards.
 * Without a parent or such a component, the contact is dropped.
 */
#include "career/TowerTrigger.h"

#include "career/DestructionScpt.h"
#include "platform/object/GameObject.h"

void TowerTrigger::OnTriggerEnter(engine::GameObject& other) {
    if (engine::GameObject* up = gameObject().parent())
        if (auto* tower = up->GetComponentInParent<DestructionScpt>()) tower->OnTriggerEnter(other);
}

void TowerTrigger::OnTriggerExit(engine::GameObject& other) {
    if (engine::GameObject* up = gameObject().parent())
        if (auto* tower = up->GetComponentInParent<DestructionScpt>()) tower->OnTriggerExit(other);
}
