/*
 * Passes control of the lion's body between the player's steering and the AI as this component is
 * switched on and off. Both directions go through Drive, which keeps steering and AI in opposite
 * states, while the sprint event reaches the AI separately.
 */
#include "career/LionDouble.h"

#include "platform/animal/AnimalAI.h"
#include "platform/animal/LionController.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"

void LionDouble::Awake() {
    SprintEvent->boolRaised.AddListener(this, [this](bool sprint) {
        if (engine::GameObject* lion = body.Get())
            if (auto* ai = lion->GetComponent<engine::AnimalAI>()) ai->SetSprint(sprint);
    });
}

void LionDouble::OnEnable() {
    Drive(true);
}

void LionDouble::OnDisable() {
    Drive(false);
}

void LionDouble::Drive(bool byAi) {
    engine::GameObject* lion = body.Get();
    if (!lion) {
        engine::LogWarn("{}: no lion body to drive", name());
        return;
    }
    auto* agent = lion->GetComponent<engine::NavAgent>();
    auto* ai = lion->GetComponent<engine::AnimalAI>();
    auto* steering = lion->GetComponent<engine::LionController>();
    // Checked before anything is switched, so a body that cannot chase does not lose its steering.
    if (!agent || !ai) {
        engine::LogWarn("{}: the lion has no agent or AI to chase with", name());
        return;
    }
    if (steering) steering->SetEnabled(!byAi);
    if (byAi) {
        agent->SetEnabled(true);
        // The player moved the body without the agent, so the agent is first brought to where the
        // lion stands now.
        agent->Warp(lion->transform().position());
    } else {
        // Sprint and path are cleared before the agent goes off, so the next chase does not start
        // with leftovers.
        ai->SetSprint(false);
        agent->ResetPath();
        agent->SetEnabled(false);
    }
    ai->SetEnabled(byAi);
}
