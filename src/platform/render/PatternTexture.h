#pragma once
// A small RGB picture read texel by texel in a shader (nearest, no mipmaps).
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

class PatternTexture {
  public:
    PatternTexture() = default;
    ~PatternTexture();
    PatternTexture(const PatternTexture&) = delete;
    PatternTexture& operator=(const PatternTexture&) = delete;

    // Rows from the bottom, each `width` texels; colours in 0..1.
    void Upload(const std::vector<glm::vec3>& texels, int width, int height);
    void Bind(int unit) const;

  private:
    unsigned texture_ = 0;
};

}  // namespace engine::render
