/*
 * Turns JSON data files into typed values, and reports faults as a DataError naming the file and,
 * where known, the field. LoadJsonFile reads the text, ParseJsonText checks its nesting and parses
 * it, and a DataFields then wraps the result. The getters look a key up through Find and report
 * through Fail, which puts file and path in front of the problem. Views from Object and Objects
 * carry a longer path but refer into the same parsed document, which must outlive them.
 */
#include "platform/data/DataFile.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/data/FileRead.h"

namespace engine {
namespace {

// Invalid UTF-8 in the value is replaced while dumping; the library's default handler would throw
// its own exception in the middle of building an error message.
std::string Shown(const nlohmann::json& value) {
    return QuotedValue(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The deepest nesting of arrays and objects in a JSON text, counted without parsing it, so
// that a hostile file is refused before anything recurses into it.
bool NestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string are text and do not count: ["[["] has depth 1. A backslash
        // skips the character after it, so an escaped quote does not end the string.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// A float with no fraction counts as an integer, so 3.0 and 1e3 pass and 3.5 does not.
bool IsInt(const nlohmann::json& v) {
    if (v.is_number_integer()) return true;
    return v.is_number_float() && std::floor(v.get<double>()) == v.get<double>();
}

}  // namespace

// Counts bytes: a text of 80 comes back whole, one of 81 becomes its first 77 and three dots, 80
// again.
std::string QuotedValue(const std::string& text) {
    if (text.size() <= kMaxQuotedChars) return text;
    return text.substr(0, kMaxQuotedChars - 3) + "...";
}

nlohmann::json ParseJsonText(const std::string& text, const std::string& name) {
    if (NestsDeeperThan(text, kMaxJsonDepth))
        throw DataError(fmt::format("{}: nested deeper than {} levels", name, kMaxJsonDepth));
    // The last key read names the field when the library gives up (a number beyond a double
    // says which number, not where).
    std::string lastKey;
    // Runs during the parse, at nested keys too, so for {"a": 1, "b": 1e999} lastKey is "b" when
    // the library throws. Returning true keeps the value; false would drop it from the result.
    auto noteKeys = [&lastKey](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && parsed.is_string())
            lastKey = parsed.get<std::string>();
        return true;
    };
    try {
        return nlohmann::json::parse(text, noteKeys);
    } catch (const nlohmann::json::exception& e) {
        // Any fault of the library (a syntax error, a number beyond a double) is the file's.
        const std::string field = lastKey.empty() ? "" : QuotedValue(lastKey) + ": ";
        throw DataError(name + ": " + field + "not valid JSON (" + QuotedValue(e.what()) + ")");
    }
}

nlohmann::json LoadJsonFile(const std::filesystem::path& file) {
    std::string text, error;
    if (!ReadTextFile(file, kMaxJsonFileBytes, text, error)) throw DataError(error);
    return ParseJsonText(text, file.string());
}

// Keeps a reference to object, not a copy: the JSON must stay alive and in place as long as the
// view is used. The message reads the members because the parameters have been moved from by then.
DataFields::DataFields(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
    if (!object_.is_object())
        throw DataError(file_ + ": " + (path_.empty() ? "the file" : path_) +
                        ": expected an object, got " + Shown(object_));
}

// A key holding null is found, not missing. So "x": null does not take a default; the getter
// refuses it as the wrong type.
const nlohmann::json* DataFields::Find(const std::string& key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

bool DataFields::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

std::string DataFields::FieldPath(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

// Never returns, and the getters depend on that: after a failed lookup they call this and then
// dereference the pointer without another test.
void DataFields::Fail(const std::string& key, const std::string& problem) const {
    throw DataError(file_ + ": " + FieldPath(key) + ": " + problem);
}

int DataFields::Int(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "missing");
    if (!IsInt(*v)) Fail(key, "expected an integer, got " + Shown(*v));
    // The range is tested as a double, which holds every 32-bit integer exactly, since casting a
    // double outside int's range is undefined. 2147483647 passes, 2147483648 throws.
    const double d = v->get<double>();
    if (d < -2147483648.0 || d > 2147483647.0) Fail(key, "out of range");
    return static_cast<int>(d);
}

int DataFields::Int(const std::string& key, int defaultValue) const {
    return Has(key) ? Int(key) : defaultValue;
}

// The default is tested as well, so one outside [min, max] throws when the key is missing.
int DataFields::Int(const std::string& key, int defaultValue, int min, int max) const {
    const int value = Int(key, defaultValue);
    if (value < min || value > max)
        Fail(key, fmt::format("must be {} to {}, got {}", min, max, value));
    return value;
}

float DataFields::Float(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "missing");
    if (!v->is_number()) Fail(key, "expected a number, got " + Shown(*v));
    const double d = v->get<double>();
    // Converting a double beyond the float range is undefined.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) Fail(key, "not a finite number");
    return static_cast<float>(d);
}

float DataFields::Float(const std::string& key, float defaultValue) const {
    return Has(key) ? Float(key) : defaultValue;
}

float DataFields::Float(const std::string& key, float defaultValue, float min, float max) const {
    const float value = Float(key, defaultValue);
    // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= min && value <= max))
        Fail(key, fmt::format("must be {} to {}, got {}", min, max, value));
    return value;
}

// Looks at this object's own keys only; a nested object needs a call on its own view.
void DataFields::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : object_.items()) {
        bool known = false;
        for (std::string_view allowed : keys) known = known || key == allowed;
        if (!known) Fail(key, "not a known field (misspelt?)");
    }
}

