#pragma once
// Observer lists. A listener may name an owner: once that owner is destroyed the listener is
// dropped instead of being called, so a handler never runs on a dead object.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/object/Ref.h"

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler handler) { return Add(std::move(handler), nullptr); }
    int AddListener(const Object* owner, Handler handler) { return Add(std::move(handler), owner); }
    void RemoveListener(int id) {
        for (auto& slot : slots_)
            if (slot.id == id) slot.handler = nullptr;
    }
    void RemoveAllListeners() {
        for (auto& slot : slots_) slot.handler = nullptr;
    }
    int ListenerCount() const {
        int count = 0;
        for (const auto& slot : slots_)
            if (slot.handler && (!slot.owned || !slot.owner.expired())) ++count;
        return count;
    }

    // Calls every live listener in the order they were added. Listeners added during the
    // call wait for the next one; removed ones are not called.
    void Invoke(Args... args) {
        const size_t count = slots_.size();
        ++depth_;
        for (size_t i = 0; i < count && i < slots_.size(); ++i) {
            if (!Callable(slots_[i])) continue;
            Handler handler = slots_[i].handler;  // the slot may go away while it runs
            handler(args...);
        }
        if (--depth_ == 0) Compact();
    }

  private:
    struct Slot {
        int id;
        Handler handler;
        bool owned;
        std::weak_ptr<LifeToken> owner;
    };

    int Add(Handler handler, const Object* owner) {
        Slot slot{++nextId_, std::move(handler), owner != nullptr, {}};
        if (owner) slot.owner = owner->Life();
        slots_.push_back(std::move(slot));
        return nextId_;
    }
    static bool Callable(const Slot& slot) {
        if (!slot.handler) return false;
        if (!slot.owned) return true;
        auto life = slot.owner.lock();
        return life && life->alive;
    }
    void Compact() {
        std::erase_if(slots_, [](const Slot& s) { return !Callable(s); });
    }

    std::vector<Slot> slots_;
    int nextId_ = 0;
    int depth_ = 0;  // nested Invoke calls; slots are compacted only by the outermost
};

}  // namespace engine
