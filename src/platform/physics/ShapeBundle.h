#pragma once
// A built Bullet shape with whatever it points into (a triangle mesh's arrays).
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/MeshCollider.h"

namespace engine {

struct ShapeBundle {
    // Declared so that the shape goes first, then the arrays it reads, then the data.
    std::shared_ptr<const TriangleMesh> meshData;
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    std::unique_ptr<btCollisionShape> shape;

    explicit operator bool() const { return shape != nullptr; }
};

}  // namespace engine
