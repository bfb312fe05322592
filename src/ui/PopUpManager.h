#pragma once
// The long-lived generic dialog: a heading, a message and one of four button sets (a notice,
// the quit question, the rating request, the instructions notice). One dialog shows at a
// time: one asked for while another is open waits and opens when that one closes.
#include <deque>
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
    void OKPressed() { Close(); }
    void displayApplicationQuitPopup();
    void quitGame();
    void showRatingPopup();
    void RatingYesPressed() { Close(); }
    void RatingLaterPressed() { Close(); }
    void RatingNeverPressed();
    void DisplayInstructionsPopup();
    void InstructionsOKPressed();

  private:
    enum class Kind { Notice, Quit, Rating, Instructions };
    struct Dialog {
        Kind kind;
        std::string heading;  // the instructions keep the texts shown before them
        std::string message;
    };
    void Open(Dialog dialog);
    void Present(const Dialog& dialog);
    void Close();
    bool IsOpen() const;
    bool InstructionsAhead() const;
    void ShowButtons(Kind kind);
    void ShowDialog(bool shown);
    void ShowQuitButtons(bool shown);
    void ShowRatingButtons(bool shown);
    void SetTexts(const std::string& headingText, const std::string& messageText);

    std::deque<Dialog> waiting_;
};
