// The nearest-enemy probe and the clean-up of what the lion has left behind.
#include <gtest/gtest.h>

#include "career/AttackRadius.h"
#include "career/CombatWorld.h"
#include "career/Destroyer.h"
#include "platform/physics/SphereCollider.h"

using combat_test::CombatWorld;

namespace {

// One row places an object and its collider apart, because the probe touches colliders but
// measures to the object's position. With distance 6 and reach 4 the collider centre lies 2 from
// the probe, inside its 3 units, while the object itself is still 6 away.
struct Body {
    float distance;  // of the object's position from the probe, along +X
    float reach;     // collider centre offset back towards the probe
    const char* tag;
};

}  // namespace

TEST(AttackRadius, TakesTheNearestEnemyCloserThanFiveWhenThereAreTwoOrMore) {
    struct Case {
        const char* what;
        std::vector<Body> bodies;
        int index;  // currentEnemyIndex after FindEnemies, starting from 7
    };
    // The last two rows leave 7 for different reasons. At 6.0 and 5.5 both colliders are touched,
    // yet neither object is closer than 5. At 4.0 the 0.5 sphere begins at 3.5, out of reach, so
    // one enemy remains and one is too few.
    const Case cases[] = {
        {"the nearer of two", {{2.5f, 0, "Enemy"}, {1.0f, 0, "Enemy"}}, 1},
        {"a tie keeps the earlier", {{1.5f, 0, "Enemy"}, {1.5f, 0, "Enemy"}}, 0},
        {"one alone changes nothing", {{1.0f, 0, "Enemy"}}, 7},
        {"other tags do not count", {{1.0f, 0, "Player"}, {2.0f, 0, "Enemy"}}, 7},
        {"an object 5 away is never taken", {{6.0f, 4.0f, "Enemy"}, {5.5f, 3.0f, "Enemy"}}, 7},
        {"out of the probe's 3 units", {{4.0f, 0, "Enemy"}, {1.0f, 0, "Enemy"}}, 7},
    };
    for (const Case& c : cases) {
        CombatWorld w(CareerLevelData{});
        engine::GameObject* probeObject = w.h.world().CreateObject("Probe");
        probeObject->transform().SetPosition({0.0f, 20.0f, 0.0f});  // above everything else
        auto* probe = probeObject->AddComponent<AttackRadius>();
        // 7 is no index of a two-body row, so finding it again proves that nothing was written.
        probe->currentEnemyIndex = 7;
        for (const Body& b : c.bodies) {
            engine::GameObject* o = w.h.world().CreateObject("Body");
            o->tag = b.tag;
            o->transform().SetPosition({b.distance, 20.0f, 0.0f});
            auto* sphere = o->AddComponent<engine::SphereCollider>();
            sphere->radius = 0.5f;
            sphere->center = {-b.reach, 0.0f, 0.0f};
        }
        w.h.StepFrames(1);
        probe->FindEnemies();
        EXPECT_EQ(probe->currentEnemyIndex, c.index) << c.what;
        EXPECT_TRUE(probe->collidedObjects.empty()) << c.what;
    }
}

TEST(Destroyer, RemovesWhatTheLionLeftMoreThanFifteenBehind) {
    CombatWorld w(CareerLevelData{});
    w.PlaceLion({0.0f, 0.0f, 30.0f});
    // Held through Ref, which tests false once its object is destroyed; a raw pointer would
    // dangle. The lion is at 30, so 15.5 is 14.5 behind and stays, while 14.5 is 15.5 behind and
    // goes.
    engine::Ref<engine::GameObject> near(w.h.world().CreateObject("Near"));
    engine::Ref<engine::GameObject> far(w.h.world().CreateObject("Far"));
    near->transform().SetPosition({0.0f, 0.0f, 15.5f});
    far->transform().SetPosition({0.0f, 0.0f, 14.5f});
    near->AddComponent<Destroyer>();
    far->AddComponent<Destroyer>();
    w.h.StepFrames(2);
    EXPECT_TRUE(near);
    EXPECT_FALSE(far);
}
