/*
 * Changes and reads an animator's named parameters and tracks its current state. A trigger is
 * read, altered and written back whole, so setting it again while it is still set loses nothing:
 * the flag stays up and the count rises.
 */
#include "platform/anim/Animator.h"

#include "platform/engine/Engine.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    Trigger trigger = Read<Trigger>(name);
    trigger.set = true;
    ++trigger.count;
    params_[name] = trigger;
}

// Clears the flag but keeps the count, so TriggerCount goes on rising across resets.
void Animator::ResetTrigger(const std::string& name) {
    Trigger trigger = Read<Trigger>(name);
    trigger.set = false;
    params_[name] = trigger;
}

bool Animator::GetBool(const std::string& name) const {
    return Read<bool>(name);
}
int Animator::GetInt(const std::string& name) const {
    return Read<int>(name);
}
float Animator::GetFloat(const std::string& name) const {
    return Read<float>(name);
}
bool Animator::IsTriggerSet(const std::string& name) const {
    return Read<Trigger>(name).set;
}
int Animator::TriggerCount(const std::string& name) const {
    return Read<Trigger>(name).count;
}

bool Animator::ConsumeTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) return false;
    ResetTrigger(name);
    return true;
}

void Animator::Play(const std::string& stateName) {
    // Asking for the current state again keeps its start time.
    if (stateName == state_) return;
    state_ = stateName;
    Engine* engine = Engine::Current();
    stateStart_ = engine ? engine->time.time() : 0.0;
}

}  // namespace engine
