/*
 * Computes sizes and centres for banner views and assembles the objects that show advertisements.
 * BuildAdViewObject takes its extent from AdViewSize, passes that to AdViewCentre and returns an
 * inactive button. BuildFullScreenAdObject fills a panel with a title, body, countdown and close
 * button, then hands the last two to a FullScreenAdView component added to the panel.
 */
#include "platform/sdk/AdViewUi.h"

#include "platform/object/GameObject.h"
#include "platform/sdk/FullScreenAdView.h"
#include "platform/ui/UiBuilder.h"
#include "platform/window/KeyShortcut.h"

namespace engine::sdk {
namespace {

constexpr glm::vec4 kAdBackground{0.94f, 0.94f, 0.96f, 1.0f};
constexpr glm::vec4 kAdCreative{0.18f, 0.45f, 0.85f, 1.0f};
constexpr glm::vec4 kAdCloseFace{0.1f, 0.1f, 0.1f, 0.85f};

const char* FullScreenTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded advertisement";
        case AdFormat::AppOpen:
            return "Welcome back! A word from our sponsor";
        default:
            return "Advertisement";
    }
}

}  // namespace

glm::vec2 AdViewSize(AdSize size) {
    switch (size) {
        case AdSize::MediumRectangle:
            return {600.0f, 500.0f};
        case AdSize::AdaptiveFullWidth:
            return {ui::kReferenceResolution.x, 100.0f};
        case AdSize::Banner:
            break;
    }
    // Banner leaves the switch and lands here, as would a value outside the enum.
    return {640.0f, 100.0f};
}

glm::vec2 AdViewCentre(AdPosition position, glm::vec2 size) {
    // The farthest the centre can move from the middle with the view still inside the reference
    // screen. A 640 by 100 view at TopLeft is centred 320 in from the left edge and 50 below the
    // top, so its edges touch the screen's.
    const glm::vec2 half = ui::kReferenceResolution * 0.5f - size * 0.5f;
    switch (position) {
        case AdPosition::Top:
            return {0.0f, half.y};
        case AdPosition::Bottom:
            return {0.0f, -half.y};
        case AdPosition::TopLeft:
            return {-half.x, half.y};
        case AdPosition::TopRight:
            return {half.x, half.y};
        case AdPosition::BottomLeft:
            return {-half.x, -half.y};
        case AdPosition::BottomRight:
            return {half.x, -half.y};
        case AdPosition::Center:
            break;
    }
    return {0.0f, 0.0f};
}

ui::Button* BuildAdViewObject(GameObject* canvas, AdFormat format, AdSize size,
                              AdPosition position) {
    const glm::vec2 extent = AdViewSize(size);
    // Every format except Mrec gets the banner's name and label, while the extent comes from size
    // alone, so callers must pass a format and size that belong together.
    const char* name = format == AdFormat::Mrec ? "Mrec" : "Banner";
    const char* label =
        format == AdFormat::Mrec ? "Advertisement\n(medium rectangle)" : "Advertisement";
    ui::Button* button =
        ui::CreateButton(canvas, name, label, AdViewCentre(position, extent), extent, kAdCreative);
    // At its edge of the screen whatever the window's shape, at its own size (never stretched).
    ui::PinToNearestEdges(button->gameObject());
    button->gameObject().SetActive(false);
    return button;
}

FullScreenAdObjects BuildFullScreenAdObject(GameObject* canvas, AdFormat format) {
    FullScreenAdObjects out;
    out.root =
        ui::CreatePanel(canvas, AdFormatName(format), {0.0f, 0.0f}, {0.0f, 0.0f}, kAdBackground);
    ui::CreateText(out.root, "Title", FullScreenTitle(format), {0.0f, 430.0f}, {1400.0f, 90.0f},
                   56.0f, ui::Theme::kTextDark);
    out.body = ui::CreateButton(out.root, "Body", "Tap to learn more", {0.0f, -20.0f},
                                {1200.0f, 640.0f}, kAdCreative);
    ui::Text* countdown = ui::CreateText(out.root, "Countdown", "", {-860.0f, 470.0f},
                                         {120.0f, 90.0f}, 48.0f, ui::Theme::kTextDark);
    out.close =
        ui::CreateButton(out.root, "Close", "X", {870.0f, 460.0f}, {110.0f, 110.0f}, kAdCloseFace);
    out.close->gameObject().AddComponent<BackButton>();  // Esc closes the ad once it may
    out.close->gameObject().SetActive(false);
    ui::PinChildrenToNearestEdges(*out.root);  // the close control stays in its corner
    out.view = out.root->AddComponent<FullScreenAdView>();
    out.view->closeButton = &out.close->gameObject();
    // The returned struct has no countdown member, so the view is the one handed this text.
    out.view->countdown = countdown;
    return out;
}

}  // namespace engine::sdk
