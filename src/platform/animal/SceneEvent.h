#pragma once
// An event that scene wiring raises with an integer or with a boolean (a special power's
// event is raised with 1, then true, then false); listeners take the kind they care about.
#include "platform/object/Event.h"

namespace engine {

struct SceneEvent {
    Event<int> intRaised;
    Event<bool> boolRaised;

    void Raise(int value) { intRaised.Invoke(value); }
    void Raise(bool value) { boolRaised.Invoke(value); }
};

}  // namespace engine
