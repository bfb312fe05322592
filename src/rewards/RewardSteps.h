#pragma once
// Steps the reward panels share: the button sound, coins paid, the pop-ups, and safe
// lookups of a panel's children.
#include <string>

#include "platform/object/GameObject.h"

namespace rewards {

inline constexpr int kOwned = 1001;  // a lion owned
inline constexpr int kMaxCoins = 999'999'999;

// When the sound manager exists.
void ButtonSound();
// "Coins" += amount through the menu when it is there, else straight into the saved
// state; the balance stays within 0..kMaxCoins. Not saved.
void AddCoins(int amount);
int Coins();

// Child `index` of the object, or nullptr with a log line when it has none.
engine::GameObject* ChildOf(engine::GameObject* object, size_t index);
inline engine::GameObject* ChildOf(const engine::Ref<engine::GameObject>& object, size_t index) {
    return ChildOf(object.Get(), index);
}
void SetChildActive(engine::GameObject* object, size_t index, bool active);

// The generic dialog's notice, when the dialog exists.
void Notice(const std::string& heading, const std::string& message);

}  // namespace rewards
