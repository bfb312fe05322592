#pragma once
// Animation parameters by name and a current state name. Nothing is played here: the
// renderer reads the parameters to pose its models. A parameter exists once it is set; reading
// one that was never set (or was set as another type) gives false / 0.
//
// Triggers stay set until consumed (ConsumeTrigger, or ResetTrigger), and each firing is also
// counted, so a reader that only polls now and then still sees every one.
#include <map>
#include <string>
#include <variant>

#include "platform/object/Component.h"

namespace engine {

class Animator : public Component {
  public:
    void SetBool(const std::string& name, bool value) { params_[name] = value; }
    void SetInt(const std::string& name, int value) { params_[name] = value; }
    void SetFloat(const std::string& name, float value) { params_[name] = value; }
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    bool GetBool(const std::string& name) const;
    int GetInt(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;
    // True once per firing: clears the trigger.
    bool ConsumeTrigger(const std::string& name);
    int TriggerCount(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return params_.count(name) > 0; }

    // The state being shown ("Idle", "Locomotion", "Attack", ...) and how long it has been.
    void Play(const std::string& stateName);
    const std::string& currentState() const { return state_; }
    double stateStartTime() const { return stateStart_; }

  private:
    struct Trigger {
        bool set = false;
        int count = 0;
    };
    using Value = std::variant<bool, int, float, Trigger>;
    template <class T>
    T Read(const std::string& name) const {
        auto it = params_.find(name);
        if (it == params_.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }

    std::map<std::string, Value> params_;
    std::string state_;
    double stateStart_ = 0.0;
};

}  // namespace engine
