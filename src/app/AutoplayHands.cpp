/*
 * Carries out the bot's clicks and key taps and times the pause after them. A tap spans two
 * frames: Tap presses the key and the next BeforeFrame lets it go. Click and Tap do not check
 * Resting themselves, so the caller must ask first.
 */
#include "app/AutoplayHands.h"

#include <iostream>

#include "app/UiAccess.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/GameWindow.h"
#include "platform/window/InputRouter.h"
#include "platform/window/SentKeys.h"

namespace app {
namespace {

// A player's pause between two presses: long enough for a panel's tween to settle.
constexpr double kPressPause = 0.6;

}  // namespace

void AutoplayHands::BeforeFrame(engine::Engine& engine) {
    if (tapped_.empty()) return;
    engine::SendKey(engine, tapped_, false);
    tapped_.clear();
}

void AutoplayHands::Click(engine::Engine& engine, engine::GameObject& control) {
    const glm::vec2 point = engine::ui::WorldRectOf(control).center();
    if (verbose_)
        std::cerr << "autoplay: click " << control.Path() << " \"" << LabelText(control) << "\"\n";
    if (engine::GameWindow* window = engine::GameWindow::Open())
        window->QueueClick(point);
    else
        engine::TapAt(engine.world, point);
    Rest(engine, kPressPause);
}

void AutoplayHands::Tap(engine::Engine& engine, const std::string& key) {
    // Frees a key still down from an earlier tap; overwriting tapped_ would lose track of it and
    // leave it held.
    BeforeFrame(engine);
    if (verbose_) std::cerr << "autoplay: key " << key << "\n";
    if (engine::SendKey(engine, key, true)) tapped_ = key;
    Rest(engine, kPressPause);
}

void AutoplayHands::Rest(engine::Engine& engine, double seconds) {
    // A new rest replaces the old one, even a longer one. A click at 10.0 s rests until 10.6 s.
    restUntil_ = engine.time.realtimeSinceStartup() + seconds;
}

bool AutoplayHands::Resting(const engine::Engine& engine) const {
    return engine.time.realtimeSinceStartup() < restUntil_;
}

}  // namespace app
