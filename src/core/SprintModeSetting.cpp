#include "core/SprintModeSetting.h"

#include "core/AccessibilityPrefs.h"
#include "platform/animal/LionController.h"
#include "platform/object/GameObject.h"

void SprintModeSetting::Update() {
    if (auto* steering = gameObject().GetComponent<engine::LionController>())
        steering->toggleSprint = accessibility::SprintMode() == accessibility::kToggleSprint;
}
