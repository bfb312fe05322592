#pragma once
// The sound card through SDL2's queued audio: the mixer pushes samples from the main thread,
// so no audio callback ever touches game objects.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
  public:
    // The default device, or nullptr with the reason in `why` when there is none.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& why);
    ~SdlAudioOutput() override;

    bool Audible() const override { return true; }
    double QueuedSeconds() const override;
    void Queue(const float* samples, std::size_t count) override;

  private:
    explicit SdlAudioOutput(std::uint32_t device) : device_(device) {}
    std::uint32_t device_;
};

}  // namespace engine
