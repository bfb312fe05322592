/*
 * Gives components access to their owner and passes enabling, update skipping and sequences on to
 * the world or the scheduler. The component keeps its own enabled flag, while the world is asked
 * to activate or deactivate it. Whether it counts as active also depends on its object and that
 * object's parents.
 */
#include "platform/object/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Scheduler.h"

namespace engine {

Component::~Component() = default;

// The owner is set by GameObject::Attach after construction, so a component's constructor must not
// call this or name().
Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}

void Component::SkipUpdates(int frames) {
    owner_->world().SkipUpdates(*this, frames);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->world().Refresh(*this);
    // On an inactive object the flag changes and the world is refreshed, but no activation or
    // deactivation follows.
    if (destroying_ || !owner_->activeInHierarchy()) return;
    if (enabled)
        owner_->world().Activate(*this);
    else
        owner_->world().Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_->activeInHierarchy();
}

SequenceId Component::StartSequence(Sequence sequence) {
    Scheduler* scheduler = CurrentScheduler();
    if (!scheduler || destroying_) {
        LogWarn("{} on '{}': sequence not started ({})", TypeName(), name(),
                scheduler ? "component destroyed" : "no engine running");
        // 0 tells the caller that nothing was started.
        return 0;
    }
    return scheduler->Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
    if (Scheduler* scheduler = CurrentScheduler()) scheduler->Stop(id);
}

void Component::StopAllSequences() {
    if (Scheduler* scheduler = CurrentScheduler()) scheduler->StopAll(*this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free. If it fails, the mangled name is
    // used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last scope, so engine::NavSurface becomes NavSurface.
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
