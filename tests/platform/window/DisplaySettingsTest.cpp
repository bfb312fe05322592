// The display settings come from the saved state; a value that is not one of the choices is
// the default, said once, and the frame cap sets how short a frame may be.
#include <gtest/gtest.h>

#include <string>

#include "platform/store/SavedState.h"
#include "platform/window/DisplaySettings.h"
#include "support/LogCapture.h"

namespace {

using engine::DisplayMode;
using engine::DisplaySettings;

// These tests feed a reader from in-memory stores and compare the settings it returns, then check
// the free functions that clamp a scale and time the frames. The reader keeps a memory of what it
// has reported, so a test that counts reports holds one reader across its reads and opens its log
// capture before the first of them. Reader() names the stored keys, and the tests write under
// those same names.
engine::DisplaySettingsReader Reader() {
    return engine::DisplaySettingsReader({"DisplayMode", "VSync", "FrameCap", "UiScale",
                                          "RunInBackground", "Resolution", "TextSize"});
}

TEST(DisplaySettings, AFreshStoreGivesTheDefaults) {
    auto store = engine::SavedState::InMemory();
    const DisplaySettings s = Reader().Read(*store);
    EXPECT_EQ(s.mode, DisplayMode::Windowed);
    EXPECT_TRUE(s.vsync);
    EXPECT_EQ(s.frameCap, 60);
    EXPECT_EQ(s.uiScale, 100);
    EXPECT_FALSE(s.runInBackground);
}

TEST(DisplaySettings, StoredChoicesAreRead) {
    auto store = engine::SavedState::InMemory();
    // The first five values differ from the defaults checked above, so a key that went unread
    // would show.
    store->SetInt("DisplayMode", 2);
    store->SetInt("VSync", 0);
    // Zero is a valid choice here and reads as kUnlimited; it does not fall back to 60.
    store->SetInt("FrameCap", 0);
    store->SetInt("UiScale", 150);
    store->SetInt("RunInBackground", 1);
    store->SetString("Resolution", "1600x900");
    store->SetInt("TextSize", 125);
    const DisplaySettings s = Reader().Read(*store);
    EXPECT_EQ(s.mode, DisplayMode::Borderless);
    EXPECT_FALSE(s.vsync);
    EXPECT_EQ(s.frameCap, DisplaySettings::kUnlimited);
    EXPECT_EQ(s.uiScale, 150);
    EXPECT_TRUE(s.runInBackground);
    EXPECT_EQ(s.resolution, (engine::WindowResolution{1600, 900}));
    EXPECT_EQ(s.textSize, 125);
}

TEST(DisplaySettings, ABadValueIsTheDefaultReportedOnce) {
    struct Case {
        const char* key;
        // The value may hold a string, a float or an int, so a case can store the wrong type under
        // a key.
        engine::SavedState::Value value;
    };
    // 79 and 151 lie one step outside the 80 to 150 range. 60.0f equals the default cap but is
    // still reported, because a float is not accepted for an int. An out-of-range int for TextSize
    // is missing here because it is clamped, not replaced by the default.
    const Case cases[] = {
        {"DisplayMode", 3},
        {"DisplayMode", -1},
        {"DisplayMode", std::string("full")},
        {"VSync", 2},
        {"FrameCap", 75},
        {"FrameCap", 60.0f},
        {"UiScale", 79},
        {"UiScale", 151},
        {"RunInBackground", -1},
        {"Resolution", std::string("big")},
        {"Resolution", std::string("1280x720x2")},
        {"Resolution", std::string("100x100")},
        {"Resolution", 1280},
        {"TextSize", std::string("large")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto store = engine::SavedState::InMemory();
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The choice is made at compile time: with a plain if, every setter would have to
                // compile for every held type, such as SetFloat for a string.
                if constexpr (std::is_same_v<T, std::string>)
                    store->SetString(c.key, v);
                else if constexpr (std::is_same_v<T, float>)
                    store->SetFloat(c.key, v);
                else
                    store->SetInt(c.key, v);
            },
            c.value);
        // Opened anew for each case, after the store is written, so the count below covers this
        // case's two reads alone.
        test::LogCapture log;
        auto reader = Reader();
        // Comparing whole structs also shows that one bad key leaves the other settings at their
        // defaults.
        EXPECT_EQ(reader.Read(*store), DisplaySettings{});
        EXPECT_EQ(reader.Read(*store), DisplaySettings{}) << "read every frame";
        ASSERT_EQ(log.Problems().size(), 1u);
        EXPECT_NE(log.Problems()[0].text.find(c.key), std::string::npos);
    }
}

