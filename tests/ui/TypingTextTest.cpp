// Intro texts typed one after the other, by button or by themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldHarness.h"
#include "ui/TypingText.h"

using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Types a list of texts into a label and checks when each one starts, when completion is reported
// and when the label goes. Start builds the label, the typing component and its button, fills in
// their fields and steps one frame so that the component begins with them. Tests then step time
// and watch the text, StringIndex and the completion count. ButtonSystem needs a press after each
// text, while autoTyping moves on by itself. The count belongs to the fixture and is not reset by
// Start.
struct TypingFixture : ::testing::Test {
    WorldHarness h{testing_support::EngineOnly()};
    TypingText* typing = nullptr;
    engine::ui::Text* box = nullptr;
    int completed = 0;

    void Start(TypingType type, std::vector<std::string> texts, int levelSelected = -1) {
        h.prefs().SetInt("LevelSelected", levelSelected);
        engine::GameObject* object = h.world().CreateObject("Intro");
        box = object->AddComponent<engine::ui::Text>();
        typing = object->AddComponent<TypingText>();
        typing->type = type;
        typing->InputText = std::move(texts);
        typing->TextBox = box;
        typing->NextButton = h.world().CreateObject("Next")->AddComponent<engine::ui::Button>();
        typing->OnComplete.AddListener([this] { ++completed; });
        h.StepFrames(1);  // Start
    }
    // Long enough to type any of the texts here; waits end on frame boundaries.
    static constexpr float kTypedSeconds = 6.0f;
};

}  // namespace

// Levels 25 and -1 have no line of their own here, so the scene's first text is typed.
TEST_F(TypingFixture, TheSelectedLevelsIntroLineComesFirst) {
    struct Case {
        int levelSelected;
        std::string firstText;
    };
    const std::vector<Case> cases = {
        {0, "EAT SOME MEAT TO BETTER UNDERSTAND CONTROL!"},
        {6, "A lioness is in danger. Protect her."},
        {5, "Hunt only 3 Ibex to complete your tasks."},
        {19, "Celebrate your victory by hunting with family."},
        {25, "from the scene"},
        {-1, "from the scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelSelected);
        Start(TypingType::ButtonSystem, {"from the scene", "second"}, c.levelSelected);
        h.StepSeconds(kTypedSeconds);
        EXPECT_EQ(box->text, c.firstText);
        // The index has already moved on to the second text, although that one waits for the
        // button.
        EXPECT_EQ(typing->StringIndex, 1);
        // From here until the next Start, typing and box point to destroyed components and must
        // not be used.
        typing->gameObject().world().DestroyImmediate(&typing->gameObject());
    }
}

TEST_F(TypingFixture, ButtonSystemWaitsForThePressBetweenTexts) {
    Start(TypingType::ButtonSystem, {"one", "two", "six"});
    for (const std::string expected : {"one", "two", "six"}) {
        h.StepSeconds(kTypedSeconds);  // typed, and nothing moves on by itself
        EXPECT_EQ(box->text, expected);
        EXPECT_EQ(completed, 0);
        // The third press finds no text left and reports completion, so the count is still 0
        // inside the loop and 1 after it.
        typing->NexttextIfAny();
    }
    EXPECT_EQ(completed, 1);
}

TEST_F(TypingFixture, AutoTypingFollowsOnRightAfterTheLastCharacter) {
    Start(TypingType::autoTyping, {"ab", "cd"}, 40);
    // The last character of text 1 starts text 2 at once: an empty box and its own delay.
    ASSERT_TRUE(h.StepUntil([&] { return typing->StringIndex == 1; }, kTypedSeconds));
    EXPECT_EQ(box->text, "");
    // Stops 0.05 s short of the delay, when no character of the second text may have appeared.
    h.StepSeconds(TypingText::kStartDelaySeconds - 0.05f);
    EXPECT_EQ(box->text, "");
    // Catches the text half typed, to show that completion is not reported before the last
    // character.
    ASSERT_TRUE(h.StepUntil([&] { return box->text == "c"; }, 1.0f));
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(h.StepUntil([&] { return box->text == "cd"; }, 1.0f));
    EXPECT_EQ(completed, 1);  // in the same frame as the last character
}

TEST_F(TypingFixture, TheLabelGoesSomeTimeAfterTheLastTextWhenAsked) {
    Start(TypingType::autoTyping, {"ab"}, 40);
    // Set after typing has begun, so the value has to be read later than the component's start.
    typing->hideAfterSeconds = 1.5f;
    ASSERT_TRUE(h.StepUntil([&] { return completed == 1; }, kTypedSeconds));
    h.StepSeconds(1.4f);
    EXPECT_EQ(box->text, "ab");
    EXPECT_TRUE(box->gameObject().activeSelf());
    // Brings the wait to 1.6 s, just past the 1.5 s asked for; at 1.4 s the label was still there.
    h.StepSeconds(0.2f);
    EXPECT_FALSE(box->gameObject().activeSelf());
}
