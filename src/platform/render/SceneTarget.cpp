/*
 * Manages an off-screen framebuffer and the draw that stretches it onto the window. Bind makes the
 * buffers on first use and again when the size changes; the world is then drawn, and
 * StretchToWindow copies the colour across and leaves the window bound. Both have a fallback: a
 * failed framebuffer makes Bind return false from then on, and a failed shader turns the stretch
 * into a blit. All of it, the destructor included, needs the GL context current.
 */
#include "platform/render/SceneTarget.h"

#include <GL/glew.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/render/ShaderSources.h"

namespace engine::render {

SceneTarget::~SceneTarget() {
    Release();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Zeroing the names allows repeated calls, and the zero size makes the next Bind build anew. The
// vertex array does not depend on the size and is kept.
void SceneTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
    filter_ = 0;
}

bool SceneTarget::Bind(glm::ivec2 size) {
    // A failure is remembered, so the driver is not asked again, nor the warning repeated, each
    // frame.
    if (broken_ || size.x <= 0 || size.y <= 0) return false;
    if (size != size_) {
        Release();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps; with this single level the texture would
        // be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Keeps linear filtering at the border from blending in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        filter_ = GL_LINEAR;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        glBindTexture(GL_TEXTURE_2D, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogWarn(
                "render: no off-screen target; drawing the world straight into the window, "
                "at full resolution and without a depth buffer");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            broken_ = true;
            return false;
        }
        // Recorded only once the framebuffer is complete. Bind does not set the viewport; that is
        // up to the caller.
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

// 960x540 into 1920x1080 is 2 by 2 and passes; 1440x810 leaves a remainder, and 640x540 gives 3 by
// 2, so both fail. The zero checks come first because they guard the remainders.
bool SceneTarget::StretchesByWholeSteps(glm::ivec2 targetSize, glm::ivec2 windowSize) {
    return targetSize.x > 0 && targetSize.y > 0 && windowSize.x % targetSize.x == 0 &&
           windowSize.y % targetSize.y == 0 &&
           windowSize.x / targetSize.x == windowSize.y / targetSize.y;
}

bool SceneTarget::BuildStretch() {
    // Tried once, on the first stretch; either result is kept.
    if (stretchState_ == 0) {
        std::string error;
        stretchState_ =
            stretch_.Build("stretch", shaders::kStretchVertex, shaders::kStretchFragment, error)
                ? 1
                : -1;
        if (stretchState_ < 0) LogWarn("render: {}; stretching the world by a blit", error);
        // A core profile refuses to draw without a bound vertex array, even one with no
        // attributes.
        if (stretchState_ > 0) glGenVertexArrays(1, &emptyVao_);
    }
    return stretchState_ > 0;
}

// A textured rectangle rather than glBlitFramebuffer: Mesa's blit goes through a generic
// path that costs a software rasterizer about twice as much as this one draw.
void SceneTarget::StretchToWindow(glm::ivec2 windowSize) {
    if (!BuildStretch()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    // These would hide, mix or drop the rectangle. They stay off afterwards, so later drawing must
    // enable what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    const int filter = StretchesByWholeSteps(size_, windowSize) ? GL_NEAREST : GL_LINEAR;
    // The filter is stored with the texture, so it is set only when the ratio calls for the other
    // one.
    if (filter != filter_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        filter_ = filter;
    }
    stretch_.Use();
    stretch_.Set("uPicture", 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine::render
