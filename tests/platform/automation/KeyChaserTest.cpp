#include "platform/automation/KeyChaser.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using Keys = std::set<std::string>;

TEST(KeyChaser, PicksTheKeysOfTheNearestOfEightDirections) {
    struct Case {
        float bearing;
        Keys keys;
    };
    const Case cases[] = {
        {0.0f, {"w"}},        {20.0f, {"w"}},       {30.0f, {"w", "d"}}, {90.0f, {"d"}},
        {135.0f, {"s", "d"}}, {180.0f, {"s"}},      {-180.0f, {"s"}},    {-90.0f, {"a"}},
        {-50.0f, {"w", "a"}}, {315.0f, {"w", "a"}}, {-340.0f, {"w"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::MovementKeysFor(c.bearing, {}), c.keys) << c.bearing;
}

TEST(KeyChaser, KeepsTheHeldKeysNearASectorsEdge) {
    // Past the edge at 22.5 degrees but inside the slack: still straight ahead.
    EXPECT_EQ(engine::MovementKeysFor(28.0f, {"w", "left shift"}), Keys{"w"});
    // Well past it: the diagonal.
    EXPECT_EQ(engine::MovementKeysFor(40.0f, {"w"}), (Keys{"w", "d"}));
    // Held keys that are no direction are not a sector to keep.
    EXPECT_EQ(engine::MovementKeysFor(28.0f, {"left shift"}), (Keys{"w", "d"}));
}

}  // namespace
