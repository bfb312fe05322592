#pragma once
// The settings panel's ACCESSIBILITY page: text size, colour-blind-safe markers, captions for
// sound cues, screen shake and hold- or toggle-to-sprint. Each control saves its key at once;
// whoever uses a setting reads it when it is needed, so the change shows straight away.
#include <vector>

#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class AccessibilityTab : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> textSizeSlider;
    engine::Ref<engine::ui::Text> textSizeText;
    engine::Ref<engine::ui::Toggle> colourBlindToggle;
    engine::Ref<engine::ui::Toggle> captionsToggle;
    engine::Ref<engine::ui::Toggle> shakeToggle;
    std::vector<engine::Ref<engine::ui::Button>> sprintButtons;  // hold, toggle

    // The page shows what is saved each time it opens.
    void OnEnable() override;

    void SetTextSize(float percent);
    void SetColourBlindMarkers(bool on);
    void SetCaptions(bool on);
    void SetScreenShake(bool on);
    void SetSprintMode(int mode);

  private:
    void SaveInt(const char* key, int value);
    void ShowValues();
};
