/*
 * Keeps the list of objects inside the volume from its enter and exit callbacks.
 */
#include "platform/animal/AttackVolume.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace engine {

std::vector<GameObject*> AttackVolume::Inside() const {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& ref : inside_)
        if (GameObject* object = ref.Get()) out.push_back(object);
    return out;
}

void AttackVolume::OnTriggerEnter(GameObject& other) {
    // A repeated enter adds no second entry.
    for (const Ref<GameObject>& ref : inside_)
        if (ref.Get() == &other) return;
    inside_.emplace_back(&other);
}

void AttackVolume::OnTriggerExit(GameObject& other) {
    // Each exit also clears out references that have become empty.
    std::erase_if(inside_, [&](const Ref<GameObject>& ref) { return !ref || ref.Get() == &other; });
}

}  // namespace engine
