#pragma once
// The settings panel's tabs: AUDIO (the volume sliders) and DISPLAY, whose controls save the
// window mode, the windowed size, the graphics quality, the frame cap, vsync, the UI scale and
// "keep running in the background"; the window applies each on its next frame.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class SettingsTabs : public engine::Component {
  public:
    static constexpr int kAudio = 0;
    static constexpr int kDisplay = 1;
    static constexpr int kControls = 2;
    static constexpr int kAccessibility = 3;

    engine::Ref<engine::GameObject> displayPage;        // covers the audio controls while shown
    engine::Ref<engine::GameObject> controlsPage;       // so does the controls tab's
    engine::Ref<engine::GameObject> accessibilityPage;  // and the accessibility tab's
    std::vector<engine::Ref<engine::ui::Button>> tabButtons;       // audio, display
    std::vector<engine::Ref<engine::ui::Button>> modeButtons;      // windowed, full, borderless
    std::vector<engine::Ref<engine::ui::Button>> frameCapButtons;  // as kFrameCaps
    std::vector<engine::Ref<engine::ui::Button>> qualityButtons;   // low, medium, high
    engine::Ref<engine::ui::Text> resolutionText;
    engine::Ref<engine::ui::Toggle> vsyncToggle;
    engine::Ref<engine::ui::Toggle> backgroundToggle;
    engine::Ref<engine::ui::Slider> uiScaleSlider;
    engine::Ref<engine::ui::Text> uiScaleText;

    static constexpr int kFrameCaps[] = {30, 60, 120, 0};

    void Start() override;

    void ShowTab(int tab);
    void SetDisplayMode(int mode);
    // The next (+1) or previous (-1) of the sizes the display offers.
    void StepResolution(int step);
    void SetGraphicsQuality(int level);
    void SetFrameCap(int cap);
    void SetVsync(bool on);
    void SetUiScale(float percent);
    void SetRunInBackground(bool on);

  private:
    void SaveInt(const std::string& key, int value);
    void ShowValues();
};
