// Rays, sweeps and overlaps of PhysicsWorld.
#include <algorithm>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactCollector.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

// "Unlimited" rays stop here, well inside what single precision handles.
constexpr float kLongestRay = 1e5f;
// Up to this length a ray (the follow camera's, every frame) tests the leaves of Bullet's
// broadphase trees whose boxes meet the ray's own box; longer ones walk the trees along the ray.
constexpr float kShortRay = 16.0f;

// Shared by the rays, sweeps and overlaps below, so that they agree on triggers, layers and the
// ignored object.
bool Accepts(const BulletBody& body, LayerMask mask, const QueryFilter& filter) {
    if (body.mode == BodyMode::Trigger && filter.triggers == QueryTriggers::Ignore) return false;
    const GameObject& object = body.collider.gameObject();
    if ((LayerBit(object.layer) & mask) == 0) return false;
    // Climbs from the object through its parents, so ignoring an object also ignores everything
    // beneath it. Without an ignored object the loop does not run.
    for (const GameObject* o = &object; filter.ignore && o; o = o->parent())
        if (o == filter.ignore) return false;
    return true;
}

bool AcceptsProxy(const btBroadphaseProxy* proxy, LayerMask mask, const QueryFilter& filter) {
    const BulletBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return body && Accepts(*body, mask, filter);
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, LayerMask m, const QueryFilter& f)
        : ClosestRayResultCallback(from, to), mask(m), filter(f) {}
    // Replaces Bullet's own group and mask test, so the layer mask and the filter alone decide
    // here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return AcceptsProxy(proxy, mask, filter);
    }
    LayerMask mask;
    // Held by reference: the callback must not outlive the query call that made it.
    const QueryFilter& filter;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, LayerMask m, const QueryFilter& f)
        : ClosestConvexResultCallback(from, to), mask(m), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return AcceptsProxy(proxy, mask, filter);
    }
    LayerMask mask;
    const QueryFilter& filter;
};

// A unit direction and a finite length, or false for a ray that goes nowhere.
bool RayExtent(const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& length) {
    const float norm = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away too, since any comparison with NaN
    // is false. The lower bound also keeps the division below away from zero.
    if (!(norm > 1e-8f) || !(maxDistance > 0.0f)) return false;
    unit = direction / norm;
    // An infinite maxDistance becomes 100000 here, which keeps the ray's end point finite.
    length = std::min(maxDistance, kLongestRay);
    return true;
}

// The broadphase leaves whose boxes meet a box, in the order Bullet's own ray walk meets them.
struct LeafList : btDbvt::ICollide {
    explicit LeafList(std::vector<btCollisionObject*>& objects) : out(objects) {}
    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        // Only collects; the shapes are tested once the tree walk is over.
        out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    std::vector<btCollisionObject*>& out;
};

// What btCollisionWorld::rayTest does for each leaf its walk reaches, for the leaves whose boxes
// meet the ray's box: the same hits, the nearest kept, fewer nodes looked at for a short ray.
void ShortRayTest(BulletState& bullet, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback) {
    // The list and the node stack are shared by all short rays on this world, so two of them must
    // not run at once. Clearing drops the last ray's leaves but keeps the storage.
    std::vector<btCollisionObject*>& leaves = bullet.rayLeaves;
    leaves.clear();
    LeafList list(leaves);
    btVector3 low = from;
    btVector3 high = from;
    // Works per component, so a ray may point any way: from (0,5,0) to (0,-3,2) gives low (0,-3,0)
    // and high (0,5,2).
    low.setMin(to);
    high.setMax(to);
    const btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    // The broadphase splits its objects over two trees, one for those moved lately and one for
    // those at rest, so both have to be searched.
    for (const btDbvt& set : bullet.broadphase.m_sets)
        set.collideTVNoStackAlloc(set.m_root, box, bullet.nodeStack, list);
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    for (btCollisionObject* object : leaves) {
        // The fraction starts at 1 and shrinks with each nearer hit. At 0 the ray hit something
        // right at its start, and nothing can be nearer.
        if (callback.m_closestHitFraction == btScalar(0)) return;
        if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
        // A slanted ray's box takes in much that the ray itself misses, so each leaf still gets
        // the exact test. The callback keeps the nearest hit, whatever order the leaves come in.
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), callback);
    }
}

void FillHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
             float distance, RaycastHit& hit) {
    // Not checked for null: an object can only be hit after AcceptsProxy has found a body behind
    // it.
    BulletBody* body = BodyOf(object);
    hit.collider = &body->collider;
    hit.gameObject = &body->collider.gameObject();
    hit.point = ToGlm(point);
    const glm::vec3 n = ToGlm(normal);
    // A zero normal is passed on as it is, because normalizing it would divide by zero.
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
    hit.distance = distance;
}

}  // namespace

// hit is written only when the result is true; on false it keeps what the caller had in it.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, RaycastHit& hit, const QueryFilter& filter) {
    glm::vec3 unit;
    float length = 0.0f;
    if (!RayExtent(direction, maxDistance, unit, length)) return false;
    // Comes after the argument check, so a ray that goes nowhere costs no sync, and before
    // anything reads the Bullet world.
    SyncIfStale();
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * length);
    RayCallback callback(from, to, mask, filter);
    // Both ways fill the same callback, so the code after this need not know which one ran. A
    // length of exactly 16 still counts as short.
    if (length <= kShortRay)
        ShortRayTest(*bullet_, from, to, callback);
    else
        bullet_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    // The fraction is a share of the clamped length, not of the direction as passed in: length 10
    // and fraction 0.25 give a distance of 2.5, even for a direction 4 units long.
    FillHit(callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
            callback.m_closestHitFraction * length, hit);
    return true;
}

bool PhysicsWorld::RaycastDown(const glm::vec3& origin, float maxDistance, LayerMask mask,
                               RaycastHit& hit, const QueryFilter& filter) {
    return Raycast(origin, {0.0f, -1.0f, 0.0f}, maxDistance, mask, hit, filter);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, LayerMask mask, RaycastHit& hit,
                              const QueryFilter& filter) {
    glm::vec3 unit;
    float length = 0.0f;
    // The negated test turns away a NaN radius as well as zero and negative ones.
    if (!RayExtent(direction, maxDistance, unit, length) || !(radius > 0.0f)) return false;
    SyncIfStale();
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    SweepCallback callback(from.getOrigin(), to.getOrigin(), mask, filter);
    bullet_->world.convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHit()) return false;
    // The distance is how far the sphere's centre travels, not how far away the hit point is: a
    // sphere of radius 0.5 cast down from 3 above flat ground reports about 2.5.
    FillHit(callback.m_hitCollisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
            callback.m_closestHitFraction * length, hit);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphereColliders(const glm::vec3& center, float radius,
                                                            LayerMask mask,
                                                            const QueryFilter& filter) {
    // Zero is allowed, unlike in SphereCast; a negative or NaN radius finds nothing.
    if (!(radius >= 0.0f)) return {};
    SyncIfStale();
    // A radius of zero becomes a tiny sphere, so the call works as a test of a single point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world. It and its shape live on the stack and are needed
    // only until contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    ContactCollector collector(probe,
                               [&](const BulletBody& body) { return Accepts(body, mask, filter); });
    bullet_->world.contactTest(&probe, collector);
    std::vector<Collider*> out;
    for (BulletBody* body : collector.found) out.push_back(&body->collider);
    // Bullet reports bodies in the order of its trees, which shifts as things move; sorting by
    // serial gives callers a repeatable order.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return out;
}

std::vector<GameObject*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                     LayerMask mask, const QueryFilter& filter) {
    std::vector<GameObject*> out;
    // An object with several colliders is listed once, at the place of its earliest registered
    // match: serials 2, 5 and 7 on objects A, B and A give A, B.
    for (Collider* c : OverlapSphereColliders(center, radius, mask, filter))
        if (std::find(out.begin(), out.end(), &c->gameObject()) == out.end())
            out.push_back(&c->gameObject());
    return out;
}

}  // namespace engine
