#pragma once
// What the world renderer draws this frame, as a list anyone may read: each shown mesh with its
// model's name, where it stands and its tint, and each line with its points in world space.
// The renderer gathers its frame by the same rules (IsDrawn), so the list and the picture agree.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class GameObject;
class MeshRenderer;
class World;
}  // namespace engine

namespace engine::render {

struct DrawnMesh {
    GameObject* object = nullptr;
    std::string model;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};  // the object's scale in the world
    glm::vec3 size{1.0f};   // what a primitive model is fitted to, before the scale
    glm::vec4 tint{1.0f};
};

struct DrawnLine {
    GameObject* object = nullptr;
    std::vector<glm::vec3> points;  // world space
};

// A mesh renderer the world renderer draws (the floor is drawn by the renderer itself).
bool IsDrawn(const MeshRenderer& renderer);

std::vector<DrawnMesh> DrawnMeshes(const World& world);
std::vector<DrawnLine> DrawnLines(const World& world);

}  // namespace engine::render
