/*
 * Drives one property of an object from a position between 0 and 1. The play methods set
 * direction, delay and loop state; Update takes the frame time, uses up the delay and passes the
 * rest to Advance, which moves the position along the legs; Apply eases that position and writes
 * the result to the object. A yo-yo return is still a forward play, so returning_ and backwards_
 * are kept apart: both move the position down, but they end differently.
 */
#include "platform/ui/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

Tween* TweenOf(const Ref<GameObject>& object) {
    GameObject* o = object.Get();
    if (!o) return nullptr;
    auto* tween = o->GetComponent<Tween>();
    if (!tween) LogDebug("'{}' carries no tween", o->Path());
    return tween;
}

void Tween::PlayForward() {
    if (playing_ && !backwards_) return;
    backwards_ = false;
    // Already at `to`: the value is written again in case something else changed the property, and
    // onComplete is not raised.
    if (position_ >= 1.0f && !returning_) {
        playing_ = false;
        Apply();
        return;
    }
    // A start from `from` owes the delay and gets its loops back; one that turns round at 0.4
    // moves at once and keeps its loop count.
    if (position_ <= 0.0f && !returning_) {
        delayLeft_ = delay;
        loopsDone_ = 0;
    }
    playing_ = true;
}

void Tween::PlayBackwards() {
    if (playing_ && backwards_) return;
    backwards_ = true;
    // A yo-yo return caught here becomes a plain backwards play: it stops at `from`, takes no
    // further loop and ends with onRewindComplete.
    returning_ = false;
    delayLeft_ = 0.0f;
    playing_ = position_ > 0.0f;
    if (!playing_) Apply();
}

void Tween::Restart() {
    position_ = 0.0f;
    backwards_ = false;
    returning_ = false;
    loopsDone_ = 0;
    delayLeft_ = delay;
    playing_ = true;
    Apply();
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Play() {
    if (playing_ || AtEndOfDirection()) return;
    // A forward play that has not left `from` yet still owes its delay.
    if (MovingUp() && position_ <= 0.0f && delayLeft_ <= 0.0f) delayLeft_ = delay;
    playing_ = true;
}

void Tween::Complete() {
    // A tween that already stopped at its end does not raise its event a second time.
    if (!playing_ && AtEndOfDirection()) return;
    playing_ = false;
    delayLeft_ = 0.0f;
    returning_ = false;
    position_ = backwards_ ? 0.0f : 1.0f;
    Apply();
    // The event comes last, after the state is settled and applied, so a listener can restart the
    // tween without being overwritten.
    if (backwards_)
        onRewindComplete.Invoke();
    else
        onComplete.Invoke();
}

void Tween::Rewind() {
    position_ = 0.0f;
    playing_ = false;
    backwards_ = false;
    returning_ = false;
    delayLeft_ = 0.0f;
    loopsDone_ = 0;
    Apply();
}

// Position 1 on a return leg is not an end, since the tween still has to travel down.
bool Tween::AtEndOfDirection() const {
    if (backwards_) return position_ <= 0.0f;
    return !returning_ && position_ >= 1.0f;
}

void Tween::OnEnable() {
    if (autoPlay) Restart();
}

void Tween::Update() {
    Engine* engine = Engine::Current();
    if (!playing_ || !engine) return;
    float dt = unscaledTime ? engine->time.unscaledDeltaTime() : engine->time.deltaTime();
    if (dt <= 0.0f) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // With 0.02 s of delay left and a 0.05 s frame, delayLeft_ becomes -0.03 and the tween
        // moves by 0.03 s.
        dt = -delayLeft_;  // the rest of this frame already moves the tween
        delayLeft_ = 0.0f;
    }
    Advance(dt);
}

// Asks for one more leg when the current one ends. With loops at 1 the first call grants the way
// back and the second refuses, so the tween finishes at `from` and still raises onComplete.
bool Tween::TakeLoop() {
    if (loops < 0) return true;
    if (loopsDone_ >= loops) return false;
    ++loopsDone_;
    return true;
}

// Moves along the legs; a frame longer than a leg carries on into the next yo-yo leg.
void Tween::Advance(float dt) {
    // The step is a fraction of one leg: 0.06 s of a 0.3 s duration is 0.2. From 0.9 going up, 0.1
    // reaches the end and, if a loop is left, the other 0.1 brings the position back to 0.9.
    float step = duration > 0.0f ? dt / duration : 1.0f;
    Event<>* finished = nullptr;
    for (;;) {
        const bool up = MovingUp();
        const float room = up ? 1.0f - position_ : position_;
        if (step < room) {
            position_ += up ? step : -step;
            break;
        }
        position_ = up ? 1.0f : 0.0f;
        // Each further full leg uses up 1 of the step, so the loop ends even when the tween
        // repeats for ever.
        step -= room;
        if (backwards_ || !TakeLoop()) {
            playing_ = false;
            returning_ = false;
            finished = backwards_ ? &onRewindComplete : &onComplete;
            break;
        }
        returning_ = !returning_;
        if (duration <= 0.0f) break;  // an instant yo-yo moves one leg per frame
    }
    Apply();
    // Raised after Apply so that listeners see the final value, and as the last act because they
    // may restart this tween.
    if (finished) finished->Invoke();
}

void Tween::Apply() {
    const float e = EaseValue(ease, position_);
    // Not clamped: an ease that overshoots carries the value past `to`, which the alpha case has
    // to cut back.
    const glm::vec3 v = from + (to - from) * e;
    GameObject& object = gameObject();
    switch (property) {
        case TweenProperty::AnchoredPosition:
            if (auto* rt = object.GetComponent<RectTransform>())
                rt->anchoredPosition = glm::vec2(v);
            else
                transform().SetLocalPosition(glm::vec3(v.x, v.y, transform().localPosition().z));
            break;
        case TweenProperty::Scale:
            transform().SetLocalScale(v);
            break;
        case TweenProperty::Alpha: {
            const float alpha = glm::clamp(v.x, 0.0f, 1.0f);  // a Back curve overshoots
            if (auto* group = object.GetComponent<CanvasGroup>()) {
                group->alpha = alpha;
            } else {
                for (Graphic* g : object.GetComponents<Graphic>()) g->color.a = alpha;
            }
            break;
        }
        case TweenProperty::FillAmount:
            if (auto* image = object.GetComponent<Image>()) image->SetFillAmount(v.x);
            break;
        case TweenProperty::Rotation:
            transform().SetLocalRotation(
                glm::angleAxis(glm::radians(v.x), glm::vec3(0.0f, 0.0f, 1.0f)));
            break;
    }
}

namespace {

// Counts the tweens whose id matches, including those on which the call changes nothing, such as
// one already playing that way.
template <class Fn>
int ForEachWithId(World& world, const std::string& id, Fn&& fn) {
    int count = 0;
    for (Tween* tween : world.FindObjectsOfType<Tween>()) {
        if (tween->id != id) continue;
        fn(*tween);
        ++count;
    }
    return count;
}

}  // namespace

int Tween::PlayForwardById(World& world, const std::string& id) {
    return ForEachWithId(world, id, [](Tween& t) { t.PlayForward(); });
}

int Tween::PlayBackwardsById(World& world, const std::string& id) {
    return ForEachWithId(world, id, [](Tween& t) { t.PlayBackwards(); });
}

int Tween::RestartById(World& world, const std::string& id) {
    return ForEachWithId(world, id, [](Tween& t) { t.Restart(); });
}

int Tween::PauseById(World& world, const std::string& id) {
    return ForEachWithId(world, id, [](Tween& t) { t.Pause(); });
}

}  // namespace engine::ui
