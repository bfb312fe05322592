/*
 * Puts a prey's body in a lion's jaws and lays it down at a checkpoint. Pick switches off what
 * moves the body itself and stores the carrier and the destination, LateUpdate then places the
 * body relative to the lion, and DropAt finds the bodies meant for one checkpoint and ends the
 * ride. The carried flag decides whether LateUpdate moves the body at all, so Drop clears it
 * first.
 */
#include "career/CarriedPrey.h"

#include "career/EnemyDetails.h"
#include "platform/animal/AnimalAI.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace {
constexpr float kJawsAhead = 1.4f;  // metres in front of the lion's origin
constexpr float kJawsHeight = 0.5f;
constexpr float kCrosswise = 90.0f;  // the body hangs across the lion's mouth
}  // namespace

void CarriedPrey::Pick(engine::GameObject& body, engine::GameObject& lion,
                       engine::GameObject& destination) {
    // Steering left on would compete with LateUpdate for the body's position.
    if (auto* agent = body.GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
    if (auto* ai = body.GetComponent<engine::AnimalAI>()) ai->SetEnabled(false);
    for (auto* collider : body.GetComponents<engine::Collider>()) collider->SetEnabled(false);
    // A body picked up again reuses its component, so it has one carrier and one destination.
    CarriedPrey* carry = body.GetComponent<CarriedPrey>();
    if (!carry) carry = body.AddComponent<CarriedPrey>();
    carry->carrier = &lion;
    carry->destination = &destination;
    carry->carried = true;
}

void CarriedPrey::DropAt(engine::GameObject& lion, engine::GameObject& checkpoint) {
    // Both references must match: a body bound for another checkpoint stays in the jaws.
    for (CarriedPrey* carry : engine::world().FindObjectsOfType<CarriedPrey>())
        if (carry->carried && carry->carrier.Get() == &lion &&
            carry->destination.Get() == &checkpoint)
            carry->Drop();
}

bool CarriedPrey::IsCarried(const engine::GameObject& body) {
    const CarriedPrey* carry = body.GetComponent<CarriedPrey>();
    return carry && carry->carried;
}

void CarriedPrey::LateUpdate() {
    if (!carried) return;
    engine::GameObject* lion = carrier.Get();
    if (!lion) {
        carried = false;  // nobody holds it any more: it lies where it is
        return;
    }
    const engine::Transform& jaws = lion->transform();
    // With the lion at the origin and forward (0, 0, 1), the body sits at (0, 0.5, 1.4).
    transform().SetPosition(jaws.position() + jaws.forward() * kJawsAhead +
                            glm::vec3(0.0f, kJawsHeight, 0.0f));
    transform().SetEulerAngles(jaws.eulerAngles() + glm::vec3(0.0f, kCrosswise, 0.0f));
}

void CarriedPrey::Drop() {
    carried = false;
    // If the destination is gone, the body stays where LateUpdate last put it.
    if (engine::GameObject* place = destination.Get()) {
        glm::vec3 at = place->transform().position();
        transform().SetPosition(at);
    }
    if (auto* record = gameObject().GetComponent<EnemyDetails>()) record->RemoveBodyLater();
}
