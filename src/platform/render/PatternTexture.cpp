/*
 * Turns float colours into an 8-bit RGB texture and binds it for a shader; Upload can be called
 * again, as it reuses the texture name.
 */
#include "platform/render/PatternTexture.h"

#include <GL/glew.h>

#include <cstdint>

namespace engine::render {

PatternTexture::~PatternTexture() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void PatternTexture::Upload(const std::vector<glm::vec3>& texels, int width, int height) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(texels.size() * 3);
    // Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    for (const glm::vec3& c : texels)
        for (int k = 0; k < 3; ++k)
            bytes.push_back(
                static_cast<std::uint8_t>(glm::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f));
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are tightly packed at three bytes a texel, so the default alignment of 4 would skew
    // widths such as 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 bytes.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void PatternTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine::render
