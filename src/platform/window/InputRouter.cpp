/*
 * Turns SDL events into the engine's input state and into presses on the UI. Handle takes the
 * events one by one: mouse and first finger share the pointer methods, and pad buttons are played
 * as the keys bound to them, so they end in the same key methods as the keyboard. What a press
 * landed on is remembered until its release, which decides whether it was a click. Sticks, held
 * keys and drag distance gather up until BeforeTick hands them to the game, so it must run after
 * the frame's events.
 */
#include "platform/window/InputRouter.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/window/KeyMapping.h"
#include "platform/window/KeyShortcut.h"

namespace engine {
namespace {

// A trigger reading above this is pulled; at or below it, let go.
constexpr float kTriggerPressed = 0.5f;

// SDL reports the mouse in window points, so these become drawable pixels first and UI units
// after. With two pixels to a point, an event at (100, 50) is pixel (200, 100).
glm::vec2 EventPoint(float x, float y, const render::UiScale& scale, glm::vec2 pixelsPerPoint) {
    return scale.ToReference(glm::vec2(x, y) * pixelsPerPoint);
}

}  // namespace

// A whole tap in one call, for when no window is open. A point with no UI under it counts as a
// click on the world.
GameObject* TapAt(World& world, glm::vec2 point) {
    if (!ui::HitTest(world, point)) return PressWorldClickShortcut(world);
    return ui::ClickAt(world, point);
}

InputRouter::~InputRouter() {
    // The router owns the pads it opened; each is closed here or when it is unplugged.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void InputRouter::Handle(const SDL_Event& e, const render::UiScale& scale, glm::vec2 ppp) {
    // Kept for BeforeTick, which has no scale of its own and needs one to turn the drag back into
    // pixels.
    dragPixelsPerReference_ = scale.scale();
    switch (e.type) {
        case SDL_KEYDOWN:
            // A key held down repeats its event; dropping the repeats keeps one hold a single
            // press.
            if (e.key.repeat) break;
            engine_.input.bindings.lastDevice = InputDevice::Keyboard;
            // When Offer takes the key, it is neither held nor pressed for the game.
            if (!engine_.input.bindings.Offer(KeyName(e.key.keysym.sym), false))
                KeyDown(KeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            KeyUp(KeyName(e.key.keysym.sym));
            break;
        case SDL_MOUSEMOTION:
            // SDL also sends touches as made-up mouse events. The finger cases below handle those
            // touches, so taking both would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointerSeen_ = true;
            PointerMove(EventPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y),
                                   scale, ppp));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p = EventPoint(static_cast<float>(e.button.x),
                                           static_cast<float>(e.button.y), scale, ppp);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down) engine_.input.bindings.lastDevice = InputDevice::Keyboard;
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Presses and releases must pair up: a release whose press ReleaseAll already
                // dropped does nothing.
                if (down && !mouseDown_) {
                    mouseDown_ = true;
                    UpdateTouchCount();
                    PointerDown(p);
                } else if (!down && mouseDown_) {
                    // The count drops after the release is handled, so whatever the click runs
                    // still sees the touch.
                    PointerUp(p);
                    mouseDown_ = false;
                    UpdateTouchCount();
                }
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                // The right button only turns the camera, wherever it is pressed.
                cameraDrag_ = down;
                // The next move adds its distance from this point; an old position would make the
                // camera jump.
                pointer_ = p;
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::vec2 windowPixels = scale.windowPixels();
            // Finger positions are fractions of the window, not points: x 0.5 in a window 1280
            // pixels wide is pixel 640.
            const glm::vec2 p =
                scale.ToReference(glm::vec2(e.tfinger.x, e.tfinger.y) * windowPixels);
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                fingers_.insert(id);
                UpdateTouchCount();
                // One finger at a time acts as the pointer, and none while the mouse is down;
                // further fingers just add to the touch count.
                if (primaryFinger_ < 0 && !mouseDown_) {
                    primaryFinger_ = id;
                    PointerDown(p);
                }
            } else if (e.type == SDL_FINGERMOTION) {
                if (id == primaryFinger_) PointerMove(p);
            } else {
                // The lifting finger still counts while its own press is handled.
                UpdateTouchCount();
                if (id == primaryFinger_) {
                    PointerUp(p);
                    // A finger still resting on the screen does not take over; the next one to
                    // land may.
                    primaryFinger_ = -1;
                }
                fingers_.erase(id);
                UpdateTouchCount();
            }
            break;
        }
        default:
            HandleController(e);
            break;
    }
}

