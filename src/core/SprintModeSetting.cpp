/*
 * Copies the saved sprint mode into the LionController every frame.
 */
#include "core/SprintModeSetting.h"

#include "core/AccessibilityPrefs.h"
#include "platform/animal/LionController.h"
#include "platform/object/GameObject.h"

void SprintModeSetting::Update() {
    // Looked up again each frame until found, so a controller added later is still picked up.
    if (!steering_) steering_ = gameObject().GetComponent<engine::LionController>();
    if (engine::LionController* steering = steering_.Get())
        steering->toggleSprint = accessibility::SprintMode() == accessibility::kToggleSprint;
}
