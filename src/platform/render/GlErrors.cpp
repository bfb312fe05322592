#include "platform/render/GlErrors.h"

#include <GL/glew.h>

#include "platform/log/Log.h"

namespace engine::render {

int DrainGlErrors(const std::string& where) {
    int count = 0;
    // A lost context keeps returning errors; stop after a handful.
    for (GLenum error = glGetError(); error != GL_NO_ERROR && count < 16; error = glGetError()) {
        LogError("GL error 0x{:04x} in {}", error, where);
        ++count;
    }
    return count;
}

}  // namespace engine::render
