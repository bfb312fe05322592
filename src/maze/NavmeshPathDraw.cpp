#include "maze/NavmeshPathDraw.h"

#include "platform/anim/LineRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/registry/Registry.h"
#include "platform/time/Time.h"

namespace {

constexpr const char* kPathMaterial = "material/path_mat";
// Rays start this far above a point, so that a point lying on the floor still finds it.
constexpr float kRayStartAbove = 0.5f;

}  // namespace

void NavmeshPathDraw::Awake() {
    auto* line = gameObject().GetComponent<engine::LineRenderer>();
    if (!line) line = gameObject().AddComponent<engine::LineRenderer>();
    lr = line;
    line->useWorldSpace = true;
    path.clear();
    if (line->material.empty()) line->material = kPathMaterial;
    Draw();
}

void NavmeshPathDraw::Update() {
    if (!recalculatePath) return;
    if (!stopped) time += engine::gameTime().deltaTime();
    if (time >= recalculationTime && !stopped) {
        time = 0.0f;
        Draw();
    }
}

void NavmeshPathDraw::Draw() {
    engine::GameObject* goal = destination.Get();
    if (!goal) return;
    stopped = false;
    const glm::vec3 to = goal->transform().position();
    const glm::vec3 from = transform().position();
    const glm::vec3 end{to.x, GroundHeight(to), to.z};
    const glm::vec3 start{from.x, GroundHeight(from), from.z};
    engine::Navigation* nav = engine::Navigation::Find();
    // Before the level's navmesh is up (the line is made with the lion) there is no way yet.
    path = nav && nav->navMesh() ? nav->CalculatePath(start, end, -1) : std::vector<glm::vec3>{};
    if (auto* line = lr.Get()) {
        line->SetPositionCount(static_cast<int>(path.size()));
        for (size_t i = 0; i < path.size(); ++i)
            line->SetPosition(static_cast<int>(i), path[i] + glm::vec3(0.0f, lift, 0.0f));
    }
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    if (auto* line = lr.Get()) line->SetPositionCount(0);
}

// The height of the ground under a point: where the ray down meets it (not the origin of
// the object it meets, which for a raised floor lies somewhere inside it), or the point's
// own height over empty space.
float NavmeshPathDraw::GroundHeight(const glm::vec3& from) const {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::For(gameObject().world());
    engine::RaycastHit hit;
    const glm::vec3 origin = from + glm::vec3(0.0f, kRayStartAbove, 0.0f);
    if (physics && physics->RaycastDown(origin, engine::kInfiniteDistance, groundLayers, hit))
        return hit.point.y;
    return from.y;
}

SAVANNA_REGISTER(NavmeshPathDraw) {
    r.SAVANNA_OP(Draw).SAVANNA_OP(Stop);
}
