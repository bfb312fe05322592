#pragma once
// The lion roster: six lions to flip through, each with its name and two stat bars that fill
// over five seconds. An owned lion can be played; a locked one can be bought with coins or
// lent for one level through a rewarded advertisement. Ownership lives in the saved state
// ("lion0" .. "lion5": 1001 owned).
#include <vector>

#include "menu/busGarage.h"
#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LionSelectionController : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<LionSelectionController> instance;

    // Child 1: the lock overlay, child 2: the current lion's highlight, child 3: the badge
    // holder (its child 0 the locked badge, child 1 the owned badge).
    std::vector<ObjectRef> LionSelectBtn;
    std::vector<busGarage> lions;  // the six lions of data/lions.json, in roster order
    engine::Ref<engine::ui::Image> busPower, busjump;
    engine::Ref<engine::ui::Text> lionheading, powerpercent, jumppercent;
    std::vector<ObjectRef> cubes;  // the lions on show; only the current one is on
    int lionIndex = 0;
    ObjectRef buy;
    float duration = 5.0f;  // seconds a stat bar takes to fill
    ObjectRef SelectBtn;
    engine::Ref<engine::ui::Text> busprices;
    ObjectRef LockImage;
    ObjectRef customizedlockimage;  // child 5: child 0 the locked look, child 1 the owned look
    ObjectRef UnlockLionFromReward;
    ObjectRef prizetext, prizetag;
    std::vector<engine::Ref<engine::Animator>> LionsAnimator;  // "attackanimationnum"

    void Awake() override;
    void Start() override;

    void lockBuses();
    void selectLionBtn(int currentLion);
    void selectLionBtnWithoutSound(int currentLion);
    void LionQualities(int currentquality);
    engine::Sequence GraduallyChangeFillAmount(engine::Ref<engine::ui::Image> targetImage,
                                               float finalFillAmount);
    void BuyLion();
    void WatchAdTo_GetTrialOfLion();
    engine::Sequence StoppingAnimation();

    bool Owned(int lion) const;

  private:
    void ShowLion(int lion, bool withSound);
    void ShowButtonState(int lion, bool owned);
    void ShowControls(bool owned);
    void PlayAttackPose(int lion);
    const busGarage* Record(int lion) const;

    engine::SequenceId powerFill_ = 0;
    engine::SequenceId jumpFill_ = 0;
};
