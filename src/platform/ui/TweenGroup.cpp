/*
 * Plays the tweens of a named group of objects together. Show and Hide look up each member's tween
 * at the moment of the call, so members may disappear in between, and Find locates the group by
 * name.
 */
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Tween.h"

namespace engine::ui {
namespace {

// Each member carries one tween; a member that has gone or carries none is skipped.
Tween* MemberTween(const Ref<GameObject>& member, const std::string& group) {
    GameObject* object = member.Get();
    if (!object) return nullptr;
    Tween* tween = object->GetComponent<Tween>();
    if (!tween) LogDebug("tween group '{}': '{}' has no tween", group, object->Path());
    return tween;
}

}  // namespace

// Restart jumps to `from`, so showing a visible group replays its entrance.
void TweenGroup::Show() {
    for (const auto& member : members)
        if (Tween* tween = MemberTween(member, groupName)) tween->Restart();
}

// Runs back from the current position: a member halfway through showing returns from there without
// a jump.
void TweenGroup::Hide() {
    for (const auto& member : members)
        if (Tween* tween = MemberTween(member, groupName)) tween->PlayBackwards();
}

TweenGroup* TweenGroup::Find(World& world, const std::string& name) {
    // The first match wins when groups share a name.
    for (TweenGroup* group : world.FindObjectsOfType<TweenGroup>(true))
        if (group->groupName == name) return group;
    LogInfo("no tween group named '{}'", name);
    return nullptr;
}

}  // namespace engine::ui
