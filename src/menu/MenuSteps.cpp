/*
 * Gives the menu panels small steps that tolerate absent objects: a missing sound manager, ad
 * manager, child or tween skips the step. The coin balance lives in the saved preferences under
 * "Coins" and is clamped on both reading and writing. GrowFill is the one step that lasts over
 * several frames; the others finish at once.
 */
#include "menu/MenuSteps.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Tween.h"
#include "services/AdsInappManager.h"
#include "ui/SoundManagerScript.h"

namespace menu {

bool MoreThanOneFinger() {
    return engine::input().touchCount() > 1;
}

void ButtonSound() {
    if (auto* sound = SoundManagerScript::instance.Get()) sound->ButtonSoundClip();
}

services::AdsInappManager* Ads(const char* step) {
    services::AdsInappManager* ads = services::AdsInappManager::instance.Get();
    if (!ads) engine::LogInfo("menu: no ad manager; {} skipped", step);
    return ads;
}

// Looks the manager up directly and not through Ads, so a missing one leaves no log line.
void ShowLoadingCover(bool shown) {
    if (auto* ads = services::AdsInappManager::instance.Get()) ads->ShowLongLoading(shown);
}

void LogMenuEvent(const std::string& category, const std::string& action,
                  const std::string& label) {
    if (auto* ads = Ads("the analytics event")) ads->LogEventInGame(category, action, label);
}

int Coins() {
    return std::clamp(engine::prefs().GetInt("Coins"), 0, kMaxCoins);
}

// The sum is made in long long because a full balance plus a large amount can exceed an int.
// Adding 50 to 999,999,990 gives 999,999,999, and taking 300 from 200 gives 0, so a buyer's
// balance must be checked beforehand.
void ChangeCoins(int amount) {
    const long long next = static_cast<long long>(Coins()) + amount;
    engine::prefs().SetInt("Coins", static_cast<int>(std::clamp<long long>(next, 0, kMaxCoins)));
}

engine::GameObject* ChildOf(engine::GameObject* o, size_t index) {
    if (!o) return nullptr;
    engine::GameObject* child = o->GetChild(index);
    if (!child) engine::LogInfo("menu: '{}' has no child {}; step skipped", o->Path(), index);
    return child;
}

void SetChildActive(const engine::Ref<engine::GameObject>& object, size_t index, bool active) {
    if (engine::GameObject* child = ChildOf(object, index)) child->SetActive(active);
}

void PlayTweenForward(const engine::Ref<engine::GameObject>& object) {
    if (auto* tween = engine::ui::TweenOf(object)) tween->PlayForward();
}

void PlayTweenBackwards(const engine::Ref<engine::GameObject>& object) {
    if (auto* tween = engine::ui::TweenOf(object)) tween->PlayBackwards();
}

void RestartTween(const engine::Ref<engine::GameObject>& object) {
    if (auto* tween = engine::ui::TweenOf(object)) tween->Restart();
}

// The image is fetched again after every frame, as it may be destroyed during the wait. With
// target 0.8 and duration 0.5, the bar shows 0.4 after 0.25 seconds; a last frame that overshoots
// is clamped to 0.8. The duration must be above 0 for the bar to fill.
engine::Sequence GrowFill(engine::Ref<engine::ui::Image> image, float target, float duration) {
    float elapsed = 0.0f;
    if (auto* bar = image.Get()) bar->SetFillAmount(0.0f);
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += engine::gameTime().deltaTime();
        const float shown = std::clamp(elapsed / duration, 0.0f, 1.0f) * target;
        if (auto* bar = image.Get()) bar->SetFillAmount(shown);
    }
}

}  // namespace menu
