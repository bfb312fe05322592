#pragma once
// Steps every menu panel shares: the single-touch guard, the button sound, the ad manager and
// its loading cover, analytics events, the saved balance, and safe lookups of child objects.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Image.h"

namespace services {
class AdsInappManager;
}

namespace menu {

inline constexpr int kOwned = 1001;  // a lion owned, a mode opened
inline constexpr int kMaxCoins = 999'999'999;

// A guarded button ignores a press while more than one finger is on the screen.
bool MoreThanOneFinger();
// When the sound manager exists.
void ButtonSound();
// The ad manager, or nullptr with a log line naming the step that is skipped.
services::AdsInappManager* Ads(const char* step);
void ShowLoadingCover(bool shown);
// ("MainMenu", "ButtonClick", "Play") and the like; skipped without an ad manager.
void LogMenuEvent(const std::string& category, const std::string& action, const std::string& label);

// The saved balance, held to 0..kMaxCoins.
int Coins();
// Adds (or, negative, takes) coins; the balance stays within 0..kMaxCoins. Not saved.
void ChangeCoins(int amount);

// Child `index` of the object, or nullptr with a log line when it has no such child.
engine::GameObject* ChildOf(engine::GameObject* object, size_t index);
inline engine::GameObject* ChildOf(const engine::Ref<engine::GameObject>& object, size_t index) {
    return ChildOf(object.Get(), index);
}
void SetChildActive(const engine::Ref<engine::GameObject>& object, size_t index, bool active);

// The one tween an object carries: forward, backwards or from its start.
void PlayTweenForward(const engine::Ref<engine::GameObject>& object);
void PlayTweenBackwards(const engine::Ref<engine::GameObject>& object);
void RestartTween(const engine::Ref<engine::GameObject>& object);

// A stat bar growing from empty to `target` in `duration` seconds of game time, ending exactly
// at it.
engine::Sequence GrowFill(engine::Ref<engine::ui::Image> image, float target, float duration);

}  // namespace menu
