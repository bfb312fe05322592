/*
 * Fills one shared pop-up panel with a reward, unlock or no-ads text and decides what closing it
 * leads to. The openers go through Open, which can stop game time, and many then store a next step
 * in the prefs; OpenByReward sets the show_ad flag instead. BackFromPopUp sets time running and
 * reads both values to choose between hiding now, next frame or later, and going on to the lions.
 * The achievement banner is separate: a sequence of its own fits it to the window, plays its two
 * tweens and switches it off.
 */
#include "ui/PopUpScript.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"
#include "ui/SoundManagerScript.h"

namespace {

constexpr const char* kCongratulation = "CONGRATULATION";
constexpr const char* kNoAdsHeading = "Not Ads Available";
constexpr const char* kNoAdsMessage =
    "We Were Unable To Find Any Ads To Show! Please Try Again Shortly.";
constexpr bool kStopsTime = true;
constexpr bool kKeepsTime = false;

// What closing the pop-up does next ("Rewrdedunlocklevel").
constexpr int kNothingMore = 0;
constexpr int kGoToLions = 1;
constexpr int kCloseLater = 5;
constexpr float kCloseLaterSeconds = 0.5f;

constexpr float kBannerShownSeconds = 2.0f;
constexpr float kBannerLeavingSeconds = 1.0f;
constexpr float kBannerSmallest = 0.4f;    // of its size, on the shortest screen
constexpr float kBannerWidthShare = 0.9f;  // of the window's width, at most

// The step lives in the prefs until the pop-up closes, and a later opener overwrites it.
void SetNext(int value) {
    engine::prefs().SetInt("Rewrdedunlocklevel", value);
}

// Calls an operation of another screen's controller when the scene has one.
bool CallIfPresent(const std::string& className, const std::string& operation) {
    engine::World& world = engine::world();
    // Returns false both when the scene has no such controller and when the call fails; only the
    // failure is logged as a warning.
    if (!engine::Registry::Get().ResolveTarget(className, world)) return false;
    const auto result = engine::Registry::Get().Call(className + "." + operation, {}, world);
    if (!result.ok) engine::LogWarn("PopUpScript: {}.{}: {}", className, operation, result.error);
    return result.ok;
}

// Restarts each tween with this id; when none has it, nothing happens.
void PlayTween(engine::GameObject& object, const std::string& id) {
    for (auto* tween : object.GetComponents<engine::ui::Tween>())
        if (tween->id == id) tween->Restart();
}

}  // namespace

void PopUpScript::Awake() {
    if (!instance) instance = this;
}

// Missing parts are skipped one by one, so time can stop even when there is no panel to show.
void PopUpScript::Open(const std::string& headingText, const std::string& messageText,
                       bool stopsTime) {
    if (heading) heading->SetText(headingText);
    if (message) message->SetText(messageText);
    if (popUpPanel) popUpPanel->SetActive(true);
    if (stopsTime) engine::gameTime().timeScale = 0.0f;
}

// The flag makes BackFromPopUp hide the panel on the next frame and leave the stored next step
// unread.
void PopUpScript::OpenByReward(const std::string& headingText, const std::string& messageText) {
    Open(headingText, messageText, kKeepsTime);
    engine::prefs().SetInt("show_ad", 1);
    engine::prefs().Save();
}

void PopUpScript::ClaimReward(int amount) {
    OpenByReward(kCongratulation, "YOU HAVE BEEN REWARDED " + std::to_string(amount) + " COINS");
}

// The message comes first here, while OpenByReward takes the heading first. The two flags are
// ignored.
void PopUpScript::ShowPopup(const std::string& Message, const std::string& Heading, bool, bool) {
    OpenByReward(Heading, Message);
}

void PopUpScript::UnlockLions() {
    Open(kCongratulation, "YOU HAVE UNLOCKED THIS LION", kKeepsTime);
    SetNext(kCloseLater);
}

void PopUpScript::UnlockedAOneLion() {
    Open(kCongratulation, "YOU HAVE UNLOCKED A NEW LIONS..", kStopsTime);
    SetNext(kCloseLater);
}

// The one opener whose closing leads on to the lion panel.
void PopUpScript::WatchAd_To_Play() {
    Open(kCongratulation, "NEW LEVEL ALERT! PLAY ONCE", kStopsTime);
    SetNext(kGoToLions);
}

void PopUpScript::WatchAd_To_Unlock() {
    Open(kCongratulation, "YOU HAVE UNLOCKED A NEW LEVEL.", kStopsTime);
    SetNext(kCloseLater);
}

void PopUpScript::WatchAd_To_TialLion() {
    Open(kCongratulation, "YOU GET A FREE TRIAL OF LION..!!", kStopsTime);
}

void PopUpScript::Reward2x() {
    Open(kCongratulation, "You're Rewarded 100 Coins", kStopsTime);
    SetNext(kCloseLater);
}

void PopUpScript::levelcompleteRewardedBefore() {
    Open(kCongratulation, "You've doubled your reward", kStopsTime);
    SetNext(kNothingMore);
}

void PopUpScript::MazeUnlockFreeGamePlay() {
    Open(kCongratulation, "YOU HAVE UNLOCKED THE MAZE MODE", kStopsTime);
    SetNext(kCloseLater);
}

void PopUpScript::UnlockFreeGamePlay() {
    Open(kCongratulation, "YOU HAVE UNLOCKED THE FREE GAME PLAY MODE", kStopsTime);
    SetNext(kCloseLater);
}

void PopUpScript::NotAdsAvailable() {
    Open(kNoAdsHeading, kNoAdsMessage, kStopsTime);
    SetNext(kCloseLater);
}

