/*
 * Stores callbacks for the menu and for the achievements, each with the life token of the object
 * that connected them. There is one slot for each, so connecting again replaces the earlier
 * callbacks. Every call checks the token and the callback before running it, and otherwise does
 * nothing beyond a possible log line.
 */
#include "services/MenuLink.h"

#include <memory>

#include "platform/log/Log.h"
#include "platform/object/Ref.h"

namespace services::menu_link {
namespace {

// A half of the link with the life of its owner.
template <class Calls>
struct Half {
    // Weak, so the link does not prolong the token's life; a cleared half has no token and counts
    // as not live.
    std::weak_ptr<engine::LifeToken> life;
    Calls calls{};

    bool Live() const {
        auto token = life.lock();
        return token && token->alive;
    }
};

Half<MenuCalls>& Menu() {
    // Allocated once and never deleted, so it outlasts static destruction at program exit.
    static auto* half = new Half<MenuCalls>();
    return *half;
}

Half<std::function<void()>>& Achievements() {
    static auto* half = new Half<std::function<void()>>();
    return *half;
}

}  // namespace

void ConnectMenu(const engine::Object& owner, MenuCalls calls) {
    Menu() = {owner.Life(), std::move(calls)};
}

bool PlayUIAnimation(const std::string& panel, int number) {
    const auto& menu = Menu();
    if (!menu.Live() || !menu.calls.playUIAnimation) {
        engine::LogInfo("no menu here; its \"{}\" animation {} skipped", panel, number);
        return false;
    }
    auto play = menu.calls.playUIAnimation;  // a call may connect another menu
    play(panel, number);
    return true;
}

bool AddAmount(int amount) {
    const auto& menu = Menu();
    if (!menu.Live() || !menu.calls.addAmount) return false;
    auto add = menu.calls.addAmount;
    add(amount);
    return true;
}

void ConnectAchievements(const engine::Object& owner, std::function<void()> check) {
    Achievements() = {owner.Life(), std::move(check)};
}

void CheckAcheivements() {
    const auto& achievements = Achievements();
    if (!achievements.Live() || !achievements.calls) return;
    // The copy keeps the running function intact if it reconnects or clears this half.
    auto check = achievements.calls;
    check();
}

void Clear() {
    Menu() = {};
    Achievements() = {};
}

}  // namespace services::menu_link
