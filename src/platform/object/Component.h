#pragma once
// A behaviour attached to a GameObject. Hooks mirror the object's life:
// Awake (first activation) -> OnEnable -> Start (before its first Update) -> Update/LateUpdate
// -> OnDisable -> OnDestroy.
#include <cstdint>
#include <string>

#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    // A disabled component gets no Update; its object stays as it is.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsActiveAndEnabled() const;

    // Sits out the next `frames` Update passes (at most World::kMaxSkippedUpdates), then runs
    // again; a skipped pass costs only a test. Enabling, disabling and destroying it meanwhile
    // work as usual. For components that only need a turn now and then.
    void SkipUpdates(int frames);

    // Runs the sequence at once up to its first wait; it then resumes from the frame loop
    // and ends when it returns or when this component is destroyed.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    // The concrete class name, for logs and the operation registry.
    std::string TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class without its own Update or LateUpdate lands here once; the world then leaves it
    // out of that phase.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(GameObject& /*other*/) {}

  private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    std::uint64_t serial_ = 0;      // creation order in the world
    std::uint64_t skipsUntil_ = 0;  // the first update pass it runs in again
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
};

}  // namespace engine
