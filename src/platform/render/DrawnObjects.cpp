/*
 * Lists the meshes and lines to be shown by walking the world's renderers, skipping those that do
 * not qualify and copying out the rest. The entries are snapshots of pose, tint and points, but
 * their object pointers still refer to the live game objects, so a list must not outlive them.
 */
#include "platform/render/DrawnObjects.h"

#include "platform/anim/LineRenderer.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace engine::render {
namespace {

constexpr const char* kGroundModel = "Ground";

}  // namespace

bool IsDrawn(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.visible && renderer.model != kGroundModel;
}

std::vector<DrawnMesh> DrawnMeshes(const World& world) {
    std::vector<DrawnMesh> drawn;
    for (MeshRenderer* renderer : world.FindObjectsOfType<MeshRenderer>()) {
        if (!IsDrawn(*renderer)) continue;
        GameObject& object = renderer->gameObject();
        const Transform::WorldPose pose = object.transform().worldPose();
        drawn.push_back({&object, renderer->model, pose.position, pose.rotation, pose.scale,
                         renderer->size, renderer->tint});
    }
    return drawn;
}

std::vector<DrawnLine> DrawnLines(const World& world) {
    std::vector<DrawnLine> drawn;
    for (LineRenderer* line : world.FindObjectsOfType<LineRenderer>()) {
        // A line needs two points to have a single segment.
        if (!line->IsEnabled() || line->points.size() < 2) continue;
        DrawnLine out{&line->gameObject(), {}};
        // Local points go through the object's full transform; the w of 1 lets its position apply.
        // World-space points are copied as they are.
        const glm::mat4 toWorld = line->transform().LocalToWorld();
        for (const glm::vec3& p : line->points)
            out.points.push_back(line->useWorldSpace ? p : glm::vec3(toWorld * glm::vec4(p, 1.0f)));
        drawn.push_back(std::move(out));
    }
    return drawn;
}

}  // namespace engine::render
