/*
 * Turns saved progress into achievement rows and pays out their coins. CheckAcheivements is the
 * hub: it runs at Start, through the menu link and after a successful claim, first recording met
 * conditions as saved flags, then redrawing the rows from those flags and setting the menu's
 * markers. The lists run in parallel, so an index means the same achievement in the condition
 * table, the labels, the buttons and the saved keys.
 */
#include "rewards/AcheivementScript.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "rewards/RewardSteps.h"
#include "services/MenuLink.h"
#include "ui/PopUpScript.h"

namespace {

constexpr float kBurstStepSeconds = 0.5f;

// The unlock table: a career level reached, or a lion owned.
struct Condition {
    const char* key;
    int atLeast;  // for "LevelUnlocked"; a lion key must hold the owned marker
};
constexpr Condition kConditions[AcheivementScript::kCount] = {
    {"LevelUnlocked", 4},       {"LevelUnlocked", 6},       {"LevelUnlocked", 9},
    {"lion3", rewards::kOwned}, {"lion4", rewards::kOwned}, {"LevelUnlocked", 14},
    {"LevelUnlocked", 18},
};

engine::ui::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

// Gives null past the end of a list, because the loops run over claimButtons and the other lists
// may be shorter.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

}  // namespace

void AcheivementScript::Awake() {
    instance = this;
    services::menu_link::ConnectAchievements(*this, [this] { CheckAcheivements(); });
}

void AcheivementScript::OnDestroy() {
    // Another panel may have taken over the instance in its own Awake; only the current holder may
    // clear it.
    if (instance.Get() == this) instance = nullptr;
}

void AcheivementScript::Start() {
    for (int i = 0; i < static_cast<int>(claimButtons.size()); ++i) {
        if (auto* label = At(rewardsText, i); label && i < static_cast<int>(rewardsValue.size()))
            label->SetText(std::to_string(rewardsValue[i]));
        if (auto* button = ButtonOf(claimButtons[i])) {
            // The index is captured by value, so each button keeps its own row after the loop has
            // ended.
            button->onClick.AddListener(this, [this, i] { ClaimRewards(i); });
            button->interactable = false;
        }
        engine::SetActive(At(claimed, i), false);
    }
    // Must follow the loop, which disables the buttons: this enables again those whose reward is
    // waiting.
    CheckAcheivements();
}

bool AcheivementScript::ConditionMet(int i) {
    if (i < 0 || i >= kCount) return false;
    const Condition& c = kConditions[i];
    const int value = engine::prefs().GetInt(c.key);
    // A lion key must equal the marker exactly, while a level is a threshold: for i = 2 a saved 8
    // fails and 9 passes.
    return c.atLeast == rewards::kOwned ? value == rewards::kOwned : value >= c.atLeast;
}

bool AcheivementScript::Unlocked(int i) {
    return engine::prefs().GetInt(engine::IndexedKey("Acheivement", i)) == 1;
}

bool AcheivementScript::Claimed(int i) {
    return engine::prefs().GetInt(engine::IndexedKey("AcheivementClaimed", i)) == 1;
}

void AcheivementScript::CheckAcheivements() {
    // The flag is set here and not cleared when a condition fails, so an unlocked achievement
    // stays unlocked.
    for (int i = 0; i < kCount; ++i)
        if (ConditionMet(i)) engine::prefs().SetInt(engine::IndexedKey("Acheivement", i), 1);
    bool waiting = false;
    for (int i = 0; i < static_cast<int>(claimButtons.size()); ++i) {
        ShowRow(i);
        waiting = waiting || (Unlocked(i) && !Claimed(i));
    }
    engine::SetActive(AchievementReadyImage, waiting);
    if (acheivementbutton)
        if (auto* shine = acheivementbutton->GetComponent<engine::ui::Shine>())
            shine->shining = waiting;
    auto* popUps = PopUpScript::instance.Get();
    if (waiting && popUps)
        popUps->NewAchievementUnlocked();
    else if (popUps)
        engine::SetActive(popUps->achievementUnlocked, false);
}

// Claimed is tested first because a claimed achievement keeps its unlocked flag. A row with
// neither flag is left as Start set it. The index must come from a loop over claimButtons, which
// is read here without a bounds check.
void AcheivementScript::ShowRow(int i) {
    if (Claimed(i)) {
        engine::SetActive(claimButtons[i], false);
        engine::SetActive(At(lockimage, i), false);
        engine::SetActive(At(claimed, i), true);
    } else if (Unlocked(i)) {
        SetClaimable(i, true);
        engine::SetActive(At(lockimage, i), false);
    }
}

void AcheivementScript::SetClaimable(int i, bool claimable) {
    engine::SetActive(claimButtons[i], true);
    if (auto* button = ButtonOf(claimButtons[i])) button->interactable = claimable;
}

// Pays once: a locked or already claimed achievement pays nothing, whoever presses.
void AcheivementScript::ClaimRewards(int i) {
    // The disabled button is not the only guard: this method is also a registered operation, so an
    // index can arrive without a press.
    if (i < 0 || i >= static_cast<int>(rewardsValue.size()) || !Unlocked(i) || Claimed(i)) {
        engine::LogInfo("achievements: {} has nothing to claim", i);
        return;
    }
    rewards::ButtonSound();
    StartSequence(CoinBurst());
    rewards::AddCoins(rewardsValue[i]);
    // Set before CheckAcheivements, which reads the flag to redraw the row as claimed, and saved
    // together with the coins.
    engine::prefs().SetInt(engine::IndexedKey("AcheivementClaimed", i), 1);
    engine::prefs().Save();
    CheckAcheivements();
    rewards::ButtonSound();
}

// Each burst stays on while the next joins: three of them appear at about 0, 0.5 and 1 second and
// go off together at 1.5.
engine::Sequence AcheivementScript::CoinBurst() {
    for (const auto& coins : CoinsAnaimatin) {
        engine::SetActive(coins, true);
        co_await engine::Wait(kBurstStepSeconds);
    }
    for (const auto& coins : CoinsAnaimatin) engine::SetActive(coins, false);
}

SAVANNA_REGISTER(AcheivementScript) {
    r.Instance([] { return AcheivementScript::instance.Get(); })
        .SAVANNA_OP(CheckAcheivements)
        .SAVANNA_OP(ClaimRewards);
}
