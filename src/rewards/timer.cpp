/*
 * Drives the wheel from one saved end time. UpdateTimerDisplay derives canSpin, the labels and the
 * button from it, and Update repeats that while the wait lasts. A press settles the prize first
 * and then starts TurnTo, a sequence that moves the light over several frames and ends with the
 * pop-up. Until it ends, turning_ blocks another press and the closing of the panel.
 */
#include "rewards/timer.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "rewards/RewardClock.h"
#include "rewards/RewardSteps.h"
#include "services/MenuLink.h"
#include "ui/PopUpScript.h"

namespace {

constexpr int kTurns = 3;  // whole turns before the wheel slows onto the prize
constexpr float kFirstStepSeconds = 0.04f;
constexpr float kLastStepSeconds = 0.3f;

}  // namespace

void timer::Awake() {
    instance = this;
}

void timer::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void timer::Start() {
    const std::int64_t now = engine::device().UnixSeconds();
    // A missing or unreadable end time counts as now, so a spin is ready at once.
    nextSpinTime = rewards::ReadLocalTime("NextSpinTime").value_or(now);
    if (auto* button = spinButton.Get())
        button->onClick.AddListener(this, [this] { OnSpinButtonClicked(); });
    UpdateTimerDisplay();
}

void timer::Update() {
    // Once the wait is over the display stays as it is, so there is nothing to refresh until a
    // press clears canSpin.
    if (!canSpin) UpdateTimerDisplay();
}

// The clock moved back, before this scene or while it runs: the wait never reads longer than
// one cooldown from now.
void timer::HoldCooldown(std::int64_t now) {
    const auto cooldown = static_cast<std::int64_t>(timernum);
    // With the default 21600 s, an end 30000 s ahead is pulled back to 21600; exactly 21600, as
    // right after a press, is left alone.
    if (nextSpinTime <= now + cooldown) return;
    engine::LogWarn("spin: the cooldown ended {} s from now; the clock moved back",
                    nextSpinTime - now);
    nextSpinTime = now + cooldown;
    rewards::WriteLocalTime("NextSpinTime", nextSpinTime);
    engine::prefs().Save();
}

void timer::UpdateTimerDisplay() {
    const std::int64_t now = engine::device().UnixSeconds();
    // Runs before the subtraction because it may lower nextSpinTime.
    HoldCooldown(now);
    const std::int64_t remaining = nextSpinTime - now;
    canSpin = remaining <= 0;
    const std::string text = rewards::CountdownText(remaining);
    if (auto* label = timerText.Get()) label->SetText(text);
    if (auto* label = menuTimerText.Get()) label->SetText(text);
    engine::SetActive(readyMark, canSpin);
    if (auto* button = spinButton.Get()) button->interactable = canSpin && !turning_;
}

// The prize and the next cooldown are saved together at the press: a crash while the wheel
// turns neither loses the prize nor gives a second spin.
void timer::OnSpinButtonClicked() {
    // Checked afresh at the press: this is also a registered operation, so the button's
    // interactable state alone doesn't guard it.
    UpdateTimerDisplay();
    if (!canSpin || turning_) return;
    rewards::ButtonSound();
    // The table is loaded at the first spin and kept; a list filled beforehand is used as it
    // stands.
    if (prizes.empty()) prizes = LoadSpinPrizes();
    lastPrize = DrawSpinPrize(prizes, engine::rng());
    rewards::AddCoins(prizes[lastPrize].coins);
    nextSpinTime = engine::device().UnixSeconds() + static_cast<std::int64_t>(timernum);
    rewards::WriteLocalTime("NextSpinTime", nextSpinTime);
    engine::prefs().Save();
    // Lets Update start counting down again.
    canSpin = false;
    SpinWheel();
}

void timer::SpinWheel() {
    // -1 means nothing has been drawn yet, possible because SpinWheel can be called as an
    // operation on its own.
    if (lastPrize < 0) return;
    StartSequence(TurnTo(lastPrize));
}

void timer::Light(int segment) {
    for (size_t k = 0; k < segments.size(); ++k)
        rewards::SetChildActive(segments[k].Get(), 0, static_cast<int>(k) == segment);
}

engine::Sequence timer::TurnTo(int prize) {
    // Set before the refresh, which reads it to disable the button.
    turning_ = true;
    UpdateTimerDisplay();
    const int count = static_cast<int>(segments.size());
    if (count > 0) {
        // Whole turns plus the prize index make the last step land on the prize: with 8 segments
        // and prize 5 there are 29 steps, and 29 % 8 is 5.
        const int steps = kTurns * count + prize;
        for (int step = 0; step <= steps; ++step) {
            Light(step % count);
            // Slows down as it nears the prize.
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The cube holds the wait short early and stretches it late: 0.04 s at the start, 0.04
            // + 0.26 * 0.125 = 0.0725 s halfway, 0.3 s on the prize.
            co_await engine::Wait(kFirstStepSeconds +
                                  (kLastStepSeconds - kFirstStepSeconds) * t * t * t);
        }
    }
    turning_ = false;
    UpdateTimerDisplay();
    if (auto* popUps = PopUpScript::instance.Get()) popUps->ClaimReward(prizes[prize].coins);
}

void timer::OpenWheel() {
    rewards::ButtonSound();
    services::menu_link::PlayUIAnimation("menu", 0);
    engine::SetActive(wheelPanel, true);
}

void timer::CloseWheel() {
    if (turning_) return;
    rewards::ButtonSound();
    engine::SetActive(wheelPanel, false);
    services::menu_link::PlayUIAnimation("menu", 1);
}

SAVANNA_REGISTER(timer) {
    r.Instance([] { return timer::instance.Get(); })
        .SAVANNA_OP(OnSpinButtonClicked)
        .SAVANNA_OP(SpinWheel)
        .SAVANNA_OP(OpenWheel)
        .SAVANNA_OP(CloseWheel);
}
