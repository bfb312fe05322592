/*
 * Plays a cutscene as a timed sequence of camera priorities, with optional actor poses and eating
 * audio. OnEnable starts Shots, which waits between cameras and then calls Finish; Skip stops the
 * sequence and calls the same Finish. From there control passes either to the game manager, to
 * complete the level, or to the level record, to begin the play.
 */
#include "career/StartCutscene_Mngr.h"

#include "career/GameManager.h"
#include "career/LevelManager_CareerMode.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kActorCueDelay = 0.5f;  // game seconds before the actors take their pose
}

void StartCutscene_Mngr::OnEnable() {
    playing = this;
    // Cleared at each showing, so a cutscene switched on again can end again.
    finished_ = false;
    engine::SetActive(GameManager::instance ? GameManager::instance->CutSceneSkipBtn : nullptr,
                      true);
    shots_ = StartSequence(Shots());
}

void StartCutscene_Mngr::OnDisable() {
    // Another cutscene may have registered itself before this one is switched off, so only its own
    // entry is cleared.
    if (playing.Get() == this) playing = nullptr;
}

engine::Sequence StartCutscene_Mngr::Shots() {
    GameManager* gm = GameManager::instance.Get();
    if (gm) {
        gm->UpdateGameSceneAudioSource(engine::prefs().GetFloat("Sound"), !CanLevelCompleteCall);
        if (auto* text = gm->CutSceneObjectiveText.Get()) {
            text->gameObject().SetActive(true);
            if (auto* level = gm->lvlManger.Get()) text->SetText(level->ShowMessage());
        }
    }
    if (CutSceneLionAnimator) {
        // This wait happens only with a first actor, and it also holds back the second actor, the
        // audio and the first shot.
        co_await engine::Wait(kActorCueDelay);
        // Looked up again because the actor may have gone during the wait.
        if (auto* actor = CutSceneLionAnimator.Get())
            actor->SetInt(animationnumberstring, AnimationNumber);
    }
    if (auto* actor = CutSceneLionAnimator1.Get())
        actor->SetInt(animationnumberstring1, AnimationNumber1);
    if (PlayAudio) PlayEatAudio();
    for (const auto& shot : cam) {
        if (auto* camera = shot.Get())
            camera->priority += priority;
        else
            engine::LogWarn("{}: shot {} has no camera; holding the previous one", name(), counter);
        // Doubling ranks each shot above the last: from an equal base of 10 and a priority of 5,
        // the cameras get 15, 20 and 30. A missing camera still doubles it and takes its full
        // Delay.
        priority *= 2;
        ++counter;
        co_await engine::Wait(static_cast<float>(Delay));
    }
    Finish();
}

void StartCutscene_Mngr::PlayEatAudio() {
    GameManager* gm = GameManager::instance.Get();
    engine::AudioSource* source = gm ? gm->EatAudioSource.Get() : nullptr;
    if (!source) return;
    source->SetEnabled(true);
    source->clip = CutSceneClip;
    source->loop = CanAudioPlayInLoop;
    source->Play();
}

void StartCutscene_Mngr::Skip() {
    if (finished_) return;
    // Stopped first, or the remaining shots would go on raising cameras after the hand-over.
    StopSequence(shots_);
    Finish();
}

// The one end of a cutscene, whether its last shot ran out or it was skipped.
void StartCutscene_Mngr::Finish() {
    if (finished_) return;
    // Set before any call out of this class, so a Skip arriving during the hand-over returns at
    // once.
    finished_ = true;
    GameManager* gm = GameManager::instance.Get();
    if (gm) {
        engine::SetActive(gm->CutSceneSkipBtn, false);
        if (auto* text = gm->CutSceneObjectiveText.Get()) text->gameObject().SetActive(false);
        // A looping meal would go on over the play.
        if (PlayAudio)
            if (auto* source = gm->EatAudioSource.Get()) source->Stop();
    }
    if (CanLevelCompleteCall) {
        if (gm) gm->CareerLevelComplete();
        return;
    }
    if (auto* level = LevelManager_CareerMode::instance.Get())
        level->StartingCutSceneEnd();
    else
        engine::LogWarn("{}: no level record to hand the play to", name());
}

SAVANNA_REGISTER(StartCutscene_Mngr) {
    r.Instance([] { return StartCutscene_Mngr::playing.Get(); })
        .SAVANNA_OP(Skip)
        .SAVANNA_OP(PlayEatAudio);
}
