// The picture check of the windowed script runs: tests/window/run-window-script points
// SAVANNA_SCREENSHOT_CHECK_DIR at the screenshots a script took; each must be a real
// picture. Without the variable there is nothing to check and the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ImageCheck.h"

namespace {

TEST(ScreenshotFiles, EveryScreenshotIsARealPicture) {
    const char* dir = std::getenv("SAVANNA_SCREENSHOT_CHECK_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "run by tests/window/run-window-script";
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".png") continue;
        ++pictures;
        std::string error;
        const auto stats = imagecheck::Measure(entry.path(), error);
        ASSERT_TRUE(stats) << error;
        EXPECT_FALSE(imagecheck::LooksBlank(*stats))
            << entry.path().filename() << ": " << stats->distinctColors << " colours, the "
            << "commonest on " << stats->dominantShare * 100.0f << "% of the picture";
    }
    EXPECT_GT(pictures, 0) << "the script took no screenshot";
}

TEST(ScreenshotFiles, BlankMeansFewColoursOrOneColourAlmostEverywhere) {
    struct Case {
        int colours;
        float dominant;
        bool blank;
    };
    for (const Case& c : {Case{15, 0.2f, true}, Case{16, 0.2f, false}, Case{4000, 0.91f, true},
                          Case{4000, 0.9f, false}}) {
        imagecheck::ImageStats stats;
        stats.distinctColors = c.colours;
        stats.dominantShare = c.dominant;
        EXPECT_EQ(imagecheck::LooksBlank(stats), c.blank) << c.colours << " " << c.dominant;
    }
}

}  // namespace
