/*
 * Measures real time since the view awoke and, while its advertisement is alive, reveals the close
 * button, writes the countdown and finishes the advertisement at zero.
 */
#include "platform/sdk/FullScreenAdView.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/LocalFullScreenAd.h"
#include "platform/ui/Text.h"

namespace engine::sdk {

void FullScreenAdView::Awake() {
    shownAt_ = gameTime().realtimeSinceStartup();
}

void FullScreenAdView::Update() {
    const auto shown = ad.lock();
    if (!shown) return;
    const double elapsed = gameTime().realtimeSinceStartup() - shownAt_;
    if (GameObject* close = closeButton.Get(); close && elapsed >= closeButtonAfter)
        close->SetActive(true);
    // Rounded up for display: 0.2 s into a 5 s countdown leaves 4.8 and the label reads 5.
    const double left = std::max(0.0, autoCloseAfter - elapsed);
    if (ui::Text* label = countdown.Get())
        label->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    if (left <= 1e-6) shown->Finish();
}

}  // namespace engine::sdk
