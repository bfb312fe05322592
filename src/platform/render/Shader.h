#pragma once
// A compiled and linked GLSL program with uniform setters by name.
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine::render {

class Shader {
  public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // False with the compiler's message in error.
    bool Build(const std::string& name, const std::string& vertex, const std::string& fragment,
               std::string& error);
    void Use() const;

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const glm::vec2& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);

  private:
    int Location(const char* name);
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine::render
