#pragma once
// A callback held weakly by its owner: once the owner is destroyed (its scene was unloaded),
// the callback is skipped instead of running on a dead object.
#include <functional>
#include <memory>

#include "platform/object/Ref.h"

namespace services {

class AdCallback {
  public:
    AdCallback() = default;
    // A null owner: the callback always runs.
    AdCallback(const engine::Object* owner, std::function<void()> fn)
        : owned_(owner != nullptr), fn_(std::move(fn)) {
        if (owner) owner_ = owner->Life();
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool OwnerAlive() const {
        if (!owned_) return true;
        auto life = owner_.lock();
        return life && life->alive;
    }
    // Runs the callback unless there is none or its owner is gone; false when skipped.
    bool Run() const {
        if (!fn_ || !OwnerAlive()) return false;
        auto fn = fn_;  // the call may replace this callback
        fn();
        return true;
    }

  private:
    bool owned_ = false;
    std::weak_ptr<engine::LifeToken> owner_;
    std::function<void()> fn_;
};

}  // namespace services
