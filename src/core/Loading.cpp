/*
 * Start launches a sequence that waits twice, then loads the "Menu" scene.
 */
#include "core/Loading.h"

#include "platform/engine/Engine.h"

void Loading::Start() {
    StartSequence(SceneLOAD());
}

engine::Sequence Loading::SceneLOAD() {
    co_await engine::Wait(kFirstWaitSeconds);
    co_await engine::Wait(kSecondWaitSeconds);
    engine::scenes().LoadScene("Menu");
}
