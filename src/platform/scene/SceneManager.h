#pragma once
// Scenes by name. A load replaces every object that is not long-lived, at the end of the
// frame in which it was asked for. Templates are named builders for spawned objects.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Event.h"

namespace engine {

class World;
class GameObject;

class SceneManager {
  public:
    using SceneBuilder = std::function<void(World&)>;
    // Builds the template's object under parent (or at the roots) and returns it.
    using TemplateBuilder = std::function<GameObject*(World&, GameObject* parent)>;

    explicit SceneManager(World& world) : world_(world) {}

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Every registered scene, by name.
    std::vector<std::string> SceneNames() const;

    // Asks for the scene to replace the current one at the end of this frame. A name that
    // no scene has is one log line and changes nothing.
    bool LoadScene(const std::string& name);
    // Loads at once (the first scene of a run, tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return active_; }
    bool LoadPending() const { return pending_.has_value(); }
    // Runs a load that was asked for; the engine calls this at the end of the frame.
    void ProcessPendingLoad();

    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const;
    // A new object from the template at a world position and rotation; nullptr with a log
    // line for an unknown template.
    GameObject* Instantiate(const std::string& templateName, const glm::vec3& position,
                            const glm::quat& rotation = {1.0f, 0.0f, 0.0f, 0.0f},
                            GameObject* parent = nullptr);

    Event<const std::string&> beforeSceneUnload;  // name of the scene about to be built
    Event<const std::string&> sceneLoaded;

  private:
    World& world_;
    std::map<std::string, SceneBuilder> scenes_;
    std::map<std::string, TemplateBuilder> templates_;
    std::string active_;
    std::optional<std::string> pending_;
};

}  // namespace engine
