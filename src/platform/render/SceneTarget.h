#pragma once
// An off-screen colour and depth buffer the world is drawn into, at or below the window's
// resolution (the window itself has no depth buffer); it is then stretched onto the window,
// under the full-resolution UI.
#include <glm/glm.hpp>

#include "platform/render/Shader.h"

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
    void StretchToWindow(glm::ivec2 windowSize);

    // How the picture is sampled when stretched: whole multiples of the target's size (half
    // resolution doubled) repeat each pixel, which keeps edges sharp and costs a software
    // rasterizer half as much as blending four; other ratios are filtered.
    static bool StretchesByWholeSteps(glm::ivec2 targetSize, glm::ivec2 windowSize);

  private:
    void Release();
    bool BuildStretch();
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0, emptyVao_ = 0;
    glm::ivec2 size_{0};
    Shader stretch_;
    int stretchState_ = 0;  // 0 not built yet, 1 built, -1 failed (then glBlitFramebuffer)
    int filter_ = 0;
    bool broken_ = false;
};

}  // namespace engine::render
