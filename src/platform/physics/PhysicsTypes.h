#pragma once
// Small value types shared by colliders, rigid bodies and physics queries.
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

// Bit i selects GameObject::layer i.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : LayerMask{0};
}

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Whether a query sees trigger volumes. Rays and overlaps leave them out unless asked.
enum class QueryTriggers { Ignore, Include };

// What a ray or sweep hit. The pointers are valid for the rest of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Optional narrowing of a query beyond the layer mask.
struct QueryFilter {
    QueryTriggers triggers = QueryTriggers::Ignore;
    // Colliders on this object or its descendants are skipped (a camera's own target).
    const GameObject* ignore = nullptr;
};

enum class ForceMode {
    Force,           // newtons, applied over the next step
    Acceleration,    // like Force, ignoring mass
    Impulse,         // newton-seconds, applied at once
    VelocityChange,  // like Impulse, ignoring mass
};

// Axes a dynamic body may not move or turn along (bit flags).
enum RigidbodyConstraints : std::uint32_t {
    kConstraintNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

}  // namespace engine
