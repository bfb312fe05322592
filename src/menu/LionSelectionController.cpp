/*
 * Runs the lion roster: it shows one lion with its stats, price and ownership controls, and sells
 * it for coins. Both selectLionBtn methods lead to ShowLion, which stores lionIndex, repaints the
 * buttons and controls, restarts the stat bars and starts an attack pose. Ownership is read from
 * the saved state on demand rather than cached, so BuyLion writes it there and then has lockBuses
 * repaint from it. The purchase, the repaint and the end of the pose share lionIndex, which
 * ShowLion also copies to MainMenuManager.
 */
#include "menu/LionSelectionController.h"

#include <algorithm>

#include "menu/MainMenuManager.h"
#include "menu/MenuSteps.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "services/AdsInappManager.h"
#include "services/MenuLink.h"
#include "ui/PopUpScript.h"
#include "ui/SoundManagerScript.h"

using namespace menu;

namespace {

constexpr size_t kLockOverlay = 1;
constexpr size_t kHighlight = 2;
constexpr size_t kBadgeHolder = 3;
constexpr size_t kLockedBadge = 0;
constexpr size_t kOwnedBadge = 1;
constexpr size_t kLookHolder = 5;
constexpr int kAttackPoses = 3;
constexpr float kAttackPoseSeconds = 1.0f;

void SetBadge(engine::GameObject* button, size_t badge, bool on) {
    if (auto* holder = ChildOf(button, kBadgeHolder))
        if (auto* b = ChildOf(holder, badge)) b->SetActive(on);
}

// "Sound" holds the volume as a float, so its integer reading is 0 and the roar plays; the
// volume itself is applied by the sound manager.
bool SoundSwitchOn() {
    return engine::prefs().GetInt("Sound") == 0;
}

}  // namespace

void LionSelectionController::Awake() {
    instance = this;
}

void LionSelectionController::Start() {
    // The first lion has to be recorded as owned before lockBuses reads ownership, or a new save
    // would paint it as locked.
    engine::prefs().SetInt("lion0", kOwned);
    lockBuses();
}

bool LionSelectionController::Owned(int lion) const {
    return engine::prefs().GetInt(engine::IndexedKey("lion", lion)) == kOwned;
}

// A bad index is logged and answered with null, on which the callers return. The pointer reaches
// into `lions`, so it must not be kept across a change to that vector's size.
const busGarage* LionSelectionController::Record(int lion) const {
    if (lion < 0 || lion >= static_cast<int>(lions.size())) {
        engine::LogInfo("lion roster: no lion {}", lion);
        return nullptr;
    }
    return &lions[lion];
}

// Repaints the roster from saved ownership without changing the selection; it runs at the start
// and again after a purchase.
void LionSelectionController::lockBuses() {
    for (size_t i = 0; i < LionSelectBtn.size(); ++i) {
        engine::GameObject* button = LionSelectBtn[i].Get();
        if (!button) continue;
        // Locked lions stay clickable too, since selecting one is the way to see its price and buy
        // it.
        if (auto* b = button->GetComponent<engine::ui::Button>()) b->interactable = true;
        ShowButtonState(static_cast<int>(i), Owned(static_cast<int>(i)));
        SetChildActive(LionSelectBtn[i], kHighlight, static_cast<int>(i) == lionIndex);
    }
    // The panel keeps showing the lion it showed, with the buttons that belong to it.
    ShowControls(Owned(lionIndex));
    LionQualities(lionIndex);
}

void LionSelectionController::ShowButtonState(int lion, bool owned) {
    // ShowLion has checked the index against `lions`, not against the buttons, so a lion without a
    // button ends here.
    if (lion < 0 || lion >= static_cast<int>(LionSelectBtn.size())) return;
    engine::GameObject* button = LionSelectBtn[lion].Get();
    SetChildActive(LionSelectBtn[lion], kLockOverlay, !owned);
    SetBadge(button, kLockedBadge, !owned);
    SetBadge(button, kOwnedBadge, owned);
}

// Two sets of controls that exclude each other: an owned lion gets the select button and the owned
// look, a locked one the buy button, the lock, the reward offer and the price.
void LionSelectionController::ShowControls(bool owned) {
    engine::SetActive(SelectBtn, owned);
    engine::SetActive(buy, !owned);
    engine::SetActive(LockImage, !owned);
    if (auto* looks = ChildOf(customizedlockimage, kLookHolder)) {
        if (auto* locked = ChildOf(looks, 0)) locked->SetActive(!owned);
        if (auto* own = ChildOf(looks, 1)) own->SetActive(owned);
    }
    engine::SetActive(UnlockLionFromReward, !owned);
    engine::SetActive(prizetag, !owned);
    engine::SetActive(prizetext, !owned);
}

void LionSelectionController::selectLionBtn(int currentLion) {
    ShowLion(currentLion, true);
}

void LionSelectionController::selectLionBtnWithoutSound(int currentLion) {
    ShowLion(currentLion, false);
}

