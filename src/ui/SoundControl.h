#pragma once
// A mute toggle button for the audio source of one object.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class SoundControl : public engine::Component {
  public:
    std::string unMuteSprite;  // pictures of the button's face
    std::string muteSprite;
    engine::Ref<engine::GameObject> player;
    bool isMute = false;

    void MuteButton();
};
