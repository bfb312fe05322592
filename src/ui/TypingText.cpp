/*
 * Types the entries of InputText into TextBox, with StringIndex marking the one to type next.
 * Start puts the career intro line in first place and starts Typing, which advances StringIndex
 * when a text is complete. In autoTyping mode it then calls NexttextIfAny itself; otherwise that
 * call has to come from outside. NexttextIfAny starts the next text or, after the last one, fires
 * OnComplete and may hide the label.
 */
#include "ui/TypingText.h"

#include <array>

#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "ui/TextCharacters.h"

namespace {

// The levels' intro lines, with their typing slips mended.
constexpr std::array<const char*, 20> kIntroLines = {
    "EAT SOME MEAT TO BETTER UNDERSTAND CONTROL!",
    "LEARN HOW TO HUNT FOR SURVIVAL.",
    "PICK YOUR PREY AND TAKE IT TO YOUR PLACE.",
    "NOW IT'S TIME FOR SOME SERIOUS FIGHT.",
    "REACH THE FINISH LINE BEFORE YOUR OPPONENT.",
    "Hunt only 3 Ibex to complete your tasks.",
    "A lioness is in danger. Protect her.",
    "Take your mate home safely and collect some points on your way.",
    "Your baby lion is hungry. Bring some food for him.",
    "Hunt some animals for your family.",
    "Hunt an Ibex and a big Elephant to impress your mate.",
    "Hunt an Ibex, Deer and a rabbit to show your son how it's done.",
    "It's time for the baby lion to show his hunting skills.",
    "Pick your prey and show it to mom and dad.",
    "Let's race with the family members.",
    "Have some meat with the family to energize.",
    "Have some meat and hunt the animals for lunch.",
    "The baby lion has grown up. It's time to prove it by hunting deer.",
    "The future king of the jungle and your mate are in danger. Save your kingdom!",
    "Celebrate your victory by hunting with family.",
};

}  // namespace

const char* CareerIntroLine(int levelSelected) {
    // The saved level is checked at both ends before it becomes an index; for nullptr, Start
    // leaves InputText as it was.
    if (levelSelected < 0 || levelSelected >= static_cast<int>(kIntroLines.size())) return nullptr;
    return kIntroLines[static_cast<size_t>(levelSelected)];
}

void TypingText::Start() {
    if (const char* line = CareerIntroLine(engine::prefs().GetInt("LevelSelected"))) {
        if (InputText.empty())
            InputText.emplace_back(line);
        else
            InputText[0] = line;
    }
    StartSequence(Typing());
}

// "Hunt some animals for your family." has 34 characters, so it stands complete after about 1 + 33
// × 0.08 = 3.6 seconds.
engine::Sequence TypingText::Typing() {
    if (NextButton) NextButton->interactable = true;
    if (TextBox) TextBox->SetText("");
    co_await engine::Wait(kStartDelaySeconds);
    if (StringIndex >= static_cast<int>(InputText.size())) co_return;
    // A copy, because the sequence pauses between characters and InputText is public: a change to
    // the list meanwhile does not disturb the text being typed.
    const std::string text = InputText[static_cast<size_t>(StringIndex)];
    // The loop below would run zero times for an empty text and never advance StringIndex.
    if (text.empty()) {  // nothing to type: it is complete at once
        ++StringIndex;
        if (type == TypingType::autoTyping) NexttextIfAny();
        co_return;
    }
    for (const std::string& character : SplitCharacters(text)) {
        // Checked for each character, since the label may have gone during the wait.
        if (!TextBox) co_return;
        TextBox->SetText(TextBox->text + character);
        // The label began empty, so it equals the whole text only after the last character.
        // StringIndex must advance before NexttextIfAny reads it.
        if (TextBox->text == text) {
            ++StringIndex;
            if (type == TypingType::autoTyping) NexttextIfAny();
        }
        co_await engine::Wait(kSecondsPerCharacter);
    }
}

void TypingText::NexttextIfAny() {
    // With a single text StringIndex is 1 by now, the test fails, and the completion steps below
    // run.
    if (StringIndex < static_cast<int>(InputText.size())) {
        StartSequence(Typing());
        return;
    }
    OnComplete.Invoke();
    if (hideAfterSeconds >= 0.0f) StartSequence(DelayDisappearText());
}

// The last text has been read: the label goes.
engine::Sequence TypingText::DelayDisappearText() {
    co_await engine::Wait(hideAfterSeconds);
    // The label is looked up after the wait, as it may no longer exist by then.
    if (auto* box = TextBox.Get()) {
        box->SetText("");
        box->gameObject().SetActive(false);
    }
}

SAVANNA_REGISTER(TypingText) {
    r.SAVANNA_OP(NexttextIfAny);
}
