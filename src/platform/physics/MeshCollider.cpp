/*
 * Checks mesh data as it comes in and builds Bullet triangle shapes from what was accepted.
 * SetMesh keeps either a whole valid mesh or none, so BuildShape can hand the arrays to Bullet
 * without checking them again. A mesh is never edited once stored, only replaced.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ShapeBundle.h"

namespace engine {
namespace {

std::string MeshProblem(const TriangleMesh& mesh) {
    if (mesh.indices.empty()) return "no triangle";
    if (mesh.indices.size() % 3 != 0)
        return fmt::format("{} indices is not a whole number of triangles", mesh.indices.size());
    // Bullet looks vertices up without a bounds check. With 4 vertices, 3 is the highest index let
    // through.
    for (std::uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size())
            return fmt::format("index {} is past the {} vertices", index, mesh.vertices.size());
    for (const glm::vec3& v : mesh.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "a vertex is not a finite number";
    return {};
}

}  // namespace

glm::vec4 MeshCollider::ShapeParams() const {
    return {static_cast<float>(version_), 0, 0, 0};
}

bool MeshCollider::SetMesh(TriangleMesh mesh, std::string* error) {
    // Raised before the check, so that a refused mesh also counts as a change and the shape of the
    // previous mesh does not linger.
    ++version_;
    const std::string problem = MeshProblem(mesh);
    if (!problem.empty()) {
        LogError("MeshCollider on '{}': mesh refused ({}); the collider stays empty", name(),
                 problem);
        if (error) *error = problem;
        mesh_.reset();
        return false;
    }
    // Bundles built earlier share ownership of the old mesh, so replacing it here does not pull
    // the arrays from under their shapes.
    mesh_ = std::make_shared<const TriangleMesh>(std::move(mesh));
    return true;
}

ShapeBundle MeshCollider::BuildShape(const glm::vec3& scale) const {
    ShapeBundle bundle;
    if (!mesh_) return bundle;
    bundle.meshData = mesh_;
    const TriangleMesh& m = *mesh_;
    // Bullet reads the arrays in place; meshData keeps them alive as long as the shape.
    btIndexedMesh part;
    // 36 indices make 12 triangles, each a stride of 12 bytes.
    part.m_numTriangles = static_cast<int>(m.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(m.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m.vertices.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    bundle.meshArrays = std::make_unique<btTriangleIndexVertexArray>();
    bundle.meshArrays->addIndexedMesh(part, PHY_INTEGER);
    // The constructor builds its tree from the triangles straight away, so the arrays must be
    // filled in by now.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(bundle.meshArrays.get(), true);
    // Scaling sits on the shape; the shared vertices stay in local space.
    shape->setLocalScaling(ToBt(scale));
    bundle.shape = std::move(shape);
    return bundle;
}

}  // namespace engine
