/*
 * Holds a clip's samples behind a shared state that is filled at construction or by running a
 * recipe once. A mixer polls without waiting, which queues the job on the audio worker, while the
 * blocking accessor runs the same code on its own thread.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioWorker.h"
#include "platform/log/Log.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, std::vector<float> samples)
    : name(std::move(clipName)), frameCount_(samples.size()), making_(std::make_shared<Making>()) {
    making_->samples = std::move(samples);
    making_->asked = true;
    making_->ready = true;
}

AudioClip::AudioClip(std::string clipName, std::size_t frameCount, Recipe recipe)
    : name(std::move(clipName)), frameCount_(frameCount), making_(std::make_shared<Making>()) {
    making_->recipe = std::move(recipe);
}

void AudioClip::Making::Make() {
    std::lock_guard lock(mutex);
    // A second caller waits on the lock, then finds the samples made and leaves them alone.
    if (ready) return;
    samples = recipe ? recipe() : std::vector<float>{};
    recipe = nullptr;
    // Set last: readers test it without the lock and then use samples.
    ready = true;
}

const std::vector<float>* AudioClip::TryGetSamples() const {
    if (making_->ready) return &making_->samples;
    // Never waits on the mutex: the worker holds it while it makes the samples.
    if (!making_->asked.exchange(true)) {
        LogDebug("making the clip '{}' on the audio worker", name);
        // The job holds the shared state, not the clip, which may be gone by then.
        RunOnAudioWorker([making = making_] { making->Make(); });
    }
    return nullptr;
}

const std::vector<float>& AudioClip::samples() const {
    making_->Make();
    return making_->samples;
}

}  // namespace engine