bool DataFields::Bool(const std::string& key, bool defaultValue) const {
    const nlohmann::json* v = Find(key);
    if (!v) return defaultValue;
    if (!v->is_boolean()) Fail(key, "expected true or false, got " + Shown(*v));
    return v->get<bool>();
}

std::string DataFields::String(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "missing");
    if (!v->is_string()) Fail(key, "expected text, got " + Shown(*v));
    return v->get<std::string>();
}

std::string DataFields::String(const std::string& key, const std::string& defaultValue) const {
    return Has(key) ? String(key) : defaultValue;
}

// The key serves only the error messages; Vec3s passes one with an index, such as "points[2]". The
// bound is tested as a double before the narrowing, and exactly 100000 passes.
glm::vec3 DataFields::ToVec3(const nlohmann::json& v, const std::string& key) const {
    if (!v.is_array() || v.size() != 3)
        Fail(key, "expected three numbers [x, y, z], got " + Shown(v));
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) ||
            std::fabs(v[i].get<double>()) > kMaxCoordinate)
            Fail(key, fmt::format("expected three numbers [x, y, z] within {} of 0, got {}",
                                  kMaxCoordinate, Shown(v)));
        out[i] = static_cast<float>(v[i].get<double>());
    }
    return out;
}

glm::vec3 DataFields::Vec3(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "missing");
    return ToVec3(*v, key);
}

glm::vec3 DataFields::Vec3(const std::string& key, const glm::vec3& defaultValue) const {
    return Has(key) ? Vec3(key) : defaultValue;
}

std::vector<std::string> DataFields::Strings(const std::string& key) const {
    std::vector<std::string> out;
    const nlohmann::json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected a list of texts, got " + Shown(*v));
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_string())
            Fail(key + "[" + std::to_string(i) + "]", "expected text, got " + Shown((*v)[i]));
        out.push_back((*v)[i].get<std::string>());
    }
    return out;
}

std::vector<glm::vec3> DataFields::Vec3s(const std::string& key) const {
    std::vector<glm::vec3> out;
    const nlohmann::json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected a list of [x, y, z], got " + Shown(*v));
    for (size_t i = 0; i < v->size(); ++i)
        out.push_back(ToVec3((*v)[i], key + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<DataFields> DataFields::Objects(const std::string& key) const {
    std::vector<DataFields> out;
    const nlohmann::json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected a list, got " + Shown(*v));
    // Each element gets a view of its own, whose errors start from the path given here, so it must
    // be the full one. An element that is not an object throws from that view's constructor.
    for (size_t i = 0; i < v->size(); ++i)
        out.emplace_back((*v)[i], file_, FieldPath(key) + "[" + std::to_string(i) + "]");
    return out;
}

std::optional<DataFields> DataFields::Object(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    return DataFields(*v, file_, FieldPath(key));
}

}  // namespace engine
