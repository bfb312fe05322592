#pragma once
// Named clips played one at a time (a container sliding "in" and "out", a door opening). Clip
// lengths are data; the renderer reads which clip plays and how far it is.
#include <map>
#include <string>

#include "platform/object/Component.h"

namespace engine {

struct AnimationClip {
    float length = 1.0f;  // seconds
    bool loop = false;
};

class LegacyAnimation : public Component {
  public:
    std::map<std::string, AnimationClip> clips;

    void AddClip(const std::string& name, float length, bool loop = false) {
        clips[name] = {length, loop};
    }
    // Starts the clip from its beginning; an unknown name is a log line and plays nothing.
    bool Play(const std::string& name);
    void Stop() { playing_.clear(); }
    bool IsPlaying() const { return !playing_.empty(); }
    bool IsPlaying(const std::string& name) const { return playing_ == name; }
    const std::string& currentClip() const { return playing_; }
    float time() const { return time_; }
    // 0..1 through the clip being played (1 once a clip has ended).
    float normalizedTime() const;

    void Update() override;

  private:
    std::string playing_;
    std::string last_;
    float time_ = 0.0f;
};

}  // namespace engine
