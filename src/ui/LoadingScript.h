#pragma once
// The splash's loading panel: a percentage counter that follows the loading bar, and four
// tips typed one after the other.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CaretTypewriter.h"

class LoadingScript : public engine::Component {
  public:
    static constexpr int kLastTip = 3;
    static constexpr float kSecondsBetweenTips = 2.0f;

    engine::Ref<engine::ui::Image> LoadingBar;  // filled from outside
    engine::Ref<engine::ui::Text> counter;
    std::vector<std::string> RandomText;
    bool InitialLoading = false;
    CaretTypewriter typewriter;  // textObject, delays, caret and writer
    int LoadingIndex = 0;

    void Start() override;
    void Update() override;

    engine::Sequence DelayLoadingText();
    void StartTyping() { typewriter.StartTyping(*this); }
};

// "45%" for a fill of 0.457: the whole percentage, fractions dropped.
std::string PercentText(float fillAmount);
