#pragma once
// The achievements panel of the main menu: seven achievements that unlock from career
// progress and from owning Frost and Blaze, each paying its coins once when claimed (with a
// short coin burst). The menu's trophy button shines and carries a badge while one waits.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

class AcheivementScript : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<AcheivementScript> instance;
    static constexpr int kCount = 7;

    std::vector<ObjectRef> claimButtons;  // each with a Button
    std::vector<ObjectRef> claimed;
    std::vector<ObjectRef> lockimage;
    std::vector<engine::Ref<engine::ui::Text>> rewardsText;
    std::vector<int> rewardsValue;
    ObjectRef acheivementbutton;            // the menu's button, with a Shine
    ObjectRef AchievementReadyImage;        // the menu's badge
    std::vector<ObjectRef> CoinsAnaimatin;  // three coin bursts

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckAcheivements();
    void ClaimRewards(int i);

    // Whether the saved progress meets achievement i's condition.
    static bool ConditionMet(int i);
    static bool Unlocked(int i);
    static bool Claimed(int i);

  private:
    void ShowRow(int i);
    void SetClaimable(int i, bool claimable);
    engine::Sequence CoinBurst();
};
