/*
 * Start launches a sequence that waits kLogoSeconds, then loads "SplashScene".
 */
#include "core/LogoScript.h"

#include "platform/engine/Engine.h"

void LogoScript::Start() {
    StartSequence(GoTOSplash());
}

engine::Sequence LogoScript::GoTOSplash() {
    co_await engine::Wait(kLogoSeconds);
    engine::scenes().LoadScene("SplashScene");
}
