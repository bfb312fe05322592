// The animal controller: strikes through attack volumes, health and a death raised once, the
// lion's steering and stamina, and the animator parameters it sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/AttackVolume.h"
#include "platform/animal/LionController.h"
#include "platform/object/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/WorldHarness.h"

using engine::AnimalController;
namespace AnimalState = engine::AnimalState;
using engine::AttackVolume;
using engine::GameObject;
using ::testing::FloatNear;
using ::testing::Pointwise;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Exercises AnimalController from several sides: strikes that hurt whatever an AttackVolume on a
// child object holds, damage and forced states that must end in a single death, and a
// LionController that turns input axes into movement and spends stamina. Tests watch the
// controller's events as well as its values, so repeated or surplus reports show up. The last test
// needs no world and checks how tuning is read from JSON.
class AnimalControllerTest : public ::testing::Test {
  protected:
    AnimalController* MakeAnimal(const char* name, float maxHealth) {
        GameObject* object = harness.world().CreateObject(name);
        auto* animal = object->AddComponent<AnimalController>();
        // Health is reported as a fraction of this: with a maximum of 100, a hit of 40 takes it
        // from 1.0 to 0.6.
        animal->tuning.maxHealth = maxHealth;
        object->AddComponent<engine::Animator>();
        return animal;
    }
    // Counts deaths and remembers every health value reported.
    struct Watch {
        int deaths = 0;
        std::vector<float> health;
    };
    // The listeners hold the watch by reference, so it has to outlive every event the animal
    // raises.
    void Observe(AnimalController& animal, Watch& watch) {
        animal.died.AddListener([&watch] { ++watch.deaths; });
        animal.healthChanged.AddListener([&watch](float h) { watch.health.push_back(h); });
    }

    WorldHarness harness{HarnessOptions{.registerGameScenes = false, .inMemoryStore = true}};
};

TEST_F(AnimalControllerTest, PreyStruckInsideTheVolumeDiesOnce) {
    AnimalController* lion = MakeAnimal("lion", 100);
    lion->tuning.damage = 40;
    lion->tuning.strikeRate = 2;  // one strike every 0.5 s
    GameObject* trigger = harness.world().CreateObject("AttackTrigger", &lion->gameObject());
    // The volume belongs to the lion by being on its child object; no other link is made between
    // the two.
    auto* volume = trigger->AddComponent<AttackVolume>();
    AnimalController* prey = MakeAnimal("deer", 100);
    AnimalController* bystander = MakeAnimal("zebra", 100);
    Watch watch;
    Observe(*prey, watch);
    int strikes = 0;
    lion->struck.AddListener([&] { ++strikes; });

    // Called directly in place of the physics, which leaves this test to check only who is held
    // and who is hurt.
    volume->OnTriggerEnter(prey->gameObject());
    volume->OnTriggerEnter(lion->gameObject());  // its own body is never hurt
    EXPECT_TRUE(lion->Strike());
    EXPECT_FALSE(lion->Strike()) << "faster than the strike rate";
    // Each turn waits out the 0.5 s between strikes, so all four land on top of the first one.
    for (int i = 0; i < 4; ++i) {
        harness.StepSeconds(0.5f);
        lion->Strike();
    }
    // One strike, then four more; the refused one raises no event. The lion goes on striking after
    // the prey is dead.
    EXPECT_EQ(strikes, 5);
    EXPECT_EQ(watch.deaths, 1);
    // 100 loses 40 three times: 0.6, 0.2, then 0.0 and not -0.2. The fourth and fifth strikes meet
    // a dead animal and report nothing.
    EXPECT_THAT(watch.health, Pointwise(FloatNear(1e-5f), {0.6f, 0.2f, 0.0f}));
    EXPECT_TRUE(prey->isDead());
    EXPECT_EQ(prey->state(), AnimalState::Death);
    EXPECT_EQ(bystander->health(), 1.0f);
    EXPECT_EQ(lion->health(), 1.0f);
    auto* animator = prey->gameObject().GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetBool("Dead"));
    // Only the three hits that took health set the trigger, against five for the lion's "Attack"
    // below.
    EXPECT_EQ(animator->TriggerCount("Damage"), 3);
    EXPECT_EQ(animator->currentState(), "Death");
    EXPECT_EQ(lion->gameObject().GetComponent<engine::Animator>()->TriggerCount("Attack"), 5);

    // Out of the volume, or with the volume switched off, a strike hurts nobody.
    volume->OnTriggerEnter(bystander->gameObject());
    volume->OnTriggerExit(bystander->gameObject());
    // Without this wait the strike would be refused for its rate, and the zebra would be unhurt
    // for the wrong reason.
    harness.StepSeconds(0.5f);
    lion->Strike();
    trigger->SetActive(false);
    harness.StepSeconds(0.5f);
    lion->SpecialStrike();
    EXPECT_EQ(bystander->health(), 1.0f);
}

