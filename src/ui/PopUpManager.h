#pragma once
// The long-lived generic dialog: a heading, a message and one of four button sets (a notice,
// the quit question, the rating request, the instructions notice).
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

class PopUpManager : public engine::Component {
  public:
    static inline engine::Ref<PopUpManager> instance;

    engine::Ref<engine::GameObject> popUpCanvas;
    engine::Ref<engine::ui::Text> popUpHeadingText;
    engine::Ref<engine::ui::Text> popUpMessageText;
    engine::Ref<engine::GameObject> okButton;
    engine::Ref<engine::GameObject> instructionsOkButton;
    engine::Ref<engine::GameObject> appQuitYesButton;
    engine::Ref<engine::GameObject> appQuitNoButton;
    engine::Ref<engine::GameObject> rateYesButton;
    engine::Ref<engine::GameObject> rateLaterButton;
    engine::Ref<engine::GameObject> rateNeverButton;

    void Awake() override;
    void OnDestroy() override;

    void DisplayPopUp(const std::string& HeadingText, const std::string& MessageText);
    void OKPressed() { ShowDialog(false); }
    void displayApplicationQuitPopup();
    void quitGame();
    void showRatingPopup();
    void RatingYesPressed() { ShowDialog(false); }
    void RatingLaterPressed() { ShowDialog(false); }
    void RatingNeverPressed();
    void DisplayInstructionsPopup();
    void InstructionsOKPressed();

  private:
    void ShowDialog(bool shown);
    void ShowQuitButtons(bool shown);
    void ShowRatingButtons(bool shown);
    void SetTexts(const std::string& headingText, const std::string& messageText);
};
