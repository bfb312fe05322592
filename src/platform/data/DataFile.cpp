#include "platform/data/DataFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

bool IsInt(const nlohmann::json& v) {
    if (v.is_number_integer()) return true;
    return v.is_number_float() && std::floor(v.get<double>()) == v.get<double>();
}

}  // namespace

nlohmann::json LoadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file.string() + ": not valid JSON (" + e.what() + ")");
    }
}

DataFields::DataFields(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
    if (!object_.is_object())
        throw DataError(file_ + ": " + (path_.empty() ? "the file" : path_) +
                        ": expected an object, got " + Shown(object_));
}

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

void DataFields::Fail(const std::string& key, const std::string& problem) const {
    throw DataError(file_ + ": " + FieldPath(key) + ": " + problem);
}

int DataFields::Int(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "missing");
    if (!IsInt(*v)) Fail(key, "expected an integer, got " + Shown(*v));
    const double d = v->get<double>();
    if (d < -2147483648.0 || d > 2147483647.0) Fail(key, "out of range");
    return static_cast<int>(d);
}

int DataFields::Int(const std::string& key, int defaultValue) const {
    return Has(key) ? Int(key) : defaultValue;
}

float DataFields::Float(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "missing");
    if (!v->is_number()) Fail(key, "expected a number, got " + Shown(*v));
    const float f = v->get<float>();
    if (!std::isfinite(f)) Fail(key, "not a finite number");
    return f;
}

float DataFields::Float(const std::string& key, float defaultValue) const {
    return Has(key) ? Float(key) : defaultValue;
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

glm::vec3 DataFields::ToVec3(const nlohmann::json& v, const std::string& key) const {
    if (!v.is_array() || v.size() != 3)
        Fail(key, "expected three numbers [x, y, z], got " + Shown(v));
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<float>()))
            Fail(key, "expected three numbers [x, y, z], got " + Shown(v));
        out[i] = v[i].get<float>();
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
