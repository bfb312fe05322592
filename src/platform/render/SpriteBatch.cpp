/*
 * Collects sprites and lines as plain triangles on the CPU and sends them to the GPU in a single
 * draw. AddSprite and AddLine both end in Quad, which appends to vertices_; Draw uploads that list
 * but does not empty it, so Clear starts the next batch. Triangles are blended in the order they
 * were added, so any sorting has to happen before adding. The shader, its uniforms and the blend
 * state are the caller's to set before Draw.
 */
#include "platform/render/SpriteBatch.h"

#include <GL/glew.h>

#include <cstddef>

namespace engine::render {
namespace {

// Below the -5 threshold in kSpriteFragment, which therefore skips the round falloff for ribbons.
constexpr glm::vec2 kSolid{-10.0f, -10.0f};

}  // namespace

SpriteBatch::~SpriteBatch() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void SpriteBatch::Quad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
                       const SpriteVertex& d) {
    // Two triangles sharing the diagonal from a to c, so the corners must be passed in order
    // around the quad.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

// right and up are expected to be unit vectors; each is scaled by half the size, so the quad is
// size wide and centred on the position.
void SpriteBatch::AddSprite(const Sprite& s, glm::vec3 right, glm::vec3 up) {
    const glm::vec3 r = right * s.size * 0.5f, u = up * s.size * 0.5f;
    Quad({s.position - r - u, s.color, {-1, -1}}, {s.position + r - u, s.color, {1, -1}},
         {s.position + r + u, s.color, {1, 1}}, {s.position - r + u, s.color, {-1, 1}});
}

void SpriteBatch::AddLine(const LineDraw& line, glm::vec3 cameraPosition) {
    const size_t n = line.points.size();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap for an empty line. Lines of
    // fewer than two points add nothing.
    for (size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3 a = line.points[i], b = line.points[i + 1];
        const glm::vec3 along = b - a;
        // Turned to face the camera, so a ribbon never shows its thin edge.
        glm::vec3 side = glm::cross(along, cameraPosition - (a + b) * 0.5f);
        // Repeated points, or a segment aimed straight at the camera, give no usable side
        // direction, and normalizing would divide by almost zero.
        if (glm::length(side) < 1e-6f) continue;
        side = glm::normalize(side) * line.width * 0.5f;
        // The colour runs by point index, not by distance: with three points the stops are 0, 0.5
        // and 1, however long the segments are.
        const float ta = static_cast<float>(i) / static_cast<float>(n - 1);
        const float tb = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const glm::vec4 ca = glm::mix(line.startColor, line.endColor, ta);
        const glm::vec4 cb = glm::mix(line.startColor, line.endColor, tb);
        Quad({a - side, ca, kSolid}, {a + side, ca, kSolid}, {b + side, cb, kSolid},
             {b - side, cb, kSolid});
    }
}

void SpriteBatch::Draw() {
    if (vertices_.empty()) return;
    // GL objects are made on the first draw that has something to show, so a batch can be
    // constructed before a context exists. The attribute pointers stay recorded in the vertex
    // array; locations 0, 1 and 2 match kSpriteVertex.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &buffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(SpriteVertex, corner)));
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Reallocates the buffer at each draw, so the driver need not wait for a previous draw still
    // reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(SpriteVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
}

}  // namespace engine::render
