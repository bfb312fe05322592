#pragma once
// Reading the game's JSON data files with errors that name the file and the field:
//   "data/career/level-5.json: tasks[0].required: expected an integer, got \"three\"".
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Documents nested deeper than this are refused before they are parsed.
inline constexpr int kMaxJsonDepth = 64;
// Error messages quote at most this much of a value.
inline constexpr std::size_t kMaxQuotedChars = 80;
// Every position and size of a data file lies within this many metres of the origin.
inline constexpr double kMaxCoordinate = 100000.0;

// Parses a whole file (a regular file of at most 16 MB); throws DataError naming the file when
// it is missing, too large, too deeply nested or not valid JSON.
nlohmann::json LoadJsonFile(const std::filesystem::path& file);
// The same checks for a text already read; name is what the errors call it.
nlohmann::json ParseJsonText(const std::string& text, const std::string& name);
// A value's text cut to kMaxQuotedChars for an error message.
std::string QuotedValue(const std::string& text);

// A view on one JSON object of a file. Required fields throw DataError when missing or of
// the wrong type; fields with a default take it when missing (but still throw when present
// with the wrong type, so a typo in a value is never silently ignored).
class DataFields {
  public:
    DataFields(const nlohmann::json& object, std::string file, std::string path = "");

    int Int(const std::string& key) const;
    int Int(const std::string& key, int defaultValue) const;
    // With the field's allowed range: a value outside [min, max] is a load error.
    int Int(const std::string& key, int defaultValue, int min, int max) const;
    float Float(const std::string& key) const;
    float Float(const std::string& key, float defaultValue) const;
    float Float(const std::string& key, float defaultValue, float min, float max) const;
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
    // A key not in the list is a load error: a misspelt field must never be ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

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
