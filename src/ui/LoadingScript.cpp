/*
 * Start begins a chain of tips in which each run of DelayLoadingText types one, waits and starts
 * the next, while Update copies the bar's fill into the counter.
 */
#include "ui/LoadingScript.h"

#include "platform/log/Log.h"
#include "platform/registry/Registry.h"

std::string PercentText(float fillAmount) {
    return std::to_string(static_cast<int>(fillAmount * 100.0f)) + "%";
}

void LoadingScript::Start() {
    if (InitialLoading) StartSequence(DelayLoadingText());
}

void LoadingScript::Update() {
    if (counter && LoadingBar) counter->SetText(PercentText(LoadingBar->fillAmount));
}

engine::Sequence LoadingScript::DelayLoadingText() {
    if (LoadingIndex >= static_cast<int>(RandomText.size())) {
        engine::LogWarn("LoadingScript: no tip {} (only {}); tips stop here", LoadingIndex,
                        RandomText.size());
        co_return;
    }
    // StartTyping reads its text from the label, so the tip must be there first.
    if (typewriter.textObject) typewriter.textObject->SetText(RandomText[LoadingIndex]);
    StartTyping();
    ++LoadingIndex;
    co_await engine::Wait(kSecondsBetweenTips);
    // The index has already moved on: after tip 3 it is 4, and the chain ends.
    if (LoadingIndex <= kLastTip) StartSequence(DelayLoadingText());
}

SAVANNA_REGISTER(LoadingScript) {
    r.SAVANNA_OP(StartTyping);
}
