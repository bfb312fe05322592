/*
 * Drives the game with random input, one action at a time, from a generator seeded once.
 * BetweenFrames waits out the frames given to the last action, checks the saved state and the
 * scene, then ends the run or lets Act start the next action. A failed check sets failed_, after
 * which both BetweenFrames and Restart return false. At most one key is held at a time; heldKey_
 * remembers it so that it can be let go before the next action.
 */
#include "app/Monkey.h"

#include <array>
#include <cmath>
#include <iostream>
#include <variant>

#include "app/UiAccess.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/SavedState.h"
#include "platform/ui/Hit.h"
#include "platform/ui/Rect.h"
#include "scenes/GameScenes.h"

namespace app {
namespace {

// Every key a player's hands reach in play and in the menus.
constexpr std::array<const char*, 22> kKeys = {
    "w", "a", "s", "d", "up", "down", "left", "right", "left shift", "space", "f",
    "e", "1", "2", "3", "z",  "x",    "c",    "v",     "b",          "q",     "escape",
};
constexpr int kMaxUnlockedCareerLevel = 19;
constexpr int kMaxUnlockedMazeLevel = 9;
constexpr int kLionCount = 6;
constexpr int kOwned = 1001;

// Integer ranges include both ends, so an index is drawn up to size - 1. Each call advances the
// one generator, so adding, dropping or reordering calls changes what a given seed plays.
template <class T>
T Pick(std::mt19937& random, T low, T high) {
    if constexpr (std::is_integral_v<T>)
        return std::uniform_int_distribution<T>(low, high)(random);
    else
        return std::uniform_real_distribution<T>(low, high)(random);
}

}  // namespace

Monkey::Monkey(int actions, std::uint32_t seed) : actions_(actions), seed_(seed), random_(seed) {}

bool Monkey::BetweenFrames(engine::Engine& engine) {
    if (failed_) return false;
    if (engine.time.frameCount() < resumeAtFrame_) return true;
    // Comes before the count is tested, so the state left by the last action is checked too, as is
    // the starting state before the first one.
    if (const std::string broken = BrokenInvariant(engine); !broken.empty()) {
        Fail(broken);
        return false;
    }
    if (done_ >= actions_) {
        ReleaseKey(engine);
        std::cout << "monkey: " << done_ << " actions, " << restarts_ << " restarts, seed " << seed_
                  << ": every check held" << std::endl;
        return false;
    }
    Act(engine);
    ++done_;
    return true;
}

// Leaves done_ as it is, so the budget of actions carries on across restarts instead of starting
// over.
bool Monkey::Restart(engine::Engine& engine) {
    if (failed_ || done_ >= actions_) return false;
    ++restarts_;
    ReleaseKey(engine);
    engine.CancelQuit();
    const std::string first = FirstSceneName();
    return !first.empty() && engine.scenes.LoadSceneNow(first);
}

void Monkey::Act(engine::Engine& engine) {
    ReleaseKey(engine);
    engine.input.SetTouchCount(Pick(random_, 0, 9) == 0 ? 2 : 0);  // now and then two fingers
    const int roll = Pick(random_, 0, 99);
    // The roll is 0 to 99: 50 in 100 press a button, 15 tap, 20 hold a key and 15 only wait.
    if (roll < 50)
        PressSomething(engine);
    else if (roll < 65)
        TapSomewhere(engine);
    else if (roll < 85)
        HoldAKey(engine);
    else
        lastAction_ = "wait";
    // Every action takes a while: menus tween, sequences wait, prey run.
    const int frames = Pick(random_, 1, roll >= 85 ? 240 : 40);
    // A wait may last up to 240 frames, anything else up to 40. If 30 is drawn at frame 500, the
    // next check and action come at frame 530.
    resumeAtFrame_ = engine.time.frameCount() + frames;
}

void Monkey::PressSomething(engine::Engine& engine) {
    const std::vector<PressableButton> buttons = PressableButtons(engine.world);
    // Without this, size() - 1 below would wrap round on an empty list.
    if (buttons.empty()) return TapSomewhere(engine);
    const PressableButton& button = buttons[Pick<size_t>(random_, 0, buttons.size() - 1)];
    lastAction_ = "press " + button.path;
    std::string why;
    PressPath(engine.world, button.path, why);
}

void Monkey::TapSomewhere(engine::Engine& engine) {
    const glm::vec2 point{Pick(random_, 0.0f, engine::ui::kReferenceResolution.x),
                          Pick(random_, 0.0f, engine::ui::kReferenceResolution.y)};
    lastAction_ = "tap " + std::to_string(int(point.x)) + "," + std::to_string(int(point.y));
    engine::ui::ClickAt(engine.world, point);
}

void Monkey::HoldAKey(engine::Engine& engine) {
    heldKey_ = kKeys[Pick<size_t>(random_, 0, kKeys.size() - 1)];
    lastAction_ = "hold " + heldKey_;
    engine.input.SetKey(heldKey_, true);
}

void Monkey::ReleaseKey(engine::Engine& engine) {
    if (heldKey_.empty()) return;
    engine.input.SetKey(heldKey_, false);
    heldKey_.clear();
}

// Reports the first broken rule it meets and stops there. It only reads the store, so checking
// doesn't alter the run.
std::string Monkey::BrokenInvariant(engine::Engine& engine) const {
    const engine::SavedState& prefs = *engine.prefs;
    if (prefs.GetInt("Coins") < 0) return "Coins is negative";
    const int career = prefs.GetInt("LevelUnlocked");
    if (career < 0 || career > kMaxUnlockedCareerLevel) return "LevelUnlocked out of range";
    const int maze = prefs.GetInt("MazeLevelUnlocked");
    if (maze < 0 || maze > kMaxUnlockedMazeLevel) return "MazeLevelUnlocked out of range";
    for (int i = 0; i < kLionCount; ++i) {
        const std::string key = engine::IndexedKey("lion", i);
        const int owned = prefs.GetInt(key);
        if (owned != 0 && owned != kOwned) return key + " is " + std::to_string(owned);
    }
    for (const auto& [key, value] : prefs.All())
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f))
            return key + " holds a number that is not finite";
    const std::string& scene = engine.scenes.ActiveSceneName();
    if (!scene.empty() && !engine.scenes.HasScene(scene)) return "unknown scene " + scene;
    return "";
}

void Monkey::Fail(const std::string& what) {
    failed_ = true;
    std::cout << "monkey: FAILED after action " << done_ << " (" << lastAction_ << "): " << what
              << "; replay with --monkey " << actions_ << " --seed " << seed_ << std::endl;
}

}  // namespace app
