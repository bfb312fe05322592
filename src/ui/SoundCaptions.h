#pragma once
// Captions for the sound cues a player must not miss (a hunter fires, a hunter sees the lion,
// prey nearby, a power is ready): while the player has them on, each cue shows a line at the
// bottom of the play screen for a few seconds, newest at the bottom. A cue that is still
// showing is shown again for its full time rather than twice.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine::ui {
class Text;
}

class SoundCaptions : public engine::Component {
  public:
    static inline engine::Ref<SoundCaptions> instance;

    static constexpr const char* kHunterFires = "[gunshot] A hunter fires";
    static constexpr const char* kHunterSeesYou = "[shout] A hunter has seen you";
    static constexpr const char* kPreyNearby = "[rustling] Prey nearby";
    static constexpr const char* kPowerReady = "[chime] A power is ready";
    static constexpr float kShowSeconds = 3.0f;  // real time: a pause does not eat it

    std::vector<engine::Ref<engine::ui::Text>> lines;  // top to bottom

    // Shows the cue's caption, when captions are on and a play screen has its lines.
    static void Cue(const std::string& caption);

    void Awake() override;
    void Update() override;
    // What shows now, top to bottom.
    std::vector<std::string> Shown() const;

  private:
    struct Showing {
        std::string text;
        float secondsLeft = 0.0f;
    };
    void Add(const std::string& caption);
    void ShowLines();

    std::vector<Showing> showing_;
};
