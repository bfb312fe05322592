// Frame statistics per scene: a scene's first seconds (loading, first shader builds) are kept
// out of its steady figures, and each scene counts from its own first frame.
#include <gtest/gtest.h>

#include "platform/render/FrameStats.h"

namespace {

using engine::render::FrameStats;

TEST(FrameStats, SteadyFiguresStartAfterEachScenesFirstSeconds) {
    FrameStats stats;
    // Two seconds of menu at 100 ms a frame, then its still frames at 1 ms.
    for (int i = 0; i < 20; ++i) stats.Add("Menu", 100.0, 90.0, 100.0, true);
    for (int i = 0; i < 10; ++i) stats.Add("Menu", 1.0, 0.0, 100.0, false);
    // Play starts counting again from its own first frame.
    stats.Add("Play", 500.0, 450.0, 1500.0, true);
    stats.Add("Play", 20.0, 18.0, 600.0, true);
    stats.Add("Play", 10.0, 9.0, 16.0, true);

    const auto summaries = stats.Summaries();
    ASSERT_EQ(summaries.size(), 2u);
    const auto& menu = summaries[0];
    EXPECT_EQ(menu.frames, 30u);
    EXPECT_EQ(menu.drawn, 20u);
    EXPECT_EQ(menu.steadyFrames, 10u);
    EXPECT_DOUBLE_EQ(menu.steadyCpuMean, 1.0);
    EXPECT_DOUBLE_EQ(menu.steadyFps, 10.0);  // its slow first seconds left out
    EXPECT_NEAR(menu.cpuMean, (20 * 100.0 + 10) / 30.0, 1e-9);
    const auto& play = summaries[1];
    EXPECT_EQ(play.steadyFrames, 1u);  // the third frame begins 2.1 s into the scene
    EXPECT_DOUBLE_EQ(play.steadyCpuMean, 10.0);
    EXPECT_NE(stats.Report().find("scene=Play frames=3 drawn=3"), std::string::npos);
    EXPECT_NE(stats.Report().find("steady_frames=1 steady_cpu_ms_mean=10.000"), std::string::npos);
}

TEST(FrameStats, AShortSceneHasNoSteadyFrames) {
    FrameStats stats;
    stats.Add("Splash", 30.0, 20.0, 500.0, true);
    const auto summary = stats.Summaries().at(0);
    EXPECT_EQ(summary.steadyFrames, 0u);
    EXPECT_DOUBLE_EQ(summary.steadyCpuMean, 0.0);
}

}  // namespace
