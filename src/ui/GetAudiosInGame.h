#pragma once
// Collects the audio sources of its object and its children.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"

class GetAudiosInGame : public engine::Component {
  public:
    std::vector<engine::Ref<engine::AudioSource>> LevelsAudioSource;

    void GetAudioInChild();
};
