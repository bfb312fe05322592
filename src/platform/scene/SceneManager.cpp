/*
 * Keeps named builders for scenes and templates and runs them against the World. LoadScene records
 * a known name in pending_, and ProcessPendingLoad then tears down the old objects and builds the
 * new ones. Scenes and templates are both built inside a World batch, so Awake and OnEnable wait
 * until the objects are complete.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return scenes_.count(name) > 0;
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        LogError("LoadScene: there is no scene named \"{}\"; staying in \"{}\"", name, active_);
        return false;
    }
    // A second request before the load runs overwrites the first, so the last one wins.
    pending_ = name;
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!LoadScene(name)) return false;
    ProcessPendingLoad();
    return true;
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    const std::string name = *pending_;
    // Cleared before the handlers and the builder run, so a LoadScene called from one of them
    // stays pending for the next call.
    pending_.reset();
    beforeSceneUnload.Invoke(name);
    world_.DestroySceneObjects();
    // Set after the teardown, so OnDestroy hooks still read the old scene's name.
    active_ = name;
    world_.BeginBatch();
    scenes_.at(name)(world_);
    world_.EndBatch();
    LogDebug("scene \"{}\" loaded", name);
    sceneLoaded.Invoke(name);
}

void SceneManager::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    templates_[name] = std::move(builder);
}

bool SceneManager::HasTemplate(const std::string& name) const {
    return templates_.count(name) > 0;
}

GameObject* SceneManager::Instantiate(const std::string& templateName, const glm::vec3& position,
                                      const glm::quat& rotation, GameObject* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        LogError("Instantiate: there is no template named \"{}\"", templateName);
        return nullptr;
    }
    // The pose is set before the batch ends, so Awake sees it.
    world_.BeginBatch();
    GameObject* object = it->second(world_, parent);
    if (object) {
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
    }
    world_.EndBatch();
    return object;
}

}  // namespace engine