// Differs from NotAdsAvailable only in the closing: this one hides at once, the other after half a
// second.
void PopUpScript::MainGameNotAdsAvailable() {
    Open(kNoAdsHeading, kNoAdsMessage, kStopsTime);
    SetNext(kNothingMore);
}

void PopUpScript::BackFromPopUp() {
    // Time goes back to normal speed whether or not this pop-up had stopped it.
    engine::gameTime().timeScale = 1.0f;
    if (auto sound = SoundManagerScript::instance) sound->ButtonSoundClip();
    engine::SavedState& prefs = engine::prefs();
    // The daily calendar handed over to this pop-up: it closes its own panel.
    if (prefs.GetString("CurrentPanelName") == "MainMenu" &&
        !CallIfPresent("DAILYREWARDSCRIPT", "CloseRewardFromPopUp"))
        Hide();
    switch (prefs.GetInt("show_ad")) {
        case 0:
            ContinueAfterClose(prefs.GetInt("Rewrdedunlocklevel"));
            break;
        case 1:
            // Cleared so that the next close follows the stored step again, unless another reward
            // opens first.
            prefs.SetInt("show_ad", 0);
            prefs.Save();
            StartSequence(HideNextFrame());
            break;
        default:
            break;
    }
}

// Steps that were carried out are reset to kNothingMore, so a later close does not repeat them.
void PopUpScript::ContinueAfterClose(int next) {
    switch (next) {
        case kNothingMore:
            Hide();
            break;
        case kGoToLions:
            Hide();
            // Not finding the menu is normal in other scenes, so the panel just closes.
            if (!CallIfPresent("MainMenuManager", "Go_Lions"))
                engine::LogDebug("PopUpScript: no menu here, so no lion panel to open");
            SetNext(kNothingMore);
            break;
        case kCloseLater:
            StartSequence(HideAfter(kCloseLaterSeconds));
            SetNext(kNothingMore);
            break;
        default:
            break;  // an unknown step leaves the panel open
    }
}

void PopUpScript::Hide() {
    if (popUpPanel) popUpPanel->SetActive(false);
}

engine::Sequence PopUpScript::HideAfter(float gameSeconds) {
    co_await engine::Wait(gameSeconds);
    Hide();
}

engine::Sequence PopUpScript::HideNextFrame() {
    co_await engine::NextFrame();
    Hide();
}

void PopUpScript::NewAchievementUnlocked() {
    StartSequence(PlayAchievementBanner());
}

// Shows the banner for 2 s, gives the leaving tween 1 s, then switches the banner off. It is
// tested again after each wait, as it may be gone by then.
engine::Sequence PopUpScript::PlayAchievementBanner() {
    if (!achievementUnlocked) co_return;
    FitAchievementBanner();
    achievementUnlocked->SetActive(true);
    PlayTween(*achievementUnlocked, "movedown");
    co_await engine::Wait(kBannerShownSeconds);
    if (achievementUnlocked) PlayTween(*achievementUnlocked, "moveup");
    co_await engine::Wait(kBannerLeavingSeconds);
    if (achievementUnlocked) achievementUnlocked->SetActive(false);
}

// Picks one scale for both axes from the window's height, the free height and the width. The
// caller must have checked that the banner exists.
void PopUpScript::FitAchievementBanner() {
    auto* rect = achievementUnlocked->GetComponent<engine::ui::RectTransform>();
    // The sizes are divisors below, so zero or negative ones leave the scale as it was.
    if (!rect || rect->sizeDelta.x <= 0.0f || rect->sizeDelta.y <= 0.0f) return;
    const glm::vec2 area = engine::ui::ScreenArea().size();
    const float height = area.y / engine::ui::kReferenceResolution.y;
    // How many times the banner's height fits into the window once the clearance is taken off.
    const float room = (area.y - achievementClearance) / rect->sizeDelta.y;
    const float width = area.x * kBannerWidthShare / rect->sizeDelta.x;
    // A taller window enlarges the banner up to achievementLargest, and a lower one does not
    // shrink it here. The inner max keeps the upper bound at 1 or more, since std::clamp needs its
    // bounds in order.
    const float grown = std::clamp(height, 1.0f, std::max(1.0f, achievementLargest));
    // The tightest limit wins, but not below kBannerSmallest: grown 1.3, room 0.9 and width 2 give
    // 0.9, while a room of 0.2 gives 0.4.
    const float scale = std::max(kBannerSmallest, std::min({grown, room, width}));
    achievementUnlocked->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

SAVANNA_REGISTER(PopUpScript) {
    r.Instance([] { return PopUpScript::instance.Get(); })
        .SAVANNA_OP(ClaimReward)
        .SAVANNA_OP(ShowPopup)
        .SAVANNA_OP(UnlockLions)
        .SAVANNA_OP(UnlockedAOneLion)
        .SAVANNA_OP(WatchAd_To_Play)
        .SAVANNA_OP(WatchAd_To_Unlock)
        .SAVANNA_OP(WatchAd_To_TialLion)
        .SAVANNA_OP(Reward2x)
        .SAVANNA_OP(levelcompleteRewardedBefore)
        .SAVANNA_OP(MazeUnlockFreeGamePlay)
        .SAVANNA_OP(UnlockFreeGamePlay)
        .SAVANNA_OP(NotAdsAvailable)
        .SAVANNA_OP(MainGameNotAdsAvailable)
        .SAVANNA_OP(BackFromPopUp)
        .SAVANNA_OP(NewAchievementUnlocked);
}
