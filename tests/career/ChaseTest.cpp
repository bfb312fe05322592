// Chases that can be won: the lion, steered as the player steers it (movement axes relative to
// the camera, sprint held), runs down each prey kind from the edge of its notice radius with
// the tuning of data/animals.json.
#include <gtest/gtest.h>

#include "platform/animal/AnimalAI.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/LionController.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"
#include "scenes/AnimalFactory.h"
#include "support/WorldHarness.h"

using engine::AnimalController;
using engine::GameObject;
using testing_support::WorldHarness;

namespace {

// Close enough for the lion's strike volume to overlap the prey.
constexpr float kStrikeReach = 2.2f;

engine::NavGeometry OpenPlain() {
    engine::NavGeometry geometry;
    geometry.AddGroundRect({-150.0f, -150.0f}, {150.0f, 150.0f});
    return geometry;
}

float FlatDistance(const GameObject& a, const GameObject& b) {
    const glm::vec3 d = a.transform().position() - b.transform().position();
    return glm::length(glm::vec2(d.x, d.z));
}

struct ChaseResult {
    float seconds = 0.0f;  // from the start until caught (or the limit)
    bool caught = false;
    float staminaLeft = 1.0f;
};

// The player holds sprint and pushes the stick toward the prey, with the camera looking along
// +Z (so the axes are world directions).
ChaseResult Chase(const std::string& kind, float limitSeconds) {
    WorldHarness harness(testing_support::EngineOnly());
    EXPECT_TRUE(engine::Navigation::Get().UseLevel("chase " + kind, OpenPlain()));
    GameObject* lion = harness.world().CreateObject("Player");
    auto* lionAnimal = lion->AddComponent<AnimalController>();
    lionAnimal->tuning = TuningFor("Lion");
    lion->AddComponent<engine::LionController>();

    const float notice = TuningFor(kind).noticeRadius;
    GameObject* prey = CreateAnimal(harness.world(), kind, kind, "", {0.0f, 0.0f, notice - 0.1f},
                                    0.0f, nullptr, engine::AnimalState::Death);
    engine::Input& input = harness.engine().input;
    input.SetKey("left shift", true);
    ChaseResult result;
    result.caught = harness.StepUntil(
        [&] {
            const glm::vec3 to = prey->transform().position() - lion->transform().position();
            const glm::vec2 flat{to.x, to.z};
            const glm::vec2 stick = glm::length(flat) > 1e-3f ? glm::normalize(flat) : flat;
            input.SetAxis("Horizontal", stick.x);
            input.SetAxis("Vertical", stick.y);
            result.seconds += 1.0f / 60.0f;
            return FlatDistance(*lion, *prey) <= kStrikeReach;
        },
        limitSeconds);
    result.staminaLeft = lionAnimal->stamina();
    return result;
}

}  // namespace

TEST(Chase, EachPreyKindIsRunDownFromItsNoticeRadius) {
    struct Case {
        const char* kind;
        float limitSeconds;  // the herd kinds in about 4 s; the rabbit after a turn or two
    };
    const Case cases[] = {{"Deer", 4.5f}, {"Zebra", 4.5f}, {"Ibex", 4.5f}, {"Rabbit", 8.0f}};
    for (const Case& c : cases) {
        const ChaseResult r = Chase(c.kind, c.limitSeconds);
        EXPECT_TRUE(r.caught) << c.kind << " still ahead after " << c.limitSeconds << " s";
        EXPECT_GT(r.staminaLeft, 0.0f) << c.kind << ": the sprint ran dry before the catch";
    }
}

TEST(Chase, SprintLastsFiveSecondsAndRefillsInAboutSix) {
    const engine::AnimalTuning& lion = TuningFor("Lion");
    ASSERT_GT(lion.staminaDrain, 0.0f);
    ASSERT_GT(lion.staminaRegen, 0.0f);
    EXPECT_GE(1.0f / lion.staminaDrain, 5.0f);
    EXPECT_NEAR(1.0f / lion.staminaRegen, 6.0f, 1.0f);
}

TEST(Chase, FleeingPreyTireAndSlowDown) {
    WorldHarness harness(testing_support::EngineOnly());
    ASSERT_TRUE(engine::Navigation::Get().UseLevel("tiring", OpenPlain()));
    GameObject* lion = harness.world().CreateObject("Player");
    lion->AddComponent<AnimalController>()->tuning = TuningFor("Lion");
    lion->AddComponent<engine::LionController>();
    GameObject* deer = CreateAnimal(harness.world(), "Deer", "Deer", "", {0.0f, 0.0f, 4.0f}, 0.0f,
                                    nullptr, engine::AnimalState::Death);
    auto* deerAnimal = deer->GetComponent<AnimalController>();
    // The lion walks after the deer: close enough to keep it fleeing, too slow to catch it.
    auto speedOver = [&](float seconds) {
        float path = 0.0f;
        glm::vec3 last = deer->transform().position();
        harness.StepUntil(
            [&] {
                const glm::vec3 now = deer->transform().position();
                path += glm::length(now - last);
                last = now;
                lion->transform().SetPosition(now - glm::vec3(0.0f, 0.0f, 4.0f));
                return false;
            },
            seconds);
        return path / seconds;
    };
    speedOver(0.75f);  // up to speed
    const float fresh = speedOver(1.0f);
    speedOver(3.0f);
    const float tired = speedOver(1.0f);
    EXPECT_LT(deerAnimal->stamina(), 0.5f);
    EXPECT_LT(tired, fresh * 0.85f) << "fresh " << fresh << " m/s, tired " << tired << " m/s";
}
