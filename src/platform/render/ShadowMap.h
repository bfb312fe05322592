#pragma once
// The sun's depth picture of the world around the camera's focus, for shadows.
#include <glm/glm.hpp>

namespace engine::render {

class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Create(int size);
    // Aims the sun's view at a square of `radius` metres around focus; snapped to whole
    // texels so shadows do not crawl as the camera moves.
    void Aim(glm::vec3 focus, glm::vec3 sunDirection, float radius);
    void BeginPass() const;
    void EndPass() const;
    void Bind(int unit) const;

    const glm::mat4& lightViewProj() const { return lightViewProj_; }
    float texel() const { return 1.0f / static_cast<float>(size_); }
    int size() const { return size_; }

  private:
    unsigned framebuffer_ = 0, depth_ = 0;
    int size_ = 0;
    glm::mat4 lightViewProj_{1.0f};
};

}  // namespace engine::render
