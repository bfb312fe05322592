// The world pose a transform keeps between reads matches the pose worked out afresh from the
// local values, through every kind of change: direct field writes, the world setters, moves of
// a parent, and re-parenting with and without keeping the world pose; read inside a read-only
// pass or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "support/WorldHarness.h"

using engine::GameObject;
using testing_support::EngineOnly;
using testing_support::WorldHarness;

namespace {

// The pose from scratch: the local matrices multiplied down from the root.
glm::mat4 Recomputed(const GameObject& object) {
    const engine::Transform& t = object.transform();
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition) *
                      glm::toMat4(t.localRotation) * glm::scale(glm::mat4(1.0f), t.localScale);
    return object.parent() ? Recomputed(*object.parent()) * local : local;
}
glm::quat RecomputedRotation(const GameObject& object) {
    const glm::quat own = object.transform().localRotation;
    return object.parent() ? RecomputedRotation(*object.parent()) * own : own;
}

void ExpectCurrent(const GameObject& object, const std::string& step) {
    const glm::mat4 expected = Recomputed(object);
    const glm::mat4 cached = object.transform().LocalToWorld();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(cached[c][r], expected[c][r], 1e-4f) << object.name << " after " << step;
    const glm::vec3 position = object.transform().position();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(position[i], expected[3][i], 1e-4f) << object.name << " after " << step;
    EXPECT_GT(std::abs(glm::dot(object.transform().rotation(), RecomputedRotation(object))),
              1.0f - 1e-5f)
        << object.name << " after " << step;
}

struct Rig {
    GameObject* root;
    GameObject* arm;
    GameObject* hand;
    GameObject* other;
};

struct Step {
    std::string what;
    std::function<void(Rig&)> apply;
};

}  // namespace

TEST(TransformCache, CachedPoseEqualsRecomputedAfterEveryChange) {
    WorldHarness h(EngineOnly());
    Rig rig;
    rig.root = h.world().CreateObject("root");
    rig.arm = h.world().CreateObject("arm", rig.root);
    rig.hand = h.world().CreateObject("hand", rig.arm);
    rig.other = h.world().CreateObject("other");
    const std::vector<Step> steps = {
        {"nothing yet", [](Rig&) {}},
        {"a field write on the root", [](Rig& r) { r.root->transform().localPosition.x = 3.0f; }},
        {"a turn of the middle",
         [](Rig& r) {
             r.arm->transform().localRotation = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
         }},
        {"a scale of the root",
         [](Rig& r) {
             r.root->transform().localScale = {2.0f, 1.0f, 0.5f};
         }},
        {"a world position on the leaf",
         [](Rig& r) {
             r.hand->transform().SetPosition({1, 2, 3});
         }},
        {"a world rotation on the middle",
         [](Rig& r) {
             r.arm->transform().SetEulerAngles({10.0f, 45.0f, -5.0f});
         }},
        {"Translate and Rotate",
         [](Rig& r) {
             r.root->transform().Translate({0.0f, 0.0f, -4.0f});
             r.hand->transform().Rotate({0.0f, 30.0f, 0.0f});
         }},
        {"LookAt",
         [](Rig& r) {
             r.arm->transform().LookAt({10.0f, 0.0f, 10.0f});
         }},
        {"re-parenting the leaf keeping its world pose",
         [](Rig& r) { r.hand->SetParent(r.other, true); }},
        {"moving the new parent",
         [](Rig& r) {
             r.other->transform().localPosition = {-2, 0, 7};
         }},
        {"re-parenting the middle to the roots", [](Rig& r) { r.arm->SetParent(nullptr); }},
        {"re-parenting a root under the leaf", [](Rig& r) { r.root->SetParent(r.hand, false); }},
        {"the same value written again",
         [](Rig& r) { r.other->transform().localPosition.z = 7.0f; }},
    };
    for (const Step& step : steps) {
        // Read first so that each change lands on a cache that is in use.
        for (GameObject* o : {rig.root, rig.arm, rig.hand, rig.other}) o->transform().position();
        step.apply(rig);
        {
            // A read-only pass (the physics sync) looks at each shared parent once.
            const engine::Transform::ReadOnlyPass pass;
            for (GameObject* o : {rig.hand, rig.arm, rig.root, rig.other})
                ExpectCurrent(*o, step.what + ", in a pass");
        }
        for (GameObject* o : {rig.root, rig.arm, rig.hand, rig.other}) ExpectCurrent(*o, step.what);
    }
}

TEST(TransformCache, AChildOfADestroyedParentFollowsItsNewParent) {
    WorldHarness h(EngineOnly());
    GameObject* first = h.world().CreateObject("first");
    first->transform().localPosition = {5, 0, 0};
    GameObject* child = h.world().CreateObject("child", first);
    child->transform().localPosition = {1, 0, 0};
    EXPECT_NEAR(child->transform().position().x, 6.0f, 1e-5f);
    child->SetParent(nullptr);
    h.world().DestroyImmediate(first);
    h.StepFrames(1);  // the old parent's memory is freed
    GameObject* second = h.world().CreateObject("second");
    second->transform().localPosition = {-5, 0, 0};
    child->SetParent(second);
    EXPECT_NEAR(child->transform().position().x, -4.0f, 1e-5f);
}
