#pragma once
// The analytics service as the game sees it: a dependency check, then events with a name and
// at most one string parameter.
#include <functional>
#include <optional>
#include <string>

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(const std::string& name);

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::optional<AnalyticsParameter>& parameter = std::nullopt) = 0;
};

}  // namespace engine::sdk
