#pragma once
// A checkpoint's trigger, child of the object that carries the checkpoint's enemy record. The
// lion reaching it counts the checkpoint, switches on the next one of a chain, and takes the
// checkpoint away. A meat checkpoint makes the lion eat; a den takes the prey the lion carries.
#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class NextObjectOpen : public engine::Component {
  public:
    engine::Ref<engine::GameObject> NextObject;  // optional
    engine::Ref<engine::AudioSource> CheckPointAS;
    engine::AudioClipRef CheckPointClip;
    bool IsMeat = false;   // the lion plays its eating pose here
    bool reached = false;  // the lion has been here

    void OnTriggerEnter(engine::GameObject& other) override;
};
