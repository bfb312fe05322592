// The list of what the world renderer draws agrees with what it draws: hidden, switched-off
// and inactive meshes and the floor are left out; a line's local points come out in the world.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/LineRenderer.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/render/DrawnObjects.h"
#include "support/WorldHarness.h"

namespace {

using engine::render::DrawnMeshes;

TEST(DrawnObjects, ListsWhatIsDrawnWhereItStands) {
    testing_support::WorldHarness h(testing_support::EngineOnly());
    engine::World& world = h.world();
    // Adds an active object with an enabled mesh, so each case below switches off a single thing
    // and is left out for that reason alone.
    auto mesh = [&](const char* name, const char* model) {
        engine::GameObject* object = world.CreateObject(name);
        object->AddComponent<engine::MeshRenderer>()->model = model;
        return object;
    };
    engine::GameObject* parent = mesh("Ball", "Ball");
    parent->transform().SetPosition({1.0f, 0.0f, 2.0f});
    parent->transform().localScale = {2.0f, 2.0f, 2.0f};
    engine::GameObject* child = world.CreateObject("Look", parent);
    // The child's half metre is in its parent's space: scaled by 2 it becomes 1, so the child
    // stands at y = 0 + 1 = 1 in the world and takes over the scale of 2.
    child->transform().localPosition = {0.0f, 0.5f, 0.0f};
    child->AddComponent<engine::MeshRenderer>()->model = "Hole";
    // Three separate switches are tried: the mesh's own flag, the component's enabled state and
    // the whole object's active state.
    mesh("Hidden", "Rock")->GetComponent<engine::MeshRenderer>()->visible = false;
    mesh("Off", "Rock")->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    mesh("Away", "Rock")->SetActive(false);
    mesh("Floor", "Ground");

    const std::vector<engine::render::DrawnMesh> drawn = DrawnMeshes(world);
    ASSERT_EQ(drawn.size(), 2u);
    // Looked up by model, so the test does not depend on the order of the list.
    auto hole =
        std::find_if(drawn.begin(), drawn.end(), [](const auto& d) { return d.model == "Hole"; });
    ASSERT_NE(hole, drawn.end());
    EXPECT_EQ(hole->object, child);
    EXPECT_FLOAT_EQ(hole->position.y, 1.0f) << "the parent's scale moves the child";
    EXPECT_FLOAT_EQ(hole->scale.x, 2.0f);

    engine::GameObject* guide = world.CreateObject("Guide", parent);
    auto* line = guide->AddComponent<engine::LineRenderer>();
    // The points are now local to the guide, which has no offset of its own under the parent: x =
    // 1 comes out at 1 + 2 * 1 = 3, and z = 0 at the parent's 2.
    line->useWorldSpace = false;
    line->SetPositions({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    world.CreateObject("Dot")->AddComponent<engine::LineRenderer>()->SetPositions({{}});
    const std::vector<engine::render::DrawnLine> lines = engine::render::DrawnLines(world);
    ASSERT_EQ(lines.size(), 1u) << "a line of one point is not drawn";
    EXPECT_FLOAT_EQ(lines[0].points[1].x, 3.0f);
    EXPECT_FLOAT_EQ(lines[0].points[1].z, 2.0f);
}

}  // namespace
