#pragma once
// Camera-facing quads for particles and ribbons for line renderers, drawn blended in one call.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameScene.h"

namespace engine::render {

class SpriteBatch {
  public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void Clear() { vertices_.clear(); }
    void AddSprite(const Sprite& sprite, glm::vec3 cameraRight, glm::vec3 cameraUp);
    void AddLine(const LineDraw& line, glm::vec3 cameraPosition);
    void Draw();
    bool empty() const { return vertices_.empty(); }

  private:
    struct SpriteVertex {
        glm::vec3 position;
        glm::vec4 color;
        glm::vec2 corner;  // -1..1 across a particle; far below for solid ribbons
    };
    void Quad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
              const SpriteVertex& d);

    std::vector<SpriteVertex> vertices_;
    unsigned vao_ = 0, buffer_ = 0;
};

}  // namespace engine::render
