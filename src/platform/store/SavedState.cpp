// Temporary in-memory stand-in until the SQLite store lands: replace this file wholesale.
#include "platform/store/SavedState.h"
#include <map>
namespace engine {
struct SavedState::Impl {
    std::map<std::string, Value> values;
    std::filesystem::path file;
};
std::unique_ptr<SavedState> SavedState::Open(const std::filesystem::path&) {
    return InMemory();
}
std::unique_ptr<SavedState> SavedState::InMemory() {
    return std::unique_ptr<SavedState>(new SavedState(std::make_unique<Impl>()));
}
SavedState::SavedState(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SavedState::~SavedState() = default;
int SavedState::GetInt(const std::string& k, int d) const {
    auto it = impl_->values.find(k);
    if (it == impl_->values.end()) return d;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return d;
}
float SavedState::GetFloat(const std::string& k, float d) const {
    auto it = impl_->values.find(k);
    if (it == impl_->values.end()) return d;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return d;
}
std::string SavedState::GetString(const std::string& k, const std::string& d) const {
    auto it = impl_->values.find(k);
    if (it == impl_->values.end()) return d;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return d;
}
void SavedState::SetInt(const std::string& k, int v) {
    impl_->values[k] = v;
}
void SavedState::SetFloat(const std::string& k, float v) {
    impl_->values[k] = v;
}
void SavedState::SetString(const std::string& k, const std::string& v) {
    impl_->values[k] = v;
}
bool SavedState::HasKey(const std::string& k) const {
    return impl_->values.count(k);
}
void SavedState::Save() {}
bool SavedState::HasUnsavedChanges() const {
    return false;
}
std::optional<SavedState::Value> SavedState::Raw(const std::string& k) const {
    auto it = impl_->values.find(k);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second;
}
std::vector<std::pair<std::string, SavedState::Value>> SavedState::All() const {
    return {impl_->values.begin(), impl_->values.end()};
}
const std::filesystem::path& SavedState::File() const {
    return impl_->file;
}
std::string IndexedKey(std::string_view p, int i) {
    return std::string(p) + std::to_string(i);
}
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& o) {
    return o ? *o : std::filesystem::path("/tmp/sv");
}
bool EnsureDataDir(const std::filesystem::path& d) {
    std::filesystem::create_directories(d);
    return true;
}
}  // namespace engine
