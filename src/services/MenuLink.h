#pragma once
// The menu and the reward panels drawn over it sit on one tier and never include each other;
// what one asks of the other goes through here. The menu scene connects the menu's half (held
// by the menu's life: gone with it), the achievements connect theirs.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace services::menu_link {

struct MenuCalls {
    // The menu's tween groups by name ("menu", "DailyReward"): 1 shows, 0 hides.
    std::function<void(const std::string& panel, int number)> playUIAnimation;
    // "Coins" += amount, not saved.
    std::function<void(int amount)> addAmount;
};

void ConnectMenu(const engine::Object& owner, MenuCalls calls);
// False (with a log line) while no menu is connected.
bool PlayUIAnimation(const std::string& panel, int number);
bool AddAmount(int amount);

void ConnectAchievements(const engine::Object& owner, std::function<void()> check);
// The achievements' check, after the menu refreshed its level buttons or its lions; nothing
// while the scene has no achievements.
void CheckAcheivements();

// Drops both halves (tests, between runs).
void Clear();

}  // namespace services::menu_link
