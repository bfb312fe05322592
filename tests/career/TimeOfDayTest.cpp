// The light of the four times of day comes from the shipped time-of-day.json; a broken file
// says which file and field, and the game falls back to the afternoon's light.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/data/Assets.h"
#include "platform/data/DataFile.h"
#include "scenes/career/GroundProps.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;

// Returns the message of the DataError, or an empty string when the text loads. Other exception
// types pass through and fail the test. The stream is a temporary, so the file is flushed and
// closed before LoadTimesOfDay reads it.
std::string LoadError(const std::string& text) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "time-of-day.json";
    std::ofstream(file) << text;
    try {
        LoadTimesOfDay(file);
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(TimeOfDay, TheShippedFileGivesEachTimeItsOwnLight) {
    const auto times = LoadTimesOfDay(engine::AssetPath("time-of-day.json"));
    ASSERT_EQ(times.size(), 4u);
    // Compares each pair once; four times of day make six pairs.
    for (size_t a = 0; a < times.size(); ++a)
        for (size_t b = a + 1; b < times.size(); ++b)
            EXPECT_NE(times[a].sunColor, times[b].sunColor) << a << " and " << b;
    // Lookup by name must agree with the order of the list, where night is last. An unknown name
    // gives the default Environment's colour instead of an error.
    EXPECT_EQ(TimeOfDay("night").fogEnd, times[3].fogEnd);
    EXPECT_NEAR(glm::length(TimeOfDay("dawn").sunDirection), 1.0f, 1e-5f);
    EXPECT_EQ(TimeOfDay("teatime").sunColor, engine::render::Environment{}.sunColor);
}

TEST(TimeOfDay, ABrokenFileNamesTheFileAndTheField) {
    // The three other times are valid and empty, so a fault in a row can come only from what it
    // writes before them. 1e39 is valid JSON but beyond a float's range of about 3.4e38, and a
    // zero vector has no direction to normalise.
    const std::string rest = R"("noon": {}, "dusk": {}, "night": {})";
    const struct {
        std::string text;
        std::string names;
    } cases[] = {
        {R"({"noon": {}, "dusk": {}, "night": {}})", "dawn: missing"},
        {R"({"dawn": {}, "evening": {}, )" + rest + "}", "evening"},
        {R"({"dawn": {"sunColour": [1, 1, 1]}, )" + rest + "}", "dawn.sunColour"},
        {R"({"dawn": {"sunColor": [1, -1, 0]}, )" + rest + "}", "dawn.sunColor"},
        {R"({"dawn": {"sunColor": [1, 1e39, 0]}, )" + rest + "}", "dawn.sunColor"},
        {R"({"dawn": {"sunDirection": [0, 0, 0]}, )" + rest + "}", "dawn.sunDirection"},
        {R"({"dawn": {"fogStart": 90, "fogEnd": 60}, )" + rest + "}", "dawn.fogEnd"},
        {R"({"dawn": 3, )" + rest + "}", "dawn"},
        {R"({"dawn": {)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.text);
        EXPECT_THAT(error, HasSubstr("time-of-day.json: ")) << c.text;
        EXPECT_THAT(error, HasSubstr(c.names)) << c.text;
    }
    EXPECT_EQ(LoadError("{\"dawn\": {}, " + rest + "}"), "") << "every field may be left out";
}