void InputRouter::KeyDown(const std::string& key) {
    // PollEvents acts on the flag once the events are handled. The key is not recorded as held, so
    // the game does not see it.
    if (engine_.input.bindings.ActionOfKey(key) == "fullscreen") {
        fullscreenRequested = true;
        return;
    }
    keysHeld_.insert(key);
    engine_.input.SetKey(key, true);
    PressBoundButton(engine_.world, engine_.input.bindings, key);
}

void InputRouter::KeyUp(const std::string& key) {
    // A key that Offer took, or that ReleaseAll let go already, is not in the set, and its release
    // is ignored.
    if (!keysHeld_.erase(key)) return;
    engine_.input.SetKey(key, false);
}

// Settles what the whole gesture belongs to: the world, a slider or a button. Later moves and the
// release act on that choice, not on what lies under the pointer by then.
void InputRouter::PointerDown(glm::vec2 p) {
    pointer_ = p;
    engine_.input.pointerPosition = p;
    engine_.input.pointerHeld = true;
    GameObject* hit = ui::HitTest(engine_.world, p);
    pressTarget_ = hit;
    cameraDrag_ = false;
    if (!hit) {
        // A press on the world: the camera follows the drag, and the world-click button
        // (the strike) is pressed.
        cameraDrag_ = true;
        PressWorldClickShortcut(engine_.world);
        return;
    }
    // The hit may be a child of the control, so the search goes up through its parents. A slider
    // that is not interactable falls through to the button check.
    if (auto* slider = hit->GetComponentInParent<ui::Slider>(); slider && slider->interactable) {
        draggedSlider_ = slider;
        DragSlider(p);
        return;
    }
    if (auto* button = hit->GetComponentInParent<ui::Button>()) {
        pressedButton_ = button;
        button->held = button->CanBeClicked();
    }
}

void InputRouter::PointerMove(glm::vec2 p) {
    // Measured before pointer_ moves on, so several moves in a frame add up: x going 100, 110, 125
    // gives 25.
    if (cameraDrag_) drag_ += p - pointer_;
    pointer_ = p;
    engine_.input.pointerPosition = p;
    if (draggedSlider_) DragSlider(p);
    if (ui::Button* button = pressedButton_.Get()) {
        // A held button looks pressed only while the pointer stays on it.
        GameObject* hit = ui::HitTest(engine_.world, p);
        button->held =
            hit && hit->GetComponentInParent<ui::Button>() == button && button->CanBeClicked();
    }
}

void InputRouter::PointerUp(glm::vec2 p) {
    // Counts the last stretch of the drag, for camera and slider alike, before the state below is
    // cleared.
    PointerMove(p);
    engine_.input.pointerHeld = false;
    cameraDrag_ = false;
    draggedSlider_.Reset();
    ui::Button* button = pressedButton_.Get();
    // All press state is cleared before ClickAt, so code run by the click finds no press in
    // progress.
    pressedButton_.Reset();
    GameObject* pressed = pressTarget_.Get();
    pressTarget_.Reset();
    if (button) button->held = false;
    if (!pressed) return;
    GameObject* hit = ui::HitTest(engine_.world, p);
    // A button is clicked when the release lands anywhere on that same button, even on another
    // child of it. Without a button, the release must hit the very object that was pressed.
    const bool sameButton = button && hit && hit->GetComponentInParent<ui::Button>() == button;
    const bool sameObject = !button && hit == pressed;
    if (sameButton || sameObject) ui::ClickAt(engine_.world, p);
}

void InputRouter::DragSlider(glm::vec2 p) {
    ui::Slider* slider = draggedSlider_.Get();
    if (!slider) return;
    const ui::Rect rect = ui::WorldRectOf(slider->gameObject());
    // At least 1, so a slider with no width does not divide by zero.
    const float width = std::max(rect.size().x, 1.0f);
    // Past either end the value stays at the limit. With the left edge at 200 and a width of 400,
    // x 300 gives 0.25, which on a range of 0 to 10 sets 2.5.
    const float t = std::clamp((p.x - rect.min.x) / width, 0.0f, 1.0f);
    slider->SetValue(slider->minValue + (slider->maxValue - slider->minValue) * t);
}

void InputRouter::UpdateTouchCount() {
    // A held left mouse button counts as one more finger.
    engine_.input.SetTouchCount(static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0));
}

