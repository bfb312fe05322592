#pragma once
// Reading the game's JSON data files with errors that name the file and the field:
//   "data/career/level-5.json: tasks[0].required: expected an integer, got \"three\"".
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses a whole file; throws DataError when it is missing or not valid JSON.
nlohmann::json LoadJsonFile(const std::filesystem::path& file);

// A view on one JSON object of a file. Required fields throw DataError when missing or of
// the wrong type; fields with a default take it when missing (but still throw when present
// with the wrong type, so a typo in a value is never silently ignored).
class DataFields {
  public:
    DataFields(const nlohmann::json& object, std::string file, std::string path = "");

    int Int(const std::string& key) const;
    int Int(const std::string& key, int defaultValue) const;
    float Float(const std::string& key) const;
    float Float(const std::string& key, float defaultValue) const;
    bool Bool(const std::string& key, bool defaultValue) const;
    std::string String(const std::string& key) const;
    std::string String(const std::string& key, const std::string& defaultValue) const;
    glm::vec3 Vec3(const std::string& key) const;
    glm::vec3 Vec3(const std::string& key, const glm::vec3& defaultValue) const;
    std::vector<std::string> Strings(const std::string& key) const;  // empty when missing
    std::vector<glm::vec3> Vec3s(const std::string& key) const;      // empty when missing
    std::vector<DataFields> Objects(const std::string& key) const;   // empty when missing
    std::optional<DataFields> Object(const std::string& key) const;
    bool Has(const std::string& key) const;

    // Throws DataError for this object's field with the problem given.
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    const std::string& file() const { return file_; }

  private:
    const nlohmann::json* Find(const std::string& key) const;
    std::string FieldPath(const std::string& key) const;
    glm::vec3 ToVec3(const nlohmann::json& value, const std::string& key) const;

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
