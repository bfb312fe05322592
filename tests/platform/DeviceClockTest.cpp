// The device clock: simulated real time headless, the wall clock in a window.
#include <gtest/gtest.h>

#include "platform/device/Device.h"

TEST(DeviceClock, InAWindowItFollowsTheWallClockNotTheClampedFrameTime) {
    engine::Device device;
    device.SetClock(1'000'000);
    double wall = 500.0;
    device.FollowWallClock([&wall] { return wall; });
    EXPECT_EQ(device.UnixSeconds(), 1'000'000) << "keeps its reading";
    // Twenty slow minutes whose frames the engine counted as far less real time.
    wall += 1200.0;
    device.AdvanceTo(1132.0);
    EXPECT_EQ(device.UnixSeconds(), 1'001'200);
    device.SetClock(5);  // a set clock goes on from there with the wall clock
    wall += 2.5;
    EXPECT_EQ(device.UnixSeconds(), 7);
}
