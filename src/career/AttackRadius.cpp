/*
 * Gathers the "Enemy" objects around its own position and picks the nearest, all within one
 * FindEnemies call. The list collidedObjects is only working space: it is filled, searched and
 * emptied before the call returns.
 */
#include "career/AttackRadius.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/registry/Registry.h"

namespace {

constexpr float kProbeRadius = 3.0f;
constexpr float kFarthestChoice = 5.0f;

}  // namespace

void AttackRadius::FindEnemies() {
    const glm::vec3 probe = transform().position();
    for (engine::Collider* collider :
         engine::physics().OverlapSphereColliders(probe, kProbeRadius, engine::kAllLayers))
        if (collider->gameObject().CompareTag("Enemy"))
            collidedObjects.emplace_back(&collider->gameObject());
    if (collidedObjects.size() > 1) {
        // Distance runs to the enemy's position, not to the collider the probe touched: a large
        // animal can be found within 3 units yet stand 5.5 away, and is then never chosen.
        float best = kFarthestChoice;
        for (size_t i = 0; i < collidedObjects.size(); ++i) {
            engine::GameObject* enemy = collidedObjects[i].Get();
            if (!enemy) continue;
            const float d = glm::distance(enemy->transform().position(), probe);
            if (d < best) {
                best = d;
                currentEnemyIndex = static_cast<int>(i);
            }
        }
    }
    collidedObjects.clear();
}

SAVANNA_REGISTER(AttackRadius) {
    r.SAVANNA_OP(FindEnemies);
}