TEST_F(AnimalControllerTest, StrikesLandThroughThePhysicsTrigger) {
    AnimalController* lion = MakeAnimal("lion", 100);
    GameObject* trigger = harness.world().CreateObject("AttackTrigger", &lion->gameObject());
    // With a radius of 1 the sphere reaches from 0.5 to 2.5 m ahead of the lion, which takes in
    // the animal at 2 and leaves out the one at 8.
    trigger->transform().SetLocalPosition({0, 1, 1.5f});
    auto* sphere = trigger->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 1.0f;
    trigger->AddComponent<AttackVolume>();
    AnimalController* near = MakeAnimal("near", 100);
    near->transform().SetPosition({0, 0, 2});
    AnimalController* far = MakeAnimal("far", 100);
    far->transform().SetPosition({0, 0, 8});
    for (AnimalController* prey : {near, far})
        prey->gameObject().AddComponent<engine::CapsuleCollider>()->center = {0, 1, 0};

    // Contacts are found while the world steps, so the volume is empty until some frames have run.
    harness.StepFrames(3);
    lion->Strike();
    EXPECT_LT(near->health(), 1.0f);
    EXPECT_EQ(far->health(), 1.0f);

    far->transform().SetPosition({0, 0, 2});   // walks in
    near->transform().SetPosition({0, 0, 8});  // walks out
    // Lets the physics report both the exit and the entry, and the strike interval pass, before
    // the next strike.
    harness.StepSeconds(1.0f);
    // Already below 1 from the first strike, so the check has to be against this value and not
    // against full health.
    const float nearBefore = near->health();
    lion->Strike();
    EXPECT_LT(far->health(), 1.0f);
    EXPECT_EQ(near->health(), nearBefore);
}

TEST_F(AnimalControllerTest, LionHitAfterItsHealthIsGoneDiesOnce) {
    AnimalController* lion = MakeAnimal("lion", 100);
    Watch watch;
    Observe(*lion, watch);
    // 60 of 100 leaves 0.4 and the next 60 stops at 0.0. The last two hits find the lion dead, so
    // only two values are reported.
    for (float hit : {60.0f, 60.0f, 60.0f, 10.0f}) lion->TakeDamage(hit);
    lion->ForceState(AnimalState::Death);
    EXPECT_EQ(watch.deaths, 1);
    EXPECT_THAT(watch.health, Pointwise(FloatNear(1e-5f), {0.4f, 0.0f}));
    EXPECT_FALSE(lion->Strike()) << "the dead do not strike";

    AnimalController* prey = MakeAnimal("deer", 100);
    Watch forced;
    Observe(*prey, forced);
    prey->ForceState(99);  // no such state: nothing happens
    prey->ForceState(AnimalState::Death);
    prey->TakeDamage(50);
    EXPECT_EQ(forced.deaths, 1);
    // Forcing the death reports health going straight to 0, once; the unknown state before it and
    // the damage after it add nothing.
    EXPECT_EQ(forced.health, (std::vector<float>{0.0f}));
}

