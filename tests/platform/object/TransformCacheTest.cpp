// The world pose a transform keeps between reads matches the pose worked out afresh from the
// local values, through every kind of change: the local setters, the world setters, moves of
// a parent, and re-parenting with and without keeping the world pose; and a transform reports
// a change exactly when it or a parent was written (a value written again is no change).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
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
    // Reads nothing but local values and parent links, so a stale cached world pose cannot slip
    // into the expected one.
    const engine::Transform& t = object.transform();
    // Scale applies first, then rotation, then translation; in another order the child's own scale
    // or turn would also act on its offset from the parent.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                      glm::toMat4(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    return object.parent() ? Recomputed(*object.parent()) * local : local;
}
// Rotations are multiplied apart from the matrices, because a matrix that carries uneven scale, or
// the shear it causes in a turned child, no longer yields a plain rotation.
glm::quat RecomputedRotation(const GameObject& object) {
    const glm::quat own = object.transform().localRotation();
    return object.parent() ? RecomputedRotation(*object.parent()) * own : own;
}

void ExpectCurrent(const GameObject& object, const std::string& step) {
    const glm::mat4 expected = Recomputed(object);
    const glm::mat4 cached = object.transform().LocalToWorld();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(cached[c][r], expected[c][r], 1e-4f) << object.name << " after " << step;
    // Column 3 of a glm matrix is its translation, so position() is held to the same expected
    // matrix as LocalToWorld().
    const glm::vec3 position = object.transform().position();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(position[i], expected[3][i], 1e-4f) << object.name << " after " << step;
    // q and -q are the same turn, hence the absolute value. For unit quaternions the dot is the
    // cosine of half the angle between them, so 1 - 1e-5 allows about 0.009 rad, or half a degree.
    EXPECT_GT(std::abs(glm::dot(object.transform().rotation(), RecomputedRotation(object))),
              1.0f - 1e-5f)
        << object.name << " after " << step;
}

// The names give the starting places, root over arm over hand with other standing apart; later
// steps re-parent the objects while the pointers stay the same.
struct Rig {
    GameObject* root;
    GameObject* arm;
    GameObject* hand;
    GameObject* other;
};

struct Step {
    std::string what;
    std::function<void(Rig&)> apply;
    // Pointers to Rig members, looked up in the rig when the step is checked. An object left out
    // of the list is expected to report a change.
    std::vector<GameObject * Rig::*> still;  // neither written nor under a written one
};

}  // namespace

