#pragma once
// The light and air a scene asks for (a dawn, a noon, a lit night). The last one switched on
// wins; a scene without one is drawn in the renderer's own afternoon light.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Environment.h"

namespace engine::render {

class SceneLight : public Component {
  public:
    static inline Ref<SceneLight> current;

    Environment environment;

    void OnEnable() override { current = this; }
    void OnDisable() override {
        if (current.Get() == this) current.Reset();
    }
};

}  // namespace engine::render
