/*
 * Turns a vertex and a fragment source into a linked GL program and feeds its uniforms by name.
 * Build compiles both stages, links them and leaves program_ at 0 on any failure, with the stage
 * and the driver's log in the error text. The setters go through a name-to-location cache that is
 * valid for one program only, so Build empties it. They write to whichever program is current, so
 * Use has to come before Set.
 */
#include "platform/render/Shader.h"

#include <GL/glew.h>

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace engine::render {
namespace {

// Shaders and programs have separate query calls for the same kind of log, hence the flag. The
// length is 0 when there is no log, and the string still gets one character.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

// Returns 0 on failure with the log in error; on success error is left untouched and the caller
// owns the shader.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

bool Shader::Build(const std::string& name, const std::string& vertex, const std::string& fragment,
                   std::string& error) {
    // The old program goes first, so a failed rebuild leaves no program rather than the previous
    // one.
    if (program_) glDeleteProgram(program_);
    program_ = 0;
    locations_.clear();
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) {
        // Compile has put the bare log in error; the name and stage are put in front of it here.
        error = name + " vertex shader: " + error;
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        // The vertex shader already compiled and nothing else holds it, so it must be freed on
        // this path.
        glDeleteShader(vs);
        error = name + " fragment shader: " + error;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion; GL frees it together with the program, so
    // this holds on both the success and the failure path.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = name + " link: " + InfoLog(program_, true);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

void Shader::Use() const {
    glUseProgram(program_);
}

// A name the program does not use gives -1, which is cached like any other result. GL silently
// ignores uniform writes to location -1, so setting a uniform that a variant lacks does nothing.
int Shader::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

void Shader::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void Shader::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void Shader::Set(const char* name, const glm::vec2& v) {
    glUniform2fv(Location(name), 1, glm::value_ptr(v));
}
void Shader::Set(const char* name, const glm::vec3& v) {
    glUniform3fv(Location(name), 1, glm::value_ptr(v));
}
void Shader::Set(const char* name, const glm::vec4& v) {
    glUniform4fv(Location(name), 1, glm::value_ptr(v));
}
void Shader::Set(const char* name, const glm::mat3& m) {
    // GL_FALSE means no transpose: glm stores matrices by column, as GLSL expects.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void Shader::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::render
