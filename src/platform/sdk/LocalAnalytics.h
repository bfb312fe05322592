#pragma once
// The analytics stand-in: events are written as one JSON line each to analytics.jsonl in the
// data directory (kept in memory only when there is none).
#include <fstream>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/StandInOutcomes.h"

namespace engine::sdk {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

struct LoggedEvent {
    std::string name;
    std::optional<AnalyticsParameter> parameter;
};

class LocalAnalytics : public Component, public AnalyticsSdk {
  public:
    AnalyticsOutcome outcome;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) override;
    void LogEvent(const std::string& name,
                  const std::optional<AnalyticsParameter>& parameter = std::nullopt) override;

    const std::vector<LoggedEvent>& events() const { return events_; }

  private:
    Sequence RunCheck(std::function<void(DependencyStatus)> onComplete, float delay,
                      DependencyStatus status);
    void Write(const LoggedEvent& event);

    std::vector<LoggedEvent> events_;
    std::ofstream file_;
    bool fileTried_ = false;
};

}  // namespace engine::sdk