void InputRouter::HandleController(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while the other controller events carry the instance
            // id; the maps are keyed by that id so those events find their pad.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                controllers_[id] = pad;
                LogInfo("input: gamepad \"{}\" connected", SDL_GameControllerName(pad));
                families_[id] = PadFamily(SDL_GameControllerGetType(pad));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                families_.erase(e.cdevice.which);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const float v = StickValue(e.caxis.value);
            // A stick at rest does not change the device in use. Triggers are left out because
            // PadButton notes the pad when they are pulled.
            if (v != 0.0f && e.caxis.axis != SDL_CONTROLLER_AXIS_TRIGGERLEFT &&
                e.caxis.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                NotePad(e.caxis.which);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    leftStick_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    // SDL's stick y grows downwards; the game's axis grows upwards.
                    leftStick_.y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    rightStick_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    rightStick_.y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
                    const bool left = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
                    bool& pulled = triggerPulled_[left ? 0 : 1];
                    // Acts only when the reading crosses the threshold: 0.3, 0.6, 0.8, 0.4 gives
                    // one press at 0.6 and one release at 0.4.
                    if ((v > kTriggerPressed) != pulled) {
                        pulled = !pulled;
                        PadButton(e.caxis.which, left ? "lefttrigger" : "righttrigger", pulled);
                    }
                    break;
                }
                default:
                    break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PadButton(e.cbutton.which, PadButtonName(e.cbutton.button),
                      e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

// Prompts follow the pad in use; one the router did not open reads as Xbox-style.
void InputRouter::NotePad(int padId) {
    auto family = families_.find(padId);
    engine_.input.bindings.lastDevice =
        family == families_.end() ? InputDevice::XboxPad : family->second;
}

// A pad button plays the key of its action; its release lets go of the key it pressed, even
// when a rebind came in between.
void InputRouter::PadButton(int padId, const std::string& button, bool down) {
    InputBindings& bindings = engine_.input.bindings;
    if (!down) {
        // A press that Offer took or that had no key left no entry, so there is nothing to let go.
        if (auto it = padKeys_.find(button); it != padKeys_.end()) {
            KeyUp(it->second);
            padKeys_.erase(it);
        }
        return;
    }
    NotePad(padId);
    if (button.empty() || bindings.Offer(button, true)) return;
    const std::string key = PadButtonKey(bindings, button);
    if (key.empty()) return;
    padKeys_[button] = key;
    KeyDown(key);
}

void InputRouter::BeforeTick() {
    const glm::vec2 keys = MovementFromKeys(engine_.input);
    // Keys and stick are added together, and the sum is not capped here.
    Feed("Horizontal", keys.x + leftStick_.x, fed_[0]);
    Feed("Vertical", keys.y + leftStick_.y, fed_[1]);
    Feed("Mouse X", rightStick_.x, fed_[2]);
    Feed("Mouse Y", rightStick_.y, fed_[3]);
    // Pixels, not an axis: a drag turns the camera by how far it went, whatever the frame rate.
    engine_.input.lookDrag = drag_ * dragPixelsPerReference_;
    // Emptied each tick, so a drag turns the camera once. Thirty reference units at scale 2 were
    // handed over as 60 pixels.
    drag_ = glm::vec2(0.0f);
    UpdateHover();
}

// The player's hands own an axis only while they move it (and the frame they let go), so an
// automation script steering the lion in a window is not overwritten by idle keys.
void InputRouter::Feed(const char* axis, float value, float& fed) {
    // For values 0.8, 0, 0 this writes 0.8, then a single 0 to stop the movement, then nothing.
    if (value != 0.0f || fed != 0.0f) engine_.input.SetAxis(axis, value);
    fed = value;
}

// Runs each tick rather than on mouse moves, so a button that appears or slides under a still
// pointer is noticed.
void InputRouter::UpdateHover() {
    ui::Button* now = nullptr;
    // Touch screens have no hover; only a mouse that has moved does.
    if (pointerSeen_ && primaryFinger_ < 0) {
        GameObject* hit = ui::HitTest(engine_.world, pointer_);
        now = hit ? hit->GetComponentInParent<ui::Button>() : nullptr;
    }
    ui::Button* before = hoveredButton_.Get();
    if (before && before != now) before->hovered = false;
    if (now) now->hovered = true;
    hoveredButton_ = now;
}

// Called when the window loses focus, since releases made elsewhere may not arrive. Unlike
// PointerUp, it drops the press without clicking.
void InputRouter::ReleaseAll() {
    // Goes over a copy, because KeyUp erases from keysHeld_. A pad button still held keeps its
    // entry in padKeys_, but its later release finds no held key and does nothing.
    for (const std::string& key : std::set<std::string>(keysHeld_)) KeyUp(key);
    if (mouseDown_ || primaryFinger_ >= 0) {
        if (ui::Button* button = pressedButton_.Get()) button->held = false;
        pressedButton_.Reset();
        pressTarget_.Reset();
        draggedSlider_.Reset();
        engine_.input.pointerHeld = false;
    }
    mouseDown_ = false;
    cameraDrag_ = false;
    primaryFinger_ = -1;
    fingers_.clear();
    UpdateTouchCount();
}

}  // namespace engine
