/*
 * Shows one dialog at a time on a shared canvas and queues the rest. Each request goes through
 * Open, which either presents the dialog or puts it in waiting_; the button handlers call Close,
 * which hides the canvas and presents the oldest one waiting. Whether a dialog is open is read
 * from the canvas itself, not from a separate flag.
 */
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
    // A removed extra copy must not clear the reference to the one that was kept.
    if (instance.Get() == this) instance.Reset();
}

void PopUpManager::DisplayPopUp(const std::string& HeadingText, const std::string& MessageText) {
    Open({Kind::Notice, HeadingText, MessageText});
}

void PopUpManager::displayApplicationQuitPopup() {
    Open({Kind::Quit, "Quit Game?", "Are you sure you want to quit?"});
}

void PopUpManager::quitGame() {
    engine::device().Quit();
}

void PopUpManager::showRatingPopup() {
    Open({Kind::Rating, "RATE OUR GAME", "Please share your valuable review with us on store."});
}

// Saves the refusal at once, then closes like the other rating buttons.
void PopUpManager::RatingNeverPressed() {
    engine::prefs().SetInt("NeverRate", 1);
    engine::prefs().Save();
    Close();
}

void PopUpManager::DisplayInstructionsPopup() {
    Open({Kind::Instructions, "", ""});
}

// The instructions are shown while game time stands still; it runs again once the last of
// them closes.
void PopUpManager::InstructionsOKPressed() {
    // Close comes first because it may present the next dialog, which the check below must see.
    // With a notice now open and more instructions waiting behind it, time stays stopped.
    Close();
    if (!InstructionsAhead()) engine::gameTime().timeScale = 1.0f;
}

void PopUpManager::Open(Dialog dialog) {
    if (IsOpen()) {
        waiting_.push_back(std::move(dialog));
        return;
    }
    Present(dialog);
}

// Sets buttons and texts before the canvas appears, so the earlier dialog's content does not show.
void PopUpManager::Present(const Dialog& dialog) {
    ShowButtons(dialog.kind);
    if (dialog.kind != Kind::Instructions) SetTexts(dialog.heading, dialog.message);
    ShowDialog(true);
}

void PopUpManager::Close() {
    ShowDialog(false);
    if (waiting_.empty()) return;
    // The dialog is moved out before pop_front destroys its place in the queue.
    Dialog next = std::move(waiting_.front());
    waiting_.pop_front();
    Present(next);
}

// Without a canvas this is false, so Open presents each dialog directly and queues none.
bool PopUpManager::IsOpen() const {
    return popUpCanvas && popUpCanvas->activeSelf();
}

bool PopUpManager::InstructionsAhead() const {
    // The kind of the open dialog is not stored, so its button tells it. The canvas is tested too,
    // because Close hides only the canvas and leaves the button active.
    if (IsOpen() && instructionsOkButton && instructionsOkButton->activeSelf()) return true;
    for (const Dialog& dialog : waiting_)
        if (dialog.kind == Kind::Instructions) return true;
    return false;
}

// Each dialog shows its own buttons only, so no button of an earlier one is left over it.
void PopUpManager::ShowButtons(Kind kind) {
    Show(okButton, kind == Kind::Notice);
    ShowQuitButtons(kind == Kind::Quit);
    ShowRatingButtons(kind == Kind::Rating);
    Show(instructionsOkButton, kind == Kind::Instructions);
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
