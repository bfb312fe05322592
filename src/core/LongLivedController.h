#pragma once
// The survival rule of the controllers that live for the whole run. Every scene that needs one
// holds a copy, so a run may start at any scene; the first copy registers itself and survives
// every scene load, and each later copy removes itself.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/World.h"

enum class CopyRemoval {
    AtOnce,      // the copy never runs another hook
    EndOfFrame,  // the copy lives on until the frame's destroy queue runs
};

// Call from Awake. True when `self` is (now) the registered instance; false when it was a
// later copy and has removed its own object.
template <class T>
bool KeepFirstCopy(engine::Ref<T>& instance, T& self, CopyRemoval removal) {
    engine::GameObject& object = self.gameObject();
    if (instance && instance.Get() != &self) {
        if (removal == CopyRemoval::AtOnce)
            object.world().DestroyImmediate(&object);
        else
            object.world().Destroy(&object);
        return false;
    }
    instance = &self;
    object.world().DontDestroyOnLoad(&object);
    return true;
}
