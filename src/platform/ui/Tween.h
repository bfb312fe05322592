#pragma once
// A configured UI animation on one object: it moves, scales, fades or fills its object between
// two values. It plays forward (from -> to), backwards (to -> from), restarts and pauses, alone
// or with every tween of the same id.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/ui/Ease.h"

namespace engine {
class World;
}

namespace engine::ui {

// AnchoredPosition moves the RectTransform (xy); Scale sets the transform's scale; Alpha fades
// the object's CanvasGroup, else the colours of its graphics; FillAmount fills its Image;
// Rotation turns it about the screen axis (degrees).
enum class TweenProperty { AnchoredPosition, Scale, Alpha, FillAmount, Rotation };

class Tween : public Component {
  public:
    std::string id;
    TweenProperty property = TweenProperty::Scale;
    glm::vec3 from{0.0f};  // a single value (alpha, fill, rotation in degrees) uses x
    glm::vec3 to{1.0f};
    float duration = 0.3f;
    float delay = 0.0f;  // before a forward play that starts at `from`
    Ease ease = Ease::OutQuad;
    bool autoPlay = false;     // restarts when its object is switched on
    bool unscaledTime = true;  // UI keeps moving while the game is paused
    int loops = 0;             // extra legs after the first, yo-yo; -1 loops for ever

    Event<> onComplete;        // finished playing forward (after its loops)
    Event<> onRewindComplete;  // reached `from` playing backwards

    // Plays from where it is to `to` (at `to` already: shows `to` and stays).
    void PlayForward();
    // Plays from where it is back to `from` (at `from` already: shows `from` and stays).
    void PlayBackwards();
    void Restart();  // jumps to `from` and plays forward
    void Pause();
    void Play();      // resumes in the current direction
    void Complete();  // jumps to the end of the current direction
    void Rewind();    // jumps to `from` and stops

    // A tween played while its object is off keeps that state and moves once it is on again.
    bool IsPlaying() const { return playing_; }
    bool IsBackwards() const { return backwards_; }
    float position() const { return position_; }  // 0 at `from`, 1 at `to`

    // Every tween with this id in the world (active objects only); returns how many.
    static int PlayForwardById(World& world, const std::string& id);
    static int PlayBackwardsById(World& world, const std::string& id);
    static int RestartById(World& world, const std::string& id);
    static int PauseById(World& world, const std::string& id);

    void OnEnable() override;
    void Update() override;

  private:
    void Apply();
    void Advance(float dt);
    bool MovingUp() const { return !backwards_ && !returning_; }
    bool AtEndOfDirection() const;
    bool TakeLoop();

    float delayLeft_ = 0.0f;
    float position_ = 0.0f;
    bool playing_ = false;
    bool backwards_ = false;
    bool returning_ = false;  // on the way back of a yo-yo loop (still a forward play)
    int loopsDone_ = 0;
};

// The tween on the object, or nullptr when the object is gone or has none (a debug line).
Tween* TweenOf(const Ref<GameObject>& object);

// A named list of UI objects, each with one tween: hiding plays every tween backwards,
// showing restarts every tween.
class TweenGroup : public Component {
  public:
    std::string groupName;
    std::vector<Ref<GameObject>> members;

    void Show();
    void Hide();
    // The group with this name in the world (on or off), or nullptr.
    static TweenGroup* Find(World& world, const std::string& name);
};

}  // namespace engine::ui
