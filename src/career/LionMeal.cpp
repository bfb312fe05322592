/*
 * Plays a timed meal on a lion: eating pose and looping sound on, a wait, then both off. Begin
 * attaches the component when needed and restarts a meal under way, with meal_ holding the running
 * sequence and 0 meaning none.
 */
#include "career/LionMeal.h"

#include "career/GameManager.h"
#include "career/ScriptClips.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"

namespace {
constexpr int kEatPose = 3;  // "animationnumber" of the eating pose
constexpr int kNoPose = 0;

engine::AudioSource* EatSound() {
    GameManager* gm = GameManager::instance.Get();
    return gm ? gm->EatAudioSource.Get() : nullptr;
}
}  // namespace

void LionMeal::Begin(engine::GameObject& lion) {
    LionMeal* meal = lion.GetComponent<LionMeal>();
    if (!meal) meal = lion.AddComponent<LionMeal>();
    // Left running, the earlier meal would end the pose and sound partway through the new one.
    if (meal->meal_) meal->StopSequence(meal->meal_);
    meal->meal_ = meal->StartSequence(meal->Meal());
}

engine::Sequence LionMeal::Meal() {
    eating = true;
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetInt("animationnumber", kEatPose);
    if (auto* source = EatSound()) {
        source->SetEnabled(true);
        source->clip = ScriptClips::Eating();
        source->loop = true;
        source->Play();
    }
    co_await engine::Wait(kMealSeconds);
    // The animator and sound are looked up afresh, as either may have gone during the wait.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetInt("animationnumber", kNoPose);
    if (auto* source = EatSound()) source->Stop();
    eating = false;
    meal_ = 0;
}
