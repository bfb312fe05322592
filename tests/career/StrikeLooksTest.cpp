// Strikes that can be seen and heard: a swish at every strike, a thud and a puff where one
// lands, and a lion that stops at a prey's body instead of walking through it.
#include <gtest/gtest.h>

#include "career/CareerPlay.h"
#include "career/GameManager.h"
#include "core/GameMode.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/LionController.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/World.h"
#include "scenes/AnimalFactory.h"
#include "support/WorldHarness.h"

using testing_support::WorldHarness;

namespace {

struct Play : career_test::CareerPlay {
    Play() : CareerPlay(1) { StartPlaying(1.0f); }  // level 1: no tutorial stops the time
    engine::GameObject& lion() { return *GameManager::instance->Player.Get(); }
    bool Sounding(const char* name) {
        auto* object = h.Find("Player/" + std::string(name));
        return object && object->GetComponent<engine::AudioSource>()->isPlaying();
    }
};

}  // namespace

TEST(StrikeLooks, AMissSwishesAndAHitAlsoThudsAndPuffsWhereItLanded) {
    Play p;
    auto* animal = p.lion().GetComponent<engine::AnimalController>();
    // Nothing in reach: a miss.
    ASSERT_TRUE(animal->Strike());
    p.h.StepFrames(1);
    EXPECT_TRUE(p.Sounding("SwipeSound"));
    EXPECT_FALSE(p.Sounding("ImpactSound"));
    EXPECT_FALSE(p.h.Active("StrikeImpact"));

    // The zebra right in front of the lion: a hit.
    engine::GameObject* prey = p.h.Find("Levels/Level 1/Animals/Zebra (2)");
    ASSERT_TRUE(prey);
    const glm::vec3 ahead = p.lion().transform().position() + p.lion().transform().forward() * 1.6f;
    prey->transform().SetPosition(ahead);
    p.h.StepSeconds(1.0f);
    prey->transform().SetPosition(ahead);
    p.h.StepFrames(2);
    const float before = prey->GetComponent<engine::AnimalController>()->health();
    ASSERT_TRUE(animal->Strike());
    EXPECT_LT(prey->GetComponent<engine::AnimalController>()->health(), before);
    EXPECT_TRUE(p.Sounding("ImpactSound"));
    EXPECT_TRUE(p.h.Active("StrikeImpact"));
    const glm::vec3 puff = p.h.Find("StrikeImpact")->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(puff.x, puff.z), glm::vec2(prey->transform().position().x,
                                                                 prey->transform().position().z)),
              0.1f);
}

TEST(StrikeLooks, TheLionStopsAtAPreysBody) {
    WorldHarness h(testing_support::EngineOnly());
    engine::NavGeometry plain;
    plain.AddGroundRect({-30.0f, -30.0f}, {30.0f, 30.0f});
    ASSERT_TRUE(engine::Navigation::Get().UseLevel("bodies", plain));
    engine::GameObject* lion = h.world().CreateObject("Player");
    lion->AddComponent<engine::AnimalController>();
    lion->AddComponent<engine::LionController>();
    engine::GameObject* rhino = CreateAnimal(h.world(), "Rhino", "Rhino", "", {0.0f, 0.0f, 4.0f},
                                             0.0f, nullptr, engine::AnimalState::Death);
    rhino->GetComponent<engine::AnimalController>()->tuning.noticeRadius = 0.0f;  // stands
    h.engine().input.SetAxis("Vertical", 1.0f);
    h.StepSeconds(3.0f);  // walking straight at it
    h.engine().input.SetAxis("Vertical", 0.0f);
    const float gap = rhino->transform().position().z - lion->transform().position().z;
    EXPECT_GT(gap, 1.3f) << "the bodies (0.5 and 1.0) do not overlap";
}