TEST(DisplaySettings, ATextSizeOutOfRangeIsClampedAndReportedOnce) {
    auto store = engine::SavedState::InMemory();
    test::LogCapture log;
    auto reader = Reader();
    // Four reads give two reports: 300 is used as 150 and reported on its first read, then 10 is
    // used as 80 and reported once more, though no good value came between them.
    for (const auto& [stored, used] : {std::pair{300, 150}, std::pair{10, 80}}) {
        store->SetInt("TextSize", stored);
        EXPECT_EQ(reader.Read(*store).textSize, used);
        EXPECT_EQ(reader.Read(*store).textSize, used);
    }
    ASSERT_EQ(log.Problems().size(), 2u);
    EXPECT_NE(log.Problems()[0].text.find("TextSize holds int 300"), std::string::npos);
}

TEST(DisplaySettings, ABadValueMendedAndBrokenAgainIsReportedAgain) {
    auto store = engine::SavedState::InMemory();
    test::LogCapture log;
    auto reader = Reader();
    store->SetInt("FrameCap", 7);
    reader.Read(*store);
    // The good value must be read, not just stored, for the reader to forget its earlier report;
    // the second 7 then counts as new.
    store->SetInt("FrameCap", 30);
    EXPECT_EQ(reader.Read(*store).frameCap, 30);
    store->SetInt("FrameCap", 7);
    reader.Read(*store);
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST(DisplaySettings, UiScaleFromAControlStaysInRange) {
    // A scale from a control goes to the nearest bound, while a stored 79 or 151 above gives the
    // default.
    EXPECT_EQ(engine::ClampUiScale(40), 80);
    EXPECT_EQ(engine::ClampUiScale(125), 125);
    EXPECT_EQ(engine::ClampUiScale(400), 150);
}

TEST(DisplaySettings, TheFrameCapSetsTheShortestFrame) {
    struct Case {
        int cap;
        bool drew;
        float seconds;
    };
    // A frame that drew nothing lasts at least 1/60 s: caps of 120 and 0 are both held to that,
    // while a cap of 30 keeps its longer 1/30 s.
    const Case cases[] = {
        {30, true, 1.0f / 30},  {60, true, 1.0f / 60},   {120, true, 1.0f / 120}, {0, true, 0.0f},
        {30, false, 1.0f / 30}, {120, false, 1.0f / 60}, {0, false, 1.0f / 60},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(engine::ShortestFrameSeconds(c.cap, c.drew), c.seconds)
            << "cap " << c.cap << (c.drew ? " drawn" : " still");
}

// Frames end on a 60 Hz schedule: a late one is made up by the next ones, a stall is not.
TEST(DisplaySettings, FramesKeepToTheirSchedule) {
    struct Case {
        // Both are times on the same clock, not lengths of a wait.
        double now, due;
    };
    const double step = 1.0 / 60;
    const Case cases[] = {
        {0.004, step},   // early: waits until the frame's end
        {0.030, step},   // late by most of a frame: the next frame is due sooner
        {0.070, step},   // a few frames behind: still made up
        {0.500, 0.500},  // a stall: the schedule starts again
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(engine::NextFrameDue(0.0, step, c.now), c.due) << "at " << c.now;
    EXPECT_DOUBLE_EQ(engine::NextFrameDue(1.0, 0.0, 1.25), 1.25);  // uncapped: never waits
}

}  // namespace
