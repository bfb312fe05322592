// Animator parameters, named clips and particle effects.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/object/GameObject.h"
#include "support/WorldHarness.h"

using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Drives animators, named clips and particle effects in a bare world with no game scenes and an
// in-memory store. Each component sits on a new object, so nothing carries over between those
// under test. Animator calls are checked at once, while clips and effects change only as the
// harness steps time forward.
class AnimationTest : public ::testing::Test {
  protected:
    template <class T>
    T* Make() {
        return harness.world().CreateObject("thing")->AddComponent<T>();
    }
    WorldHarness harness{HarnessOptions{.registerGameScenes = false, .inMemoryStore = true}};
};

TEST_F(AnimationTest, AnimatorKeepsParametersByNameAndType) {
    auto* animator = Make<engine::Animator>();
    animator->SetBool("isrun", true);
    animator->SetInt("animState", 3);
    animator->SetFloat("Speed", 2.5f);
    EXPECT_TRUE(animator->GetBool("isrun"));
    EXPECT_EQ(animator->GetInt("animState"), 3);
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    // Never set, or set as another type: the type's default.
    EXPECT_FALSE(animator->GetBool("missing"));
    // "isrun" holds true as a bool, yet reading it as an int gives 0 and not 1: values are not
    // converted between types.
    EXPECT_EQ(animator->GetInt("isrun"), 0);
    EXPECT_FALSE(animator->GetBool("Speed"));
    EXPECT_FALSE(animator->HasParameter("missing"));

    animator->SetTrigger("Attack");
    animator->SetTrigger("Attack");
    EXPECT_EQ(animator->TriggerCount("Attack"), 2);
    EXPECT_TRUE(animator->ConsumeTrigger("Attack"));
    EXPECT_FALSE(animator->ConsumeTrigger("Attack")) << "consumed once per setting";
    // The count is of settings, not of pending triggers, so consuming leaves it at 2.
    EXPECT_EQ(animator->TriggerCount("Attack"), 2);

    animator->Play("Locomotion");
    EXPECT_EQ(animator->currentState(), "Locomotion");
}

TEST_F(AnimationTest, ClipsAndParticlesRunForTheirLength) {
    auto* clips = Make<engine::LegacyAnimation>();
    clips->AddClip("in", 0.5f);
    clips->AddClip("idle", 1.0f, true);
    EXPECT_FALSE(clips->Play("missing"));
    EXPECT_FALSE(clips->IsPlaying());
    ASSERT_TRUE(clips->Play("in"));
    harness.StepSeconds(0.25f);
    EXPECT_TRUE(clips->IsPlaying("in"));
    // 0.25 s into a 0.5 s clip is half way; the tolerance of 0.05 allows 0.025 s of frame
    // rounding.
    EXPECT_NEAR(clips->normalizedTime(), 0.5f, 0.05f);
    // Brings the total to 0.75 s, past the clip's 0.5 s.
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(clips->IsPlaying()) << "a clip that does not loop ends";
    clips->Play("idle");
    // Two and a half lengths of the one-second clip, so it must have wrapped round.
    harness.StepSeconds(2.5f);
    EXPECT_TRUE(clips->IsPlaying("idle"));

    auto* effect = Make<engine::ParticleEffect>();
    effect->duration = 1.0f;
    // The effect starts with its object and not on AddComponent's return, hence one frame before
    // looking.
    harness.StepFrames(1);
    EXPECT_TRUE(effect->isPlaying()) << "plays when its object comes on";
    harness.StepSeconds(1.1f);
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();
    // Played again first, so that active() turning false comes from the object going off and not
    // from the effect having run out.
    effect->gameObject().SetActive(false);
    EXPECT_FALSE(effect->active());
    effect->gameObject().SetActive(true);
    EXPECT_TRUE(effect->active());
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
}

}  // namespace
