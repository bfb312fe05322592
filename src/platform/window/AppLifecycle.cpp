#include "platform/window/AppLifecycle.h"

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
            engine_.FlushSavedState();
            WindowEvents::Get().SetFocused(false);
            break;
        case WindowSignal::FocusGained:
            WindowEvents::Get().SetFocused(true);
            break;
        case WindowSignal::CloseRequested:
            engine_.FlushSavedState();
            engine_.RequestQuit();
            break;
    }
}

}  // namespace engine
