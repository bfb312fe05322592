#pragma once
// An off-screen colour and depth buffer for drawing the world below the window's resolution;
// it is then stretched onto the window, under the full-resolution UI.
#include <glm/glm.hpp>

namespace engine::render {

class SceneTarget {
  public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the target at size, (re)making it when the size changed. False when the driver
    // cannot make it; the caller then draws straight into the window.
    bool Bind(glm::ivec2 size);
    // Stretches what was drawn over the window's viewport and binds the window again.
    void BlitToWindow(glm::ivec2 windowSize) const;

  private:
    void Release();
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
    bool broken_ = false;
};

}  // namespace engine::render
