/*
 * Keeps a depth-only framebuffer, the texture behind it and the matrix that maps the world into
 * it. Create must succeed first, because Aim divides by the size it stores. For each picture the
 * order is Aim, BeginPass, drawing the casters with lightViewProj(), EndPass, then Bind before the
 * lit pass samples the result.
 */
#include "platform/render/ShadowMap.h"

#include <GL/glew.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

ShadowMap::~ShadowMap() {
    if (depth_) glDeleteTextures(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

// Can be called again to change the size: the old objects are freed and zeroed first. It returns
// false when the driver rejects the framebuffer, and the objects then stay owned until the next
// Create or the destructor.
bool ShadowMap::Create(int size) {
    if (depth_) glDeleteTextures(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    depth_ = framebuffer_ = 0;
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of comparing depths instead of the depth itself, as the lit
    // shader's sampler2DShadow requires. With linear filtering, neighbouring results are typically
    // blended into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; otherwise the
    // framebuffer could count as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void ShadowMap::Aim(glm::vec3 focus, glm::vec3 sunDirection, float radius) {
    // With the sun nearly overhead, the usual up vector would be almost parallel to the view and
    // lookAt would degenerate.
    const glm::vec3 up = std::fabs(sunDirection.y) > 0.95f ? glm::vec3(0.0f, 0.0f, 1.0f)
                                                           : glm::vec3(0.0f, 1.0f, 0.0f);
    // The eye stands half this depth towards the sun: radius 40 gives a depth of 120 and an eye 60
    // away, leaving about 60 on either side of the focus for casters and receivers.
    const float depth = radius * 3.0f;
    glm::mat4 view = glm::lookAtLH(focus + sunDirection * depth * 0.5f, focus, up);
    // Snap the focus to whole texels in the sun's view.
    const float texelWorld = 2.0f * radius / static_cast<float>(size_);
    glm::vec4 origin = view * glm::vec4(focus, 1.0f);
    const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texelWorld) * texelWorld;
    view = glm::translate(glm::mat4(1.0f),
                          glm::vec3(snapped.x - origin.x, snapped.y - origin.y, 0.0f)) *
           view;
    // The NO projection gives depth from -1 to 1, which the lit shader rescales with * 0.5 + 0.5.
    const glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, depth);
    lightViewProj_ = projection * view;
}

void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // EndPass does not restore the viewport, so the caller must set its own afterwards.
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the sun, so surfaces do not shadow themselves; this
    // adds to the bias in the lit shader.
    glPolygonOffset(1.5f, 3.0f);
}

void ShadowMap::EndPass() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Returns to the window's framebuffer, not to whichever one was bound before BeginPass.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

}  // namespace engine::render
