#pragma once
// Facts about the device: its clock (Unix seconds and the local culture's date-and-time
// text), network reachability, model, platform, store identifier, screen, links, quitting.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PlatformKind { Android, IPhonePlayer, Desktop };

class Device {
  public:
    Device();

    // The device clock: starts at the system time (or where it was set) and advances with
    // the run's real time, which headless is the simulated real time.
    std::int64_t UnixSeconds() const;
    void SetClock(std::int64_t unixSeconds);
    void MoveClock(std::int64_t seconds);
    // Called by the engine every frame with the real clock since start.
    void AdvanceTo(double realtimeSinceStartup);
    // In a window the clock follows the wall clock instead (seconds from any fixed point;
    // the steady clock when not given): slow frames, whose real time the engine clamps,
    // then cannot make it fall behind. The clock keeps its current reading.
    void FollowWallClock(std::function<double()> seconds = nullptr);

    // The local culture's default date-and-time text ("12/23/2026 7:26:25 AM") and its parser.
    std::string LocalTimeText() const;
    static std::string FormatLocalTime(std::int64_t unixSeconds);
    static std::optional<std::int64_t> ParseLocalTime(const std::string& text);

    bool networkReachable = true;
    std::string model;                              // the hardware model name
    PlatformKind platform = PlatformKind::Android;  // the game's store build is Android's
    std::string storeIdentifier = "com.savannahunt.lionhunter";
    glm::ivec2 screenSize{1920, 1080};
    bool keepScreenAwake = false;

    // Opens a web address with the system's opener (windowed), never through a shell;
    // every address asked for is kept in openedUrls.
    void OpenURL(const std::string& url);
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;

    // Ends the application at the end of the frame.
    void Quit();
    std::function<void()> quitHandler;

  private:
    double Now() const;
    std::int64_t clockBase_ = 0;  // Unix seconds at realBase_
    double realBase_ = 0.0;
    double realNow_ = 0.0;
    std::function<double()> wallSeconds_;  // set when following the wall clock
};

}  // namespace engine
