/*
 * Maps window signals to engine calls in a single switch. Pausing follows minimising and is
 * tracked by minimized_, while sound and the focus state follow focus, so the two can change
 * independently.
 */
#include "platform/window/AppLifecycle.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/window/WindowEvents.h"

namespace engine {

void AppLifecycle::Handle(WindowSignal signal) {
    switch (signal) {
        case WindowSignal::Minimized:
            minimized_ = true;
            engine_.SetApplicationPaused(true);
            break;
        case WindowSignal::Restored:
            // SDL also says "restored" when a maximised window shrinks back; only a window that
            // was minimised returns from the background.
            if (!minimized_) return;
            minimized_ = false;
            engine_.SetApplicationPaused(false);
            break;
        case WindowSignal::FocusLost:
            // Flushed before the runInBackground check, so state is saved even when the game keeps
            // running.
            engine_.FlushSavedState();
            if (runInBackground) return;
            AudioMixer::EnsureRunning(engine_).muted = true;
            WindowEvents::Get().SetFocused(false);
            break;
        case WindowSignal::FocusGained:
            // Not tied to runInBackground: if that was turned on while the focus was away, the
            // sound still comes back.
            if (AudioMixer* mixer = AudioMixer::For(engine_)) mixer->muted = false;
            WindowEvents::Get().SetFocused(true);
            break;
        case WindowSignal::CloseRequested:
            engine_.FlushSavedState();
            engine_.RequestQuit();
            break;
    }
}

}  // namespace engine
