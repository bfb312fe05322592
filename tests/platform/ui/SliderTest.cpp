// Slider and toggle values: clamping, whole numbers, and notifying only on a change.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "support/WorldHarness.h"

using namespace engine::ui;

// Sets values on sliders, toggles and a fill image, and checks both what is kept and what
// listeners hear. The slider table runs on one shared slider: each case sets the range and a
// silent start value, then makes one SetValue call and compares the value and the notifications. A
// value is cleaned before it is compared with the current one, so an input that cleans to the
// current value is not reported.
TEST(Slider, CleansValuesAndNotifiesOnlyOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float start, set, expected;
        bool notified;
    };
    const std::vector<Case> cases = {
        {0, 1, false, 0.5f, 0.7f, 0.7f, true},
        {0, 1, false, 0.5f, 1.5f, 1.0f, true},    // clamped high
        {0, 1, false, 0.5f, -3.0f, 0.0f, true},   // clamped low
        {0, 1, false, 1.0f, 2.0f, 1.0f, false},   // clamped to where it is: no change
        {0, 1, false, 0.5f, 0.5f, 0.5f, false},   // same value
        {0, 10, true, 3.0f, 6.4f, 6.0f, true},    // rounded
        {0, 10, true, 3.0f, 3.3f, 3.0f, false},   // rounds back to where it is
        {0, 10, true, 3.0f, 12.7f, 10.0f, true},  // clamped and whole
        {2, 0, false, 1.0f, 5.0f, 2.0f, true},    // a range given backwards still clamps
        {0, 1, false, 0.5f, NAN, 0.5f, false},    // a NaN is ignored
    };
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    Slider* slider = CreateSlider(CreateCanvas(h.world(), "UI"), "S", {0, 0}, {400, 40});
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // The slider still holds the previous case's result, so the start value goes in after the
        // new range and without telling the listener.
        slider->SetValueWithoutNotify(c.start);
        // Cleared last, so that only what SetValue reports is left.
        heard.clear();
        slider->SetValue(c.set);
        // Exact comparison works because a cleaned value is the input itself, a bound or a whole
        // number.
        EXPECT_EQ(slider->value(), c.expected);
        EXPECT_EQ(heard, c.notified ? std::vector<float>{c.expected} : std::vector<float>{});
    }
    slider->minValue = 10;
    slider->maxValue = 20;
    // (15 - 10) / (20 - 10) = 0.5.
    slider->SetValue(15);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    // 10 + 0.25 * 10 = 12.5. The last case left wholeNumbers off, so the half is kept.
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
}

TEST(Toggle, NotifiesOnlyOnChange) {
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    Toggle* toggle = CreateToggle(CreateCanvas(h.world(), "UI"), "T", {0, 0}, {80, 80});
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // Silent, but the state does change, so the next call is a real change and is heard.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST(Image, FillAmountStaysInRange) {
    Image image;
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount, 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount, 0.0f);
    image.SetFillAmount(0.3f);
    // A NaN leaves the last good amount, 0.3, in place.
    image.SetFillAmount(NAN);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.3f);
}
