#pragma once
// Values two objects share without knowing each other: the auto-attack's marker writes the
// command and the target, the lion's double reads them. Hand both sides the same pointer.
#include "platform/object/Ref.h"

namespace engine {

class GameObject;

// Commands an AI animal understands.
namespace AnimalCommand {
inline constexpr int None = 0;
inline constexpr int AttackTarget = 1;  // chase the target and strike it
}  // namespace AnimalCommand

struct SharedInt {
    int value = 0;
};

struct SharedTarget {
    Ref<GameObject> value;
};

}  // namespace engine
