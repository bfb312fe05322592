#include "services/RewardDispatch.h"

#include <map>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"

namespace services {
namespace {

std::map<std::string, RewardDispatch::Grant>& Grants() {
    static std::map<std::string, RewardDispatch::Grant> grants;
    return grants;
}

// The reward pop-ups belong to the scene's PopUpScript; a scene without one shows none.
void OpenPopUp(const char* operation) {
    if (!operation) return;
    const std::string qualified = std::string("PopUpScript.") + operation;
    const engine::CallResult result = engine::Registry::Get().Call(qualified, {}, engine::world());
    if (!result.ok) engine::LogInfo("reward pop-up {} skipped: {}", qualified, result.error);
}

}  // namespace

RewardDispatch::Grant RewardDispatch::Connect(const std::string& grantKey, Grant grant) {
    Grant previous = std::exchange(Grants()[grantKey], std::move(grant));
    return previous;
}

void RewardDispatch::Disconnect(const std::string& grantKey) {
    Grants().erase(grantKey);
}

bool RewardDispatch::IsConnected(const std::string& grantKey) {
    auto it = Grants().find(grantKey);
    return it != Grants().end() && it->second;
}

const std::vector<RewardDispatch::Row>& RewardDispatch::Table() {
    static const std::vector<Row> table{
        {"MenuRewarded100Coins", "MenuRewarded100Coins", nullptr, "Reward2x", nullptr},
        // The coin shop pays like the menu's 100-coin offer.
        {"Store", "MenuRewarded100Coins", nullptr, "Reward2x", nullptr},
        {"CompleteRewarded", "CompleteRewarded", nullptr, nullptr, nullptr},
        {"SpecialAttack", "SpecialAttack", nullptr, nullptr, nullptr},
        {"AutoAttack", "AutoAttack", nullptr, nullptr, nullptr},
        {"UnlockLevelsAd", "UnlockLevelsAd", "WatchAd_To_Unlock", nullptr, nullptr},
        {"PlayLevelsAd", "PlayLevelsAd", "WatchAd_To_Play", nullptr, nullptr},
        {"MazeUnlockLevelsAd", "MazeUnlockLevelsAd", "WatchAd_To_Unlock", nullptr, nullptr},
        {"MazePlayLevelsAd", "MazePlayLevelsAd", "WatchAd_To_Play", nullptr, nullptr},
        {"ModeRewarded", "ModeRewarded", nullptr, nullptr, nullptr},
        {"watch_ad_lion_trial", "watch_ad_lion_trial", "WatchAd_To_TialLion", nullptr,
         "triallionreset"},
        {"daily_reward_double", "daily_reward_double", nullptr, nullptr, nullptr},
        // The special-move buttons: a watched advertisement must not go for nothing.
        {"SpecialmoveFrist", "SpecialmoveFrist", nullptr, nullptr, nullptr},
        {"SpecialmoveSecond", "SpecialmoveSecond", nullptr, nullptr, nullptr},
        {"SpecialmoveThird", "SpecialmoveThird", nullptr, nullptr, nullptr},
        {"Specialmovefourth", "Specialmovefourth", nullptr, nullptr, nullptr},
        {"SpecialmoveFifth", "SpecialmoveFifth", nullptr, nullptr, nullptr},
    };
    return table;
}

bool RewardDispatch::Dispatch(const std::string& reason, int argument) {
    for (const Row& row : Table()) {
        if (reason != row.reason) continue;
        auto it = Grants().find(row.grantKey);
        if (it == Grants().end() || !it->second) {
            // No pop-up either: it would announce a reward the player never gets.
            engine::LogInfo("reward \"{}\": nothing grants it yet; nothing granted", reason);
            return true;
        }
        OpenPopUp(row.popUpBefore);
        auto grant = it->second;  // a grant may connect or disconnect others
        grant(argument);
        if (row.savedFlag) engine::prefs().SetInt(row.savedFlag, 1);
        OpenPopUp(row.popUpAfter);
        return true;
    }
    engine::LogInfo("reward \"{}\": not a known reason; nothing granted", reason);
    return false;
}

}  // namespace services
