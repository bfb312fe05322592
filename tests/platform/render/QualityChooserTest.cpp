// The graphics quality is chosen once, on the first start, from measured frames, and saved;
// a saved choice is used as it is and never measured again.
#include <gtest/gtest.h>

#include "platform/render/QualityChooser.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/SavedState.h"
#include "support/LogCapture.h"

namespace {

using engine::render::QualityChooser;
using engine::render::RenderQuality;

constexpr const char* kKey = "GraphicsQuality";

// Feeds frames of one cost until the chooser decides; the number of frames it took.
int RunUntilChosen(QualityChooser& chooser, float (*cost)(int level)) {
    for (int frame = 1; frame <= 10000; ++frame)
        if (chooser.AddWorldFrame(cost(chooser.level()))) return frame;
    return -1;
}

TEST(QualityChooser, PicksTheHighestLevelThatHolds60AndSavesItOnce) {
    struct Case {
        const char* what;
        float (*cost)(int level);
        int chosen;
    };
    for (const Case& c : {
             Case{"fast everywhere", [](int) { return 0.005f; }, RenderQuality::kHigh},
             Case{"only medium and low hold 60",
                  [](int level) { return level == RenderQuality::kHigh ? 0.03f : 0.012f; },
                  RenderQuality::kMedium},
             Case{"nothing holds 60: low is the floor", [](int) { return 0.09f; },
                  RenderQuality::kLow},
         }) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        auto prefs = engine::SavedState::InMemory();
        QualityChooser chooser(prefs.get(), kKey);
        EXPECT_TRUE(chooser.choosing());
        EXPECT_GT(RunUntilChosen(chooser, c.cost), 0);
        EXPECT_FALSE(chooser.choosing());
        EXPECT_EQ(chooser.level(), c.chosen);
        EXPECT_EQ(prefs->GetInt(kKey, -1), c.chosen);
        // Once chosen, nothing more is measured or saved.
        prefs->SetInt(kKey, 7);
        EXPECT_FALSE(chooser.AddWorldFrame(1.0f));
        EXPECT_EQ(prefs->GetInt(kKey, -1), 7);
    }
}

TEST(QualityChooser, ASavedChoiceIsNotMeasuredAgain) {
    auto prefs = engine::SavedState::InMemory();
    prefs->SetInt(kKey, RenderQuality::kLow);
    QualityChooser chooser(prefs.get(), kKey);
    EXPECT_FALSE(chooser.choosing());
    EXPECT_EQ(chooser.level(), RenderQuality::kLow);
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(chooser.AddWorldFrame(0.001f));
    EXPECT_EQ(chooser.level(), RenderQuality::kLow) << "fast frames do not raise a saved level";
    EXPECT_EQ(prefs->GetInt(kKey, -1), RenderQuality::kLow);
}

TEST(QualityChooser, AnOutOfRangeSavedLevelIsHeldToTheNearestWithALine) {
    test::LogCapture log;
    auto prefs = engine::SavedState::InMemory();
    prefs->SetInt(kKey, 9);
    QualityChooser chooser(prefs.get(), kKey);
    EXPECT_FALSE(chooser.choosing());
    EXPECT_EQ(chooser.level(), RenderQuality::kHigh);
    EXPECT_EQ(log.Problems().size(), 1u);
}

}  // namespace
