// Rays, sphere casts and sphere overlaps: hits, misses, layer masks and triggers left out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using engine::GameObject;
using engine::kAllLayers;
using engine::LayerBit;
using engine::QueryFilter;
using engine::QueryTriggers;
using engine::RaycastHit;

namespace {

GameObject* Box(engine::World& w, const std::string& name, glm::vec3 at, glm::vec3 size,
                int layer = 0, bool trigger = false) {
    GameObject* o = w.CreateObject(name);
    o->layer = layer;
    o->transform().SetLocalPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* o : objects) out.push_back(o->name);
    return out;
}

}  // namespace

TEST(Raycast, DownwardRayHitsTheGroundUnderItAndNothingOverEmptySpace) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    // Seen by queries at once, before any physics step.
    GameObject* ground = Box(h.world(), "Ground", {0, -0.5f, 0}, {10, 1, 10});
    RaycastHit hit;
    ASSERT_TRUE(
        engine::physics().RaycastDown({2, 5, 3}, engine::kInfiniteDistance, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(
        engine::physics().RaycastDown({20, 5, 0}, engine::kInfiniteDistance, kAllLayers, hit));
    EXPECT_FALSE(engine::physics().RaycastDown({2, 5, 3}, 4.9f, kAllLayers, hit));  // too short
    // An object moved after it was created is found where it is now, once a step has run.
    ground->transform().SetLocalPosition({20.0f, -0.5f, 0.0f});
    h.StepFrames(1);
    EXPECT_TRUE(engine::physics().RaycastDown({20, 5, 0}, 100.0f, kAllLayers, hit));
}

TEST(Raycast, LayerMaskAndTriggersDecideWhatIsHit) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Box(h.world(), "Ground", {0, -0.5f, 0}, {10, 1, 10}, 8);
    Box(h.world(), "Roof", {0, 3, 0}, {10, 1, 10}, 9);
    Box(h.world(), "Cloud", {0, 6, 0}, {10, 1, 10}, 8, true);
    struct Case {
        engine::LayerMask mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
    };
    const Case cases[] = {
        {kAllLayers, QueryTriggers::Ignore, "Roof"},
        {LayerBit(8), QueryTriggers::Ignore, "Ground"},
        {LayerBit(8), QueryTriggers::Include, "Cloud"},
        {LayerBit(9), QueryTriggers::Ignore, "Roof"},
        {LayerBit(0) | LayerBit(3), QueryTriggers::Include, nullptr},
    };
    // A short ray looks only at what its own box meets, a long one walks Bullet's trees: the
    // same answers either way.
    for (const float reach : {12.0f, 100.0f})
        for (const Case& c : cases) {
            RaycastHit hit;
            QueryFilter filter;
            filter.triggers = c.triggers;
            const bool found =
                engine::physics().RaycastDown({0, 10, 0}, reach, c.mask, hit, filter);
            SCOPED_TRACE(std::string(c.expected ? c.expected : "none") + " within " +
                         std::to_string(reach));
            ASSERT_EQ(found, c.expected != nullptr);
            if (found) {
                EXPECT_EQ(hit.gameObject->name, c.expected);
            }
        }
}

TEST(Raycast, IgnoredObjectAndItsChildrenAreSeenThrough) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    GameObject* lion = Box(h.world(), "Lion", {0, 0, 0}, {1, 1, 1});
    GameObject* mane = h.world().CreateObject("Mane", lion);
    mane->transform().SetLocalPosition({0, 0, -1});
    mane->AddComponent<engine::SphereCollider>();
    Box(h.world(), "Wall", {0, 0, -5}, {4, 4, 1});
    QueryFilter filter;
    filter.ignore = lion;
    for (const float reach : {10.0f, 20.0f}) {  // a short ray and a long one
        RaycastHit hit;
        ASSERT_TRUE(
            engine::physics().Raycast({0, 0, 3}, {0, 0, -1}, reach, kAllLayers, hit, filter));
        EXPECT_EQ(hit.gameObject->name, "Wall");
        EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
        ASSERT_TRUE(engine::physics().Raycast({0, 0, 3}, {0, 0, -1}, reach, kAllLayers, hit));
        EXPECT_EQ(hit.gameObject->name, "Lion");
    }
    // Beside the wall and short of it: its broadphase box meets the ray's box, the wall does not.
    RaycastHit hit;
    EXPECT_FALSE(engine::physics().Raycast({3, 0, 3}, {0, 0, -1}, 7.0f, kAllLayers, hit, filter));
}

TEST(SphereCast, StopsWhereTheSphereFirstTouches) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Box(h.world(), "Wall", {0, 0, 10}, {4, 4, 2});
    RaycastHit hit;
    ASSERT_TRUE(engine::physics().SphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, 50.0f, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 0.05f);  // wall face at 9, minus the radius
}

