// The caret typewriter shared by the loading screen and the level-complete screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldHarness.h"
#include "ui/CaretTypewriter.h"

using engine::ui::Text;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// StartTyping takes a component to run on, so this one exists to carry the typewriter.
class TypewriterHost : public engine::Component {
  public:
    CaretTypewriter typewriter;
};

// The members depend on their order: the object comes from the harness's world, and the label and
// host are added to that object.
struct TypewriterFixture : ::testing::Test {
    WorldHarness h{testing_support::EngineOnly()};
    engine::GameObject* object = h.world().CreateObject("Label");
    Text* label = object->AddComponent<Text>();
    TypewriterHost* host = object->AddComponent<TypewriterHost>();

    // Types `text` and samples the label at the given seconds after StartTyping.
    std::vector<std::string> TypeAndSample(const std::string& text, bool caretBeforeDelay,
                                           const std::vector<float>& at) {
        host->typewriter.textObject = label;
        host->typewriter.leadingCharBeforeDelay = caretBeforeDelay;
        // StartTyping is given no text, so the label must already hold it.
        label->SetText(text);
        host->typewriter.StartTyping(*host);
        std::vector<std::string> seen;
        float now = 0.0f;
        for (float t : at) {
            // The times count from the start and must ascend; for 0.5 and 1.05 this steps 0.5 s,
            // then 0.55 s.
            h.StepSeconds(t - now);
            now = t;
            seen.push_back(label->text);
        }
        return seen;
    }
};

}  // namespace

TEST_F(TypewriterFixture, CaretFollowsEachCharacterAndGoesAtTheEnd) {
    struct Case {
        std::string text;
        bool caretBeforeDelay;
        std::vector<std::string> expected;  // at 0.5, 1.05, 1.15, 1.25, 1.35, 3.0 s
    };
    // The first character comes after 1 s and the next ones 0.1 s apart, so "abc" is whole at 1.2
    // s and loses its caret at 1.3 s. The samples fall between those steps. "né" shows that a
    // character of two bytes counts as one step.
    const std::vector<Case> cases = {
        {"abc", true, {"|", "a|", "ab|", "abc|", "abc", "abc"}},
        {"abc", false, {"", "a|", "ab|", "abc|", "abc", "abc"}},
        // The caret takes off exactly one character a step, so a "|" in the text survives.
        {"a|b", true, {"|", "a|", "a||", "a|b|", "a|b", "a|b"}},
        {"", true, {"|", "", "", "", "", ""}},
        {"", false, {"", "", "", "", "", ""}},
        {"né", false, {"", "n|", "né|", "né", "né", "né"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(
            TypeAndSample(c.text, c.caretBeforeDelay, {0.5f, 1.05f, 1.15f, 1.25f, 1.35f, 3.0f}),
            c.expected);
    }
}

TEST_F(TypewriterFixture, TwentyCharactersEndThreeSecondsAfterStart) {
    const std::string text(20, 'x');
    // The twentieth character comes at 1 + 19 × 0.1 = 2.9 s and the caret goes at 3.0 s, so the
    // samples lie on either side of the end.
    const auto seen = TypeAndSample(text, true, {2.95f, 3.05f});
    EXPECT_EQ(seen[0], text + "|");
    EXPECT_EQ(seen[1], text);
}

TEST_F(TypewriterFixture, ANewTextStopsTheOneStillBeingTyped) {
    TypeAndSample("first tip", false, {1.25f});
    EXPECT_EQ(label->text, "fir|");
    // The sample at 0 s runs no frame, so the empty label is the work of StartTyping itself. Had
    // the first text gone on, its characters would show up in the later sample.
    const auto seen = TypeAndSample("next", false, {0.0f, 3.0f});
    EXPECT_EQ(seen, (std::vector<std::string>{"", "next"}));
}

// textObject is left unset here, and the 2 s outlast the delay before the first character, so
// typing would have shown.
TEST_F(TypewriterFixture, WithoutALabelItTakesItsOwnAndTypesNothing) {
    label->SetText("keep me");
    host->typewriter.StartTyping(*host);
    h.StepSeconds(2.0f);
    EXPECT_EQ(label->text, "keep me");
    EXPECT_EQ(host->typewriter.textObject.Get(), label);
}
