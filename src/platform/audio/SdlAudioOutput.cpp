/*
 * Opens the default sound card through SDL with a fixed format, then passes samples to SDL's own
 * queue and reports how much of it is left. A live object holds one open device and one reference
 * to the audio subsystem, and its destructor releases both.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/audio/AudioClip.h"

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our mono floats to whatever the device wants.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        why = SDL_GetError();
        // Balances the init above, since no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; queued sound would not play without this.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioOutput::QueuedSeconds() const {
    // SDL counts bytes: a second is 4 * 44100 = 176400, so 17640 bytes are 0.1 seconds.
    return static_cast<double>(SDL_GetQueuedAudioSize(device_)) /
           (sizeof(float) * kAudioSampleRate);
}

void SdlAudioOutput::Queue(const float* samples, std::size_t count) {
    SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(float)));
}

}  // namespace engine
