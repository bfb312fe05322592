#pragma once
// Career levels open with a cutscene: tests about the play itself skip it, as a player may,
// and go on from the objective panel.
#include "support/WorldHarness.h"

namespace career_test {

inline constexpr const char* kSkipButton = "Canvas/CutSceneUI/SkipButton";

// Presses the skip control as soon as it can be pressed (a fresh install's consent form
// covers it for a second) and waits for the fade back to the play.
inline void SkipOpeningCutScene(testing_support::WorldHarness& h) {
    const bool skipped =
        h.StepUntil([&h] { return h.Active(kSkipButton) && h.Press(kSkipButton).empty(); }, 3.0f);
    if (skipped) h.StepSeconds(0.6f);
}

// Closes the interstitial that the objective's close may show, once its close control is up.
inline void CloseInterstitial(testing_support::WorldHarness& h) {
    if (!h.StepUntil([&h] { return h.Active("AdFullScreen/interstitial"); }, 7.0f)) return;
    h.StepUntil([&h] { return h.Press("AdFullScreen/interstitial/Close").empty(); }, 8.0f);
}

}  // namespace career_test
