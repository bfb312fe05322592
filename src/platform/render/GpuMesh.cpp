/*
 * Owns a vertex array and the buffers behind it, and draws them as indexed triangles. Upload makes
 * the GL objects on its first call and refills them on later ones; SetInstances adds a buffer of
 * per-instance data and needs Upload to have run. The vertex array remembers the attribute layout
 * and index buffer, so the draw methods bind nothing else. Calls that reach GL need its context
 * current.
 */
#include "platform/render/GpuMesh.h"

#include <GL/glew.h>

#include <cstddef>

namespace engine::render {

GpuMesh::~GpuMesh() {
    // A zero name means the object was never made, so a mesh that was never uploaded makes no GL
    // calls here.
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const Mesh& mesh) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // This binding is stored in the bound vertex array, so it must come after glBindVertexArray;
    // otherwise the draws would have no index buffer of their own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, slot)));
    // Unbound so that an index buffer bound later by other code does not replace this mesh's.
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(mesh.indices.size());
}

void GpuMesh::SetInstances(const std::vector<glm::vec4>& instances) {
    // Instances given before the first Upload are dropped, not kept for later.
    if (!vao_) return;
    glBindVertexArray(vao_);
    if (!instanceBuffer_) {
        glGenBuffers(1, &instanceBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glEnableVertexAttribArray(4);
        // The pointer call records whichever buffer is bound now, so it follows the bind above.
        // Later refills keep the same buffer name and need no new setup.
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
        // Advances attribute 4 once per instance instead of once per vertex, so a whole copy of
        // the mesh shares one vec4.
        glVertexAttribDivisor(4, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the whole set; an empty vector leaves a count of 0, and DrawInstanced then draws
    // nothing.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(glm::vec4)),
                 instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
    instanceCount_ = static_cast<int>(instances.size());
}

void GpuMesh::Draw() const {
    if (!indexCount_) return;
    // The vertex array stays bound after the draw, so code that binds an index buffer next must
    // bind its own array first.
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::DrawInstanced() const {
    if (!indexCount_ || !instanceCount_) return;
    glBindVertexArray(vao_);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instanceCount_);
}

}  // namespace engine::render
