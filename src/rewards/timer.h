#pragma once
// The spin wheel's cooldown: one spin per cooldown, its end kept in the saved state
// ("NextSpinTime"), the time left shown as a countdown. A spin draws a prize from the weighted
// table, pays it and starts the cooldown in one saved step at the press, then turns the wheel
// until it lands on that prize.
#include <cstdint>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/SpinPrize.h"

class timer : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<timer> instance;

    engine::Ref<engine::ui::Button> spinButton;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Text> menuTimerText;  // under the menu's SPIN button
    std::int64_t nextSpinTime = 0;                // Unix seconds
    bool canSpin = true;
    float timernum = 6 * 3600.0f;  // the cooldown, seconds

    // The wheel: one segment per prize, the pointer's light on the segment it passes.
    ObjectRef wheelPanel;
    std::vector<ObjectRef> segments;  // child 0: the light
    std::vector<SpinPrize> prizes;
    ObjectRef readyMark;  // the menu's dot while a spin waits

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSpinButtonClicked();
    void SpinWheel();
    void UpdateTimerDisplay();
    void OpenWheel();
    void CloseWheel();

    int lastPrize = -1;  // the index drawn by the last spin

  private:
    void HoldCooldown(std::int64_t now);
    engine::Sequence TurnTo(int prize);
    void Light(int segment);
    bool turning_ = false;
};