TEST(OverlapSphere, FindsTouchingCollidersOnTheMaskOnce) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    Box(h.world(), "Near", {2, 0, 0}, {1, 1, 1});
    GameObject* twice = Box(h.world(), "Twice", {0, 0, 2}, {1, 1, 1});
    twice->AddComponent<engine::SphereCollider>();
    Box(h.world(), "Far", {5, 0, 0}, {1, 1, 1});
    Box(h.world(), "OtherLayer", {-2, 0, 0}, {1, 1, 1}, 4);
    Box(h.world(), "Zone", {0, 0, -2}, {1, 1, 1}, 0, true);
    auto& physics = engine::physics();
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 3.0f, kAllLayers)),
              (std::vector<std::string>{"Near", "Twice", "OtherLayer"}));
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 3.0f, ~LayerBit(4))),
              (std::vector<std::string>{"Near", "Twice"}));
    QueryFilter withTriggers;
    withTriggers.triggers = QueryTriggers::Include;
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 3.0f, LayerBit(0), withTriggers)),
              (std::vector<std::string>{"Near", "Twice", "Zone"}));
    EXPECT_EQ(physics.OverlapSphereColliders({0, 0, 0}, 3.0f, LayerBit(0)).size(), 3u);
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1.0f, kAllLayers).empty());
}

TEST(MeshCollider, GroundMeshIsHitAndBadMeshIsRefused) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    GameObject* hill = h.world().CreateObject("Hill");
    auto* mesh = hill->AddComponent<engine::MeshCollider>();
    engine::TriangleMesh quad;
    quad.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 2, 5}, {-5, 2, 5}};
    quad.indices = {0, 2, 1, 0, 3, 2};
    ASSERT_TRUE(mesh->SetMesh(quad));
    hill->transform().SetLocalScale({1, 2, 1});
    h.StepFrames(1);
    RaycastHit hit;
    ASSERT_TRUE(engine::physics().RaycastDown({0, 10, 0}, 100.0f, kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);  // halfway up a slope of height 2, scaled twice

    struct Bad {
        std::vector<std::uint32_t> indices;
    };
    for (const Bad& bad : {Bad{{0, 1}}, Bad{{0, 1, 9}}, Bad{{}}}) {
        engine::TriangleMesh broken = quad;
        broken.indices = bad.indices;
        std::string error;
        EXPECT_FALSE(mesh->SetMesh(broken, &error));
        EXPECT_FALSE(error.empty());
    }
    h.StepFrames(1);
    EXPECT_FALSE(engine::physics().RaycastDown({0, 10, 0}, 100.0f, kAllLayers, hit));
}

// A collider left alone for a while rests, and the sync then skips it; each change must still
// reach its body at the next step. The box stands 1 m wide on x = 0 with its top at y = 1.
struct RestingChange {
    std::string what;
    std::function<void(GameObject&)> change;
    float rayX;                           // a downward ray here...
    bool hitsAfter;                       // ...hits the box after the change,
    std::function<bool(float)> topAfter;  // where its top is then
};

TEST(PhysicsSync, ARestingColliderTakesEachChangeAtTheNextStep) {
    const auto at = [](float y) { return [y](float top) { return std::abs(top - y) < 1e-3f; }; };
    const std::vector<RestingChange> cases = {
        {"grown",
         [](GameObject& o) {
             o.GetComponent<engine::BoxCollider>()->size = {3, 1, 1};
         },
         1.2f, true, at(1.0f)},
        {"made a trigger",
         [](GameObject& o) { o.GetComponent<engine::BoxCollider>()->isTrigger = true; }, 0.0f,
         false, nullptr},
        // A step smaller than the slack of its broadphase box.
        {"nudged along x",
         [](GameObject& o) {
             o.transform().SetLocalPosition({0.3f, 0.5f, 0});
         },
         0.75f, true, at(1.0f)},
        {"centre shifted",
         [](GameObject& o) {
             o.GetComponent<engine::BoxCollider>()->center = {0.3f, 0, 0};
         },
         0.75f, true, at(1.0f)},
        {"nudged off a ray",
         [](GameObject& o) {
             o.transform().SetLocalPosition({0.3f, 0.5f, 0});
         },
         -0.35f, false, nullptr},
        {"lifted by its parent",
         [](GameObject& o) {
             o.parent()->transform().SetLocalPosition({0, 0.2f, 0});
         },
         0.0f, true, at(1.2f)},
        {"given a Rigidbody", [](GameObject& o) { o.AddComponent<engine::Rigidbody>(); }, 0.0f,
         true, [](float top) { return top < 1.0f - 1e-4f; }},  // it falls
    };
    for (const RestingChange& c : cases) {
        testing_support::WorldHarness h(testing_support::EngineOnly());
        GameObject* holder = h.world().CreateObject("Holder");
        GameObject* box = Box(h.world(), "Box", {0, 0.5f, 0}, {1, 1, 1});
        box->SetParent(holder);
        h.StepFrames(5);  // at rest
        c.change(*box);
        h.StepFrames(1);
        RaycastHit hit;
        const bool hits = engine::physics().RaycastDown({c.rayX, 5, 0}, 10.0f, kAllLayers, hit);
        ASSERT_EQ(hits, c.hitsAfter) << c.what;
        if (hits) {
            EXPECT_TRUE(c.topAfter(hit.point.y)) << c.what << ": top at " << hit.point.y;
        }
    }
}

