/*
 * Pulls the window's back buffer into memory through OpenGL and hands the rows to stb_image_write
 * as a three-channel PNG. It needs the GL context current on the calling thread, and it leaves
 * framebuffer 0 bound for reading.
 */
#include "platform/render/Screenshot.h"

#include <GL/glew.h>
#include <stb_image_write.h>

#include <cstdint>
#include <system_error>
#include <vector>

namespace engine::render {

bool WriteBackBufferPng(const std::filesystem::path& file, glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = "the window has no size";
        return false;
    }
    // Widened before multiplying, so a large window cannot overflow int.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The default alignment of 4 pads rows: at width 5, 15 bytes would become 16 and overrun the
    // tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        error = "reading the picture back from OpenGL failed";
        return false;
    }
    if (file.has_parent_path()) {
        std::error_code ignored;
        // A failure here is not reported by itself; the write below then fails and names the file.
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    // OpenGL's rows run bottom-up.
    stbi_flip_vertically_on_write(1);
    const int ok =
        stbi_write_png(file.string().c_str(), size.x, size.y, 3, pixels.data(), size.x * 3);
    // The flip flag is global to stb, so it is put back for other writers.
    stbi_flip_vertically_on_write(0);
    if (!ok) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine::render
