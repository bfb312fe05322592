/*
 * Keeps the set of trigger volumes an object is inside, so that a tag can be tested at any time.
 * Enter and Exit maintain the list and drop dead references as they go.
 */
#include "career/VolumeContacts.h"

#include <algorithm>

#include "platform/object/GameObject.h"

void VolumeContacts::Enter(engine::GameObject& volume) {
    std::erase_if(volumes_, [](const auto& ref) { return !ref; });
    for (const auto& ref : volumes_)
        if (ref.Get() == &volume) return;
    volumes_.emplace_back(&volume);
}

void VolumeContacts::Exit(engine::GameObject& volume) {
    std::erase_if(volumes_, [&](const auto& ref) { return !ref || ref.Get() == &volume; });
}

void VolumeContacts::Prune() {
    std::erase_if(volumes_, [](const auto& ref) {
        const engine::GameObject* volume = ref.Get();
        return !volume || !volume->activeInHierarchy();
    });
}

bool VolumeContacts::Touching(std::string_view tag) const {
    return std::any_of(volumes_.begin(), volumes_.end(), [tag](const auto& ref) {
        const engine::GameObject* volume = ref.Get();
        // Inactive volumes are only passed over here; unless Prune has removed them, they count
        // again once active.
        return volume && volume->activeInHierarchy() && volume->CompareTag(tag);
    });
}
