#pragma once
// A cutscene: its shots are virtual cameras, each ranked above the one before as the scene
// goes on, with up to two actors posed by an integer parameter. It starts when its object is
// switched on. A starting cutscene hands over to the level's objective at its end; an ending
// one (CanLevelCompleteCall) wins the level. Skip ends it through the same end, once.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class Animator;
class VirtualCamera;
}  // namespace engine

class StartCutscene_Mngr : public engine::Component {
  public:
    // The cutscene playing now, for the skip control.
    static inline engine::Ref<StartCutscene_Mngr> playing;

    std::vector<engine::Ref<engine::VirtualCamera>> cam;
    int priority = 5;
    int counter = 0;
    int Delay = 2;
    bool CanLevelCompleteCall = false;
    engine::Ref<engine::Animator> CutSceneLionAnimator;
    engine::Ref<engine::Animator> CutSceneLionAnimator1;
    std::string animationnumberstring = "animationnumber";
    std::string animationnumberstring1 = "animationnumber";
    int AnimationNumber = 0;
    int AnimationNumber1 = 0;
    engine::AudioClipRef CutSceneClip;
    bool PlayAudio = false;
    bool CanAudioPlayInLoop = true;

    void OnEnable() override;
    void OnDisable() override;

    void PlayEatAudio();
    // The skip control: the cutscene's normal end, now. Once per showing.
    void Skip();

  private:
    engine::Sequence Shots();
    void Finish();

    engine::SequenceId shots_ = 0;
    bool finished_ = false;
};
