// The long-lived generic dialog: each button set, and what its buttons do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenes/LongLivedControllers.h"
#include "support/WorldHarness.h"
#include "ui/PopUpManager.h"

using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Drives the one long-lived dialog through its public calls and through presses on its buttons.
// The fixture loads a scene built for it before each test, and the tests then read the result back
// by object path: which buttons are active, what the labels say and whether the dialog object is
// active. They start with a single open and close, go on to the time scale, a saved preference and
// the quit request, and end with several dialogs waiting their turn.
const std::vector<std::string> kButtons = {"OK",      "InstructionsOK", "QuitYes",  "QuitNo",
                                           "RateYes", "RateLater",      "RateNever"};

struct DialogFixture : ::testing::Test {
    WorldHarness h{testing_support::EngineOnly()};

    // The scene has to be registered before it can be loaded by name. A failed assertion here
    // makes gtest skip the test body, so no test goes on to use the dialog instance without its
    // scene.
    void SetUp() override {
        h.RegisterScene("Screen", [](engine::World& w) { scenes::AddPopUpManager(w); });
        ASSERT_TRUE(h.LoadScene("Screen"));
    }
    PopUpManager& dialog() { return *PopUpManager::instance; }
    static std::string Path(const std::string& button) {
        return "PopUpManager/Dialog/Box/" + button;
    }
    // Collects names in the order of kButtons, whatever the order of opening or layout. Expected
    // lists are compared element by element, so they must follow that order too, and a button
    // absent from kButtons would go unnoticed.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> shown;
        for (const auto& b : kButtons)
            if (h.Active(Path(b))) shown.push_back(b);
        return shown;
    }
    bool Open() { return h.Active("PopUpManager/Dialog"); }
};

}  // namespace

// The cases run one after another on the same dialog, so a button left over from the previous case
// shows up as a mismatch: after the notice, the quit case accepts QuitYes and QuitNo but no OK.
TEST_F(DialogFixture, EachDialogShowsItsTextsAndButtonsAndItsButtonsCloseIt) {
    struct Case {
        const char* name;
        std::function<void(PopUpManager&)> open;
        std::string heading, message;
        std::vector<std::string> buttons;
        std::string closeWith;
    };
    const std::vector<Case> cases = {
        {"notice",
         [](PopUpManager& d) { d.DisplayPopUp("LIONS", "Lions rest 20 hours a day."); },
         "LIONS",
         "Lions rest 20 hours a day.",
         {"OK"},
         "OK"},
        {"quit",
         &PopUpManager::displayApplicationQuitPopup,
         "Quit Game?",
         "Are you sure you want to quit?",
         {"QuitYes", "QuitNo"},
         "QuitNo"},
        {"rating",
         &PopUpManager::showRatingPopup,
         "RATE OUR GAME",
         "Please share your valuable review with us on store.",
         {"RateYes", "RateLater", "RateNever"},
         "RateLater"},
        {"rating yes",
         &PopUpManager::showRatingPopup,
         "RATE OUR GAME",
         "Please share your valuable review with us on store.",
         {"RateYes", "RateLater", "RateNever"},
         "RateYes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(dialog());
        EXPECT_TRUE(Open());
        EXPECT_EQ(h.Text("PopUpManager/Dialog/Box/Heading"), c.heading);
        EXPECT_EQ(h.Text("PopUpManager/Dialog/Box/Message"), c.message);
        EXPECT_EQ(ShownButtons(), c.buttons);
        ASSERT_EQ(h.Press(Path(c.closeWith)), "");
        EXPECT_FALSE(Open());
    }
    // Covers the quit dialog closed with QuitNo: no case presses QuitYes, so no quit may have been
    // requested.
    EXPECT_FALSE(h.engine().QuitRequested());
}

TEST_F(DialogFixture, InstructionsKeepTheTextsAndRestartTime) {
    dialog().DisplayPopUp("HOW TO HUNT", "Stay downwind.");
    // Closes the notice so that the instructions open at once instead of queueing behind it. Its
    // heading must survive the closing, because DisplayInstructionsPopup takes no texts of its
    // own.
    dialog().OKPressed();
    // The test stops time itself, so the scale of 1 at the end has to come from pressing
    // InstructionsOK.
    h.engine().time.timeScale = 0.0f;
    dialog().DisplayInstructionsPopup();
    EXPECT_TRUE(h.Active(Path("InstructionsOK")));
    EXPECT_EQ(h.Text("PopUpManager/Dialog/Box/Heading"), "HOW TO HUNT");
    ASSERT_EQ(h.Press(Path("InstructionsOK")), "");
    EXPECT_FALSE(Open());
    EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1.0f);
}

TEST_F(DialogFixture, NeverRateIsSavedAndYesToQuitEndsTheGame) {
    dialog().showRatingPopup();
    ASSERT_EQ(h.Press(Path("RateNever")), "");
    EXPECT_EQ(h.prefs().GetInt("NeverRate"), 1);
    EXPECT_FALSE(Open());

    dialog().displayApplicationQuitPopup();
    ASSERT_EQ(h.Press(Path("QuitYes")), "");
    EXPECT_TRUE(h.engine().QuitRequested());
}

// The rating request, then the instructions: one dialog at a time, each with its own
// buttons, and time runs again only when the instructions (which stopped it) close.
TEST_F(DialogFixture, DialogsQueueAndTimeReturnsWithTheLastOneThatStoppedIt) {
    dialog().showRatingPopup();
    h.engine().time.timeScale = 0.0f;
    dialog().DisplayInstructionsPopup();
    dialog().DisplayPopUp("LIONS", "Lions rest 20 hours a day.");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"RateYes", "RateLater", "RateNever"}));
    ASSERT_EQ(h.Press(Path("RateLater")), "");
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"InstructionsOK"});
    // The instructions bring no texts, so the rating heading stays. Had the queued notice written
    // its texts when it was requested, LIONS would already stand here.
    EXPECT_EQ(h.Text("PopUpManager/Dialog/Box/Heading"), "RATE OUR GAME");
    EXPECT_FLOAT_EQ(h.engine().time.timeScale, 0.0f);
    ASSERT_EQ(h.Press(Path("InstructionsOK")), "");
    // Time runs again although the notice is about to show, since a plain notice does not hold it.
    EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1.0f);
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"OK"});
    EXPECT_EQ(h.Text("PopUpManager/Dialog/Box/Heading"), "LIONS");
    ASSERT_EQ(h.Press(Path("OK")), "");
    EXPECT_FALSE(Open());
}