void LionSelectionController::ShowLion(int lion, bool withSound) {
    const busGarage* record = Record(lion);
    if (!record) return;
    // Both copies of the index change after the check above, so a rejected lion leaves the current
    // selection in place.
    lionIndex = lion;
    MainMenuManager* menuManager = MainMenuManager::instance.Get();
    if (menuManager) menuManager->lionIndex = lion;
    // Clearing the highlight on the whole row first leaves a single one lit below, whichever lion
    // was selected before.
    for (size_t i = 0; i < LionSelectBtn.size(); ++i) {
        SetChildActive(LionSelectBtn[i], kHighlight, false);
        SetChildActive(LionSelectBtn[i], kBadgeHolder, true);
    }
    for (const auto& cube : cubes) engine::SetActive(cube, false);
    const bool owned = Owned(lion);
    ShowButtonState(lion, owned);
    SetChildActive(lion < static_cast<int>(LionSelectBtn.size()) ? LionSelectBtn[lion] : nullptr,
                   kHighlight, true);
    ShowControls(owned);
    if (!owned && busprices) busprices->SetText(std::to_string(record->busprice));
    if (owned && menuManager) engine::SetActive(menuManager->LockImage, false);
    LionQualities(lion);
    if (lion < static_cast<int>(cubes.size())) engine::SetActive(cubes[lion], true);
    PlayAttackPose(lion);
    if (withSound && SoundSwitchOn())
        if (auto* sound = SoundManagerScript::instance.Get()) sound->AttackInGameSound();
    StartSequence(StoppingAnimation());
    if (menuManager) menuManager->UpdateCarouselArrows();
}

void LionSelectionController::PlayAttackPose(int lion) {
    if (lion >= static_cast<int>(LionsAnimator.size())) return;
    if (auto* animator = LionsAnimator[lion].Get()) {
        // With three poses this is Range(1, 4), which gives 1 to 3 because the upper end is left
        // out; 0 stays free to mean no attack. While the stage is shown, LionStage reads this
        // number and keeps "isattack" set as long as it is above 0.
        animator->SetInt("attackanimationnum", engine::rng().Range(1, kAttackPoses + 1));
        animator->SetTrigger("Attack");
    }
}

// Real time: the pose ends even while a pop-up has stopped the game.
engine::Sequence LionSelectionController::StoppingAnimation() {
    co_await engine::WaitReal(kAttackPoseSeconds);
    if (lionIndex < static_cast<int>(LionsAnimator.size()))
        if (auto* animator = LionsAnimator[lionIndex].Get())
            animator->SetInt("attackanimationnum", 0);
}

void LionSelectionController::LionQualities(int currentquality) {
    const busGarage* record = Record(currentquality);
    if (!record) return;
    if (lionheading) lionheading->SetText(record->headingtextlion);
    if (powerpercent) powerpercent->SetText(record->powertext);
    if (jumppercent) jumppercent->SetText(record->speedtext);
    // A newer selection's bars replace the ones still filling.
    StopSequence(powerFill_);
    StopSequence(jumpFill_);
    // The record's values go to the bars unscaled, so they have to be fill fractions already:
    // LionManager hands percent / 100 to the same GrowFill, so its 72 matches 0.72 here. The jump
    // bar takes maxspeed, just as its label takes speedtext.
    powerFill_ = StartSequence(GraduallyChangeFillAmount(busPower, record->power));
    jumpFill_ = StartSequence(GraduallyChangeFillAmount(busjump, record->maxspeed));
}

engine::Sequence LionSelectionController::GraduallyChangeFillAmount(
    engine::Ref<engine::ui::Image> targetImage, float finalFillAmount) {
    return GrowFill(std::move(targetImage), finalFillAmount, duration);
}

void LionSelectionController::BuyLion() {
    ButtonSound();
    const busGarage* record = Record(lionIndex);
    if (!record) return;
    // Ownership is checked before the price, because a bought lion's price becomes 0 below and a
    // second press would otherwise pass as a free purchase.
    if (Owned(lionIndex)) {
        engine::LogInfo("lion roster: lion {} is owned already; nothing bought", lionIndex);
        return;
    }
    const int price = record->busprice;
    MainMenuManager* menuManager = MainMenuManager::instance.Get();
    // Having exactly the price is enough: 500 coins buy a 500-coin lion and leave 0, while 499
    // open the panel for too few coins.
    if (Coins() < price) {
        if (menuManager) {
            engine::SetActive(menuManager->NotEnoughCoinsPanel, true);
            RestartTween(menuManager->notEnoughCoinContainer);
            menuManager->PlayUIAnimation("lion", 0);
        }
    } else {
        engine::SetActive(prizetag, false);
        engine::SetActive(prizetext, false);
        // The coins and the lion change in one saved step: a crash keeps both or neither.
        ChangeCoins(-price);
        lions[lionIndex].busprice = 0;
        lions[lionIndex].IsVehicleLocked = false;
        // Owned reads this key, so it has to be written before lockBuses, or the repaint would
        // still show the lion as locked.
        engine::prefs().SetInt(engine::IndexedKey("lion", lionIndex), kOwned);
        engine::prefs().Save();
        lockBuses();
        if (menuManager) menuManager->GetAllCoins();
        if (auto* popUps = PopUpScript::instance.Get()) popUps->UnlockLions();
        services::menu_link::CheckAcheivements();  // Frost and Blaze each open one
        engine::SetActive(SelectBtn, true);
        engine::SetActive(buy, false);
    }
    engine::prefs().Save();
}

void LionSelectionController::WatchAdTo_GetTrialOfLion() {
    ButtonSound();
    // This just requests the advertisement; the saved ownership is not touched here.
    if (auto* ads = Ads("the lion trial advertisement"))
        ads->FetchAndCheckRewardedAd("watch_ad_lion_trial", 0);
}
