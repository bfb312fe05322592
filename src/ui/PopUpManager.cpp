#include "ui/PopUpManager.h"

#include "core/LongLivedController.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PopUpManager::Awake() {
    KeepFirstCopy(instance, *this, CopyRemoval::AtOnce);
}

void PopUpManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void PopUpManager::DisplayPopUp(const std::string& HeadingText, const std::string& MessageText) {
    ShowQuitButtons(false);
    ShowRatingButtons(false);
    Show(okButton, true);
    ShowDialog(true);
    SetTexts(HeadingText, MessageText);
}

void PopUpManager::displayApplicationQuitPopup() {
    ShowQuitButtons(true);
    Show(okButton, false);
    ShowRatingButtons(false);
    SetTexts("Quit Game?", "Are you sure you want to quit?");
    ShowDialog(true);
}

void PopUpManager::quitGame() {
    engine::device().Quit();
}

void PopUpManager::showRatingPopup() {
    ShowRatingButtons(true);
    ShowQuitButtons(false);
    Show(okButton, false);
    SetTexts("RATE OUR GAME", "Please share your valuable review with us on store.");
    ShowDialog(true);
}

void PopUpManager::RatingNeverPressed() {
    engine::prefs().SetInt("NeverRate", 1);
    engine::prefs().Save();
    ShowDialog(false);
}

void PopUpManager::DisplayInstructionsPopup() {
    ShowQuitButtons(false);
    Show(instructionsOkButton, true);
    ShowDialog(true);
}

void PopUpManager::InstructionsOKPressed() {
    ShowDialog(false);
    engine::gameTime().timeScale = 1.0f;
}

void PopUpManager::ShowDialog(bool shown) {
    Show(popUpCanvas, shown);
}

void PopUpManager::ShowQuitButtons(bool shown) {
    Show(appQuitYesButton, shown);
    Show(appQuitNoButton, shown);
}

void PopUpManager::ShowRatingButtons(bool shown) {
    Show(rateYesButton, shown);
    Show(rateLaterButton, shown);
    Show(rateNeverButton, shown);
}

void PopUpManager::SetTexts(const std::string& headingText, const std::string& messageText) {
    if (popUpHeadingText) popUpHeadingText->SetText(headingText);
    if (popUpMessageText) popUpMessageText->SetText(messageText);
}

SAVANNA_REGISTER(PopUpManager) {
    r.Instance([] { return PopUpManager::instance.Get(); })
        .SAVANNA_OP(DisplayPopUp)
        .SAVANNA_OP(OKPressed)
        .SAVANNA_OP(displayApplicationQuitPopup)
        .SAVANNA_OP(quitGame)
        .SAVANNA_OP(showRatingPopup)
        .SAVANNA_OP(RatingYesPressed)
        .SAVANNA_OP(RatingLaterPressed)
        .SAVANNA_OP(RatingNeverPressed)
        .SAVANNA_OP(DisplayInstructionsPopup)
        .SAVANNA_OP(InstructionsOKPressed);
}
