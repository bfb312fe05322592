#pragma once
// What an earned rewarded advertisement grants, by the reason its request gave. Each reason's
// owner connects its grant once (at program start); the table here decides which grant runs
// for which reason, and which reward pop-up opens before or after it. A reason whose grant is
// not connected grants nothing and opens no pop-up (one log line).
#include <functional>
#include <string>
#include <vector>

namespace services {

class RewardDispatch {
  public:
    // Receives the request's integer argument (a level index, a special-move index or 0).
    using Grant = std::function<void(int argument)>;

    struct Row {
        const char* reason;
        const char* grantKey;     // the connection that grants it
        const char* popUpBefore;  // PopUpScript operation opened before the grant, or null
        const char* popUpAfter;   // ... after it, or null
        const char* savedFlag;    // integer key set to 1 after the grant, or null
    };

    // Connects the grant of a reason; returns the grant it replaces (empty when none).
    static Grant Connect(const std::string& grantKey, Grant grant);
    static void Disconnect(const std::string& grantKey);
    static bool IsConnected(const std::string& grantKey);

    // The table, in the order reasons are matched.
    static const std::vector<Row>& Table();
    // Runs the row of the reason (exact, case-sensitive); false when no row matches.
    static bool Dispatch(const std::string& reason, int argument);
};

}  // namespace services
