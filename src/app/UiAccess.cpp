#include "app/UiAccess.h"

#include "platform/scene/World.h"

namespace app {

std::string LabelText(engine::GameObject&) {
    return {};
}

bool PressPath(engine::World& world, const std::string& path, std::string& why) {
    if (!world.FindByPath(path)) {
        why = "no object at that path";
        return false;
    }
    why = "no UI yet";
    return false;
}

}  // namespace app