// Colliders learn of their transform's moves from the transform itself, one list per object:
// each collider on an object still follows it once another one has left.
TEST(PhysicsSync, CollidersOnOneObjectFollowItWhicheverLeaves) {
    struct Leaving {
        const char* what;
        int leaves;  // index of the collider switched off, or -1
    };
    for (const Leaving& c :
         {Leaving{"none", -1}, Leaving{"the first", 0}, Leaving{"the last", 2}}) {
        testing_support::WorldHarness h(testing_support::EngineOnly());
        GameObject* rock = h.world().CreateObject("Rock");
        std::vector<engine::BoxCollider*> boxes;
        for (float x : {-2.0f, 0.0f, 2.0f}) {
            boxes.push_back(rock->AddComponent<engine::BoxCollider>());
            boxes.back()->center = {x, 0.5f, 0};
        }
        h.StepFrames(5);  // at rest
        if (c.leaves >= 0) boxes[c.leaves]->SetEnabled(false);
        h.StepFrames(1);
        rock->transform().SetLocalPosition({0, 0, 10});
        h.StepFrames(1);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const float x = boxes[i]->center.x;
            RaycastHit hit;
            EXPECT_FALSE(engine::physics().RaycastDown({x, 5, 0}, 10.0f, kAllLayers, hit))
                << c.what << ": box " << i << " left behind";
            EXPECT_EQ(engine::physics().RaycastDown({x, 5, 10}, 10.0f, kAllLayers, hit),
                      static_cast<int>(i) != c.leaves)
                << c.what << ": box " << i;
        }
    }
}

// A wide world parks what lies far from the player: whatever comes near, walking or in one
// jump, and everything once the focus is no longer given, is seen by queries where it is.
TEST(PhysicsSync, AParkedBodyIsSeenWhereItIsOnceItComesNear) {
    struct Case {
        std::string what;
        glm::vec3 to;    // where the far box goes once parked
        int stepsThere;  // over how many steps it walks there
        bool focusKept;  // the focus is still given meanwhile
    };
    const Case cases[] = {
        {"walks in", {5, 0, 0}, 120, true},
        {"jumps in", {3, 0, 0}, 1, true},
        {"walks far off with no focus given", {100, 0, 30}, 60, false},
    };
    for (const Case& c : cases) {
        testing_support::WorldHarness h(testing_support::EngineOnly());
        engine::PhysicsWorld& physics = engine::physics();
        GameObject* ground = Box(h.world(), "Ground", {0, -0.5f, 0}, {400, 1, 400});
        GameObject* far = Box(h.world(), "Far", {100, 0.5f, 0}, {1, 1, 1});
        const auto step = [&](bool focus) {
            if (focus) physics.SetFocus({0, 0, 0}, 20.0f);
            h.StepFrames(1);
        };
        for (int i = 0; i < 20; ++i) {  // a far animal grazing about: parked meanwhile
            far->transform().SetLocalPosition({100, 0.5f, 0.01f * i});
            step(true);
        }
        const glm::vec3 from = far->transform().position();
        const glm::vec3 to = c.to + glm::vec3(0, 0.5f, 0);
        for (int i = 1; i <= c.stepsThere; ++i) {
            far->transform().SetLocalPosition(glm::mix(from, to, float(i) / c.stepsThere));
            step(c.focusKept);
        }
        step(c.focusKept);
        EXPECT_EQ(Names(physics.OverlapSphere(to, 0.2f, kAllLayers)),
                  std::vector<std::string>{"Far"})
            << c.what;
        RaycastHit hit;
        EXPECT_TRUE(physics.RaycastDown({2, 5, 2}, 10.0f, kAllLayers, hit) &&
                    hit.gameObject == ground)
            << c.what << ": the ground around the focus is never parked";
    }
}