TEST_F(AnimalControllerTest, LionMovesWithTheAxesRelativeToTheCameraAndSprintsOnStamina) {
    GameObject* object = harness.world().CreateObject("lion");
    object->AddComponent<engine::Animator>();
    auto* animal = object->AddComponent<AnimalController>();
    auto* lion = object->AddComponent<engine::LionController>();
    animal->tuning.walkSpeed = 2;
    animal->tuning.runSpeed = 6;
    const struct {
        float heading, horizontal, vertical;
        glm::vec3 direction;
    } cases[] = {
        {0, 0, 1, {0, 0, 1}}, {0, 1, 0, {1, 0, 0}}, {90, 0, 1, {1, 0, 0}}, {180, 1, 0, {-1, 0, 0}}};
    auto& input = harness.engine().input;
    for (const auto& c : cases) {
        object->transform().SetPosition({0, 0, 0});
        // Heading turns the axes clockwise seen from above: at 90 degrees, pushing forward moves
        // along +x, and at 180, pushing right moves along -x.
        lion->SetCameraHeading(c.heading);
        input.SetAxis("Horizontal", c.horizontal);
        input.SetAxis("Vertical", c.vertical);
        harness.StepSeconds(1.0f);
        const glm::vec3 moved = object->transform().position();
        // One second at the walking speed of 2 covers 2 m, so the unit direction is scaled by 2.
        EXPECT_NEAR(moved.x, c.direction.x * 2, 0.1f) << c.heading;
        EXPECT_NEAR(moved.z, c.direction.z * 2, 0.1f) << c.heading;
    }
    EXPECT_NEAR(object->GetComponent<engine::Animator>()->GetFloat("Speed"), 2.0f, 0.1f);

    std::vector<float> stamina;
    animal->staminaChanged.AddListener([&](float s) { stamina.push_back(s); });
    object->transform().SetPosition({0, 0, 0});
    lion->SetCameraHeading(0);
    input.SetAxis("Horizontal", 0);
    input.SetAxis("Vertical", 1);
    input.SetKey("left shift", true);
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(object->transform().position().z, 6.0f, 0.2f) << "sprinting";
    // The drain is per second, and the sprint has lasted one second.
    EXPECT_NEAR(animal->stamina(), 1.0f - animal->tuning.staminaDrain, 0.02f);
    ASSERT_FALSE(stamina.empty());
    // Comparing with exactly zero works only because stamina stops at 0 and does not pass it.
    ASSERT_TRUE(harness.StepUntil([&] { return animal->stamina() == 0.0f; }, 10.0f));
    // One more frame lets the controller act on the empty stamina.
    harness.StepFrames(1);
    EXPECT_FALSE(lion->isSprinting()) << "out of stamina";
    const float tired = object->transform().position().z;
    // Shift is still held: the lion must keep to 2 m in this second, with no bursts of sprint as
    // stamina changes.
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(object->transform().position().z - tired, 2.0f, 0.1f) << "walks when spent";
    input.SetKey("left shift", false);
    input.SetAxis("Vertical", 0);
    const float low = animal->stamina();
    harness.StepSeconds(1.0f);
    EXPECT_GT(animal->stamina(), low) << "stamina comes back at rest";
}

TEST(AnimalTuning, ReadsKnownKeysAndRefusesBadValues) {
    engine::AnimalTuning tuning;
    std::string error;
    // A whole number is accepted for a float field, while the bad cases below show that 1 is not
    // accepted for a bool.
    ASSERT_TRUE(engine::ParseAnimalTuning(nlohmann::json{{"runSpeed", 9}, {"fightsBack", true}},
                                          tuning, error));
    EXPECT_EQ(tuning.runSpeed, 9.0f);
    EXPECT_TRUE(tuning.fightsBack);
    // A misspelt key and values outside their range (1e39 is no float at all) are refused.
    for (const char* bad : {R"({"damage": "lots"})", R"({"maxHealth": -5})", R"({"fightsBack": 1})",
                            R"([1, 2])", R"({"walkSpede": 2})", R"({"walkSpeed": 1e39})",
                            R"({"runSpeed": 51})", R"({"maxHealth": 0})"}) {
        engine::AnimalTuning untouched;
        EXPECT_FALSE(engine::ParseAnimalTuning(nlohmann::json::parse(bad), untouched, error))
            << bad;
        EXPECT_FALSE(error.empty());
        // A refused document leaves the default damage in place, even when damage was the bad key.
        EXPECT_EQ(untouched.damage, engine::AnimalTuning{}.damage);
    }
}

}  // namespace
