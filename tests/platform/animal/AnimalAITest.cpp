// Animal AI on a navmesh: prey flee from the lion, the big kinds fight back, and the lion's
// double chases its commanded target and strikes it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/animal/AnimalAI.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/AttackVolume.h"
#include "platform/animal/LionController.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/TestLevels.h"
#include "platform/object/GameObject.h"
#include "support/WorldHarness.h"

using engine::AnimalAI;
using engine::AnimalController;
using engine::GameObject;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;
namespace AnimalState = engine::AnimalState;

namespace {

// Puts animals on a walled navmesh with a lion and lets their AI run while the harness steps time.
// The fixture loads the level and places the lion first; each test then adds its animals, tunes
// them through their AnimalController and judges the outcome by distance, health, stamina and
// state. Outcomes are given ranges, not exact paths, because movement depends on steering frame by
// frame.
class AnimalAITest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The level has to be in place before any animal is made and steps on it; the assert ends
        // the test if it cannot be loaded.
        ASSERT_TRUE(engine::Navigation::Get().UseLevel("wall", test_levels::PlainWithWall()));
        GameObject* object = harness.world().CreateObject("lion");
        object->transform().SetPosition({0, 0, -15});
        lion = object->AddComponent<AnimalController>();
        object->AddComponent<engine::LionController>();
    }
    AnimalAI* MakeAnimal(const char* name, const glm::vec3& at) {
        GameObject* object = harness.world().CreateObject(name);
        object->transform().SetPosition(at);
        object->AddComponent<AnimalController>();
        return object->AddComponent<AnimalAI>();
    }
    // Measured on the ground plane: height is left out, so a difference between the navmesh and an
    // object's y does not count.
    static float Distance(const GameObject& a, const GameObject& b) {
        const glm::vec3 d = a.transform().position() - b.transform().position();
        return glm::length(glm::vec2(d.x, d.z));
    }

    WorldHarness harness{HarnessOptions{.registerGameScenes = false, .inMemoryStore = true}};
    AnimalController* lion = nullptr;
};

TEST_F(AnimalAITest, PreyFleesFromTheLionAndTheBigKindFightsBack) {
    AnimalAI* deer = MakeAnimal("deer", {5, 0, -15});
    AnimalAI* buffalo = MakeAnimal("buffalo", {-6, 0, -15});
    auto* buffaloAnimal = buffalo->gameObject().GetComponent<AnimalController>();
    buffaloAnimal->tuning.fightsBack = true;
    buffaloAnimal->tuning.damage = 10;
    buffaloAnimal->tuning.strikeRate = 1;
    int alerts = 0;
    // Adding the bool counts only the changes to true, so a total of 1 means the deer was alerted
    // once and did not flicker in and out of alert.
    deer->gameObject().GetComponent<AnimalController>()->alertChanged.AddListener(
        [&](bool on) { alerts += on; });

    harness.StepSeconds(4.0f);
    EXPECT_EQ(alerts, 1);
    // It started 5 m away, so it has to open the gap by more than 7 m in four seconds.
    EXPECT_GT(Distance(deer->gameObject(), lion->gameObject()), 12.0f) << "fled";
    EXPECT_LT(Distance(buffalo->gameObject(), lion->gameObject()), 2.5f) << "came to fight";
    // Health is a fraction of the maximum. Together the two bounds ask for several strikes in four
    // seconds but not one on every frame in reach.
    EXPECT_LT(lion->health(), 0.8f);
    EXPECT_GT(lion->health(), 0.5f) << "one hit a second at most";
}

TEST_F(AnimalAITest, DoubleChasesItsCommandedTargetAndStrikesItDead) {
    GameObject* target = harness.world().CreateObject("zebra");
    target->transform().SetPosition({8, 0, 12});  // behind the wall
    auto* zebra = target->AddComponent<AnimalController>();
    int deaths = 0;
    zebra->died.AddListener([&] { ++deaths; });

    AnimalAI* double_ = MakeAnimal("double", {-8, 0, -12});
    double_->role = engine::AnimalRole::Predator;
    // The test keeps its own pointers to both shared values, so writing through them later changes
    // what the animal reads without touching the animal.
    auto command = std::make_shared<engine::SharedInt>();
    auto shared = std::make_shared<engine::SharedTarget>();
    double_->command = command;
    double_->sharedTarget = shared;
    auto* volume = harness.world()
                       .CreateObject("AutoAttackTrigger", &double_->gameObject())
                       ->AddComponent<engine::AttackVolume>();
    shared->value = target;

    harness.StepSeconds(1.0f);
    // From (-8, -12) to (8, 12) is 16 by 24, about 28.8 m. The target is already set here, so
    // standing still shows that a target alone does not start the chase.
    EXPECT_NEAR(Distance(double_->gameObject(), *target), glm::length(glm::vec2(16, 24)), 0.1f)
        << "no command yet: waits";

    command->value = engine::AnimalCommand::AttackTarget;
    double_->SetSprint(true);
    ASSERT_TRUE(
        harness.StepUntil([&] { return Distance(double_->gameObject(), *target) < 2.5f; }, 15.0f));
    // No colliders are added in this test, so the contact is reported by hand; a strike hurts only
    // what its volume holds.
    volume->OnTriggerEnter(*target);  // what the physics reports once the volume touches it
    ASSERT_TRUE(harness.StepUntil([&] { return zebra->isDead(); }, 10.0f));
    // An extra second after the kill gives a repeated death time to show, and lets the double go
    // back to idle.
    harness.StepSeconds(1.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(double_->gameObject().GetComponent<AnimalController>()->state(), AnimalState::Idle);
}

// Far from the player an animal takes its turns every few frames: over the same time it must
// still rest as much as one near the player does.
TEST_F(AnimalAITest, AFarAnimalRecoversItsStaminaAsANearOneDoes) {
    // The lion stands at (0, -15): the near animal is 15 m away and the far one about 33.5 m. A
    // radius of 20 falls between them, while 40 would take in both.
    engine::Navigation::Get().nearRadius = 20.0f;
    AnimalController* near =
        MakeAnimal("near", {-15, 0, -15})->gameObject().GetComponent<AnimalController>();
    AnimalController* far =
        MakeAnimal("far", {15, 0, 15})->gameObject().GetComponent<AnimalController>();
    for (AnimalController* animal : {near, far}) {
        // Too small to notice the lion from 15 m, so neither animal runs off and spends the
        // stamina being measured.
        animal->tuning.noticeRadius = 0.1f;
        animal->tuning.staminaRegen = 0.1f;
        animal->SetStamina(0.2f);
    }

    harness.StepSeconds(3.0f);
    // Checked before the stamina: were both animals in the same tier, their agreement would prove
    // nothing.
    ASSERT_TRUE(far->gameObject().GetComponent<engine::NavAgent>()->cheapTier());
    ASSERT_FALSE(near->gameObject().GetComponent<engine::NavAgent>()->cheapTier());
    // 0.2 at the start plus 0.1 a second for three seconds.
    EXPECT_NEAR(near->stamina(), 0.5f, 0.02f);
    EXPECT_NEAR(far->stamina(), near->stamina(), 0.02f);
    engine::Navigation::Get().nearRadius = 40.0f;
}

}  // namespace
