// Where there is no display, the windowed loop says so in one line and gives up, so the
// program can tell the player to run headless; the game never starts invisibly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/WindowedLoop.h"
#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

namespace {

// Takes an environment variable away for the test's length.
class Unset {
  public:
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~Unset() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(WindowedLoop, WithoutADisplayItLogsOneLineAndReturnsFalse) {
    Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    test::LogCapture log;
    engine::Engine engine(engine::EngineOptions{});
    int frames = 0;
    EXPECT_FALSE(app::RunWindowed(engine, [&] { return ++frames < 3; }));
    EXPECT_EQ(frames, 0) << "no frame runs";
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_NE(log.Problems()[0].text.find("no display"), std::string::npos);
    EXPECT_FALSE(engine.screenshot) << "no screenshot hook is left behind";
}

}  // namespace
