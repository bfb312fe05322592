/*
 * Small steps for the reward panels that tolerate a missing menu, child or dialog: each has a
 * fallback, a log line or a quiet skip. Coin changes stay in the preferences until the caller
 * saves them.
 */
#include "rewards/RewardSteps.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "services/LongLivedServices.h"
#include "services/MenuLink.h"
#include "ui/PopUpManager.h"

namespace rewards {

void ButtonSound() {
    long_lived::ButtonSound();
}

int Coins() {
    return std::clamp(engine::prefs().GetInt("Coins"), 0, kMaxCoins);
}

void AddCoins(int amount) {
    // True means the menu has taken the amount; going on would pay it twice.
    if (services::menu_link::AddAmount(amount)) return;
    // Added as long long so the sum cannot overflow int before the clamp: 999,999,990 + 50 ends as
    // 999,999,999.
    const long long next = static_cast<long long>(Coins()) + amount;
    engine::prefs().SetInt("Coins", static_cast<int>(std::clamp<long long>(next, 0, kMaxCoins)));
}

engine::GameObject* ChildOf(engine::GameObject* object, size_t index) {
    if (!object) return nullptr;
    engine::GameObject* child = object->GetChild(index);
    if (!child) engine::LogInfo("'{}' has no child {}; step skipped", object->Path(), index);
    return child;
}

void SetChildActive(engine::GameObject* object, size_t index, bool active) {
    if (engine::GameObject* child = ChildOf(object, index)) child->SetActive(active);
}

void Notice(const std::string& heading, const std::string& message) {
    if (auto* dialog = PopUpManager::instance.Get())
        dialog->DisplayPopUp(heading, message);
    else
        engine::LogInfo("no dialog for \"{}\"", heading);
}

}  // namespace rewards