TEST(TransformCache, CachedPoseEqualsRecomputedAfterEveryChange) {
    WorldHarness h(EngineOnly());
    Rig rig;
    rig.root = h.world().CreateObject("root");
    rig.arm = h.world().CreateObject("arm", rig.root);
    rig.hand = h.world().CreateObject("hand", rig.arm);
    rig.other = h.world().CreateObject("other");
    // The steps share one rig that is never reset, so their order matters: the hand moves under
    // other and the arm is detached before the root goes under the hand, which would otherwise
    // close a loop of parents.
    const std::vector<Step> steps = {
        {"nothing yet", [](Rig&) {}, {&Rig::root, &Rig::arm, &Rig::hand, &Rig::other}},
        {"a local write on the root",
         [](Rig& r) {
             r.root->transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
         },
         {&Rig::other}},
        {"a turn of the middle",
         [](Rig& r) {
             r.arm->transform().SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
         },
         {&Rig::root, &Rig::other}},
        {"a scale of the root",
         [](Rig& r) {
             // Uneven scale above an arm already turned by 0.7 rad, so from here the hand's world
             // matrix contains shear.
             r.root->transform().SetLocalScale({2.0f, 1.0f, 0.5f});
         },
         {&Rig::other}},
        {"a world position on the leaf",
         [](Rig& r) {
             r.hand->transform().SetPosition({1, 2, 3});
         },
         {&Rig::root, &Rig::arm, &Rig::other}},
        {"a world rotation on the middle",
         [](Rig& r) {
             r.arm->transform().SetEulerAngles({10.0f, 45.0f, -5.0f});
         },
         {&Rig::root, &Rig::other}},
        {"Translate and Rotate",
         [](Rig& r) {
             r.root->transform().Translate({0.0f, 0.0f, -4.0f});
             // Two writes in one step: the arm is written by neither, yet must report a change
             // because the root above it moved.
             r.hand->transform().Rotate({0.0f, 30.0f, 0.0f});
         },
         {&Rig::other}},
        {"LookAt",
         [](Rig& r) {
             r.arm->transform().LookAt({10.0f, 0.0f, 10.0f});
         },
         {&Rig::root, &Rig::other}},
        {"re-parenting the leaf keeping its world pose",
         [](Rig& r) { r.hand->SetParent(r.other, true); },
         {&Rig::root, &Rig::arm, &Rig::other}},
        {"moving the new parent",
         [](Rig& r) {
             // The hand hangs under other by now, so it must follow this move, while its former
             // parents stay still.
             r.other->transform().SetLocalPosition({-2, 0, 7});
         },
         {&Rig::root, &Rig::arm}},
        {"re-parenting the middle to the roots",
         [](Rig& r) { r.arm->SetParent(nullptr); },
         {&Rig::root, &Rig::hand, &Rig::other}},
        {"re-parenting a root under the leaf",
         [](Rig& r) { r.root->SetParent(r.hand, false); },
         {&Rig::arm, &Rig::hand, &Rig::other}},
        {"the same value written again",
         [](Rig& r) {
             // The position other already has from the earlier move. The hand and the root are
             // below it now, so a setter that marked a change regardless would show up on three
             // objects.
             r.other->transform().SetLocalPosition({-2, 0, 7});
         },
         {&Rig::root, &Rig::arm, &Rig::hand, &Rig::other}},
    };
    for (const Step& step : steps) {
        // Read first so that each change lands on a cache that is in use.
        std::map<GameObject*, std::uint64_t> before;
        for (GameObject* o : {rig.root, rig.arm, rig.hand, rig.other})
            before[o] = o->transform().worldPose().version;
        step.apply(rig);
        for (GameObject* o : {rig.root, rig.arm, rig.hand, rig.other}) {
            const bool still = std::find_if(step.still.begin(), step.still.end(), [&](auto m) {
                                   return rig.*m == o;
                               }) != step.still.end();
            // Asked before any pose is read again, so the change must be noticed from the write
            // alone.
            EXPECT_EQ(o->transform().ChangedSince(before[o]), !still)
                << o->name << " after " << step.what;
        }
        // Leaves first: a read brings the parents up to date on the way.
        for (GameObject* o : {rig.hand, rig.arm, rig.root, rig.other}) ExpectCurrent(*o, step.what);
        // Once a pose has been read, its own version must count as current, or a caller polling
        // for changes would see one each time.
        for (GameObject* o : {rig.root, rig.arm, rig.hand, rig.other})
            EXPECT_EQ(o->transform().ChangedSince(o->transform().worldPose().version), false)
                << o->name << " read after " << step.what;
    }
}

TEST(TransformCache, AChildOfADestroyedParentFollowsItsNewParent) {
    WorldHarness h(EngineOnly());
    GameObject* first = h.world().CreateObject("first");
    first->transform().SetLocalPosition({5, 0, 0});
    GameObject* child = h.world().CreateObject("child", first);
    child->transform().SetLocalPosition({1, 0, 0});
    // 5 + 1 = 6; this read also makes the child work out its pose under the first parent before
    // that parent goes.
    EXPECT_NEAR(child->transform().position().x, 6.0f, 1e-5f);
    child->SetParent(nullptr);
    h.world().DestroyImmediate(first);
    h.StepFrames(1);  // the old parent's memory is freed
    GameObject* second = h.world().CreateObject("second");
    second->transform().SetLocalPosition({-5, 0, 0});
    child->SetParent(second);
    // The child keeps its local x of 1 through both SetParent calls, so -5 + 1 = -4; a pose still
    // tied to the first parent would give 6.
    EXPECT_NEAR(child->transform().position().x, -4.0f, 1e-5f);
}
