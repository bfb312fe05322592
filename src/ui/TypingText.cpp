#include "ui/TypingText.h"

#include <array>

#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "ui/TextCharacters.h"

namespace {

// Spelled as the levels have always shown them.
constexpr std::array<const char*, 20> kIntroLines = {
    "EAT SOME MEAT TO BETTER UNDERS5TAND CONTROL!",
    "LEARN HOW TO HUNT FOR SURVIVAL.",
    "PICK YOUR PREY AND TAKE IT TO YOUR PLACE.",
    "NOW ITS TIME FOR SOME SERIOUS FIGHT.",
    "REACH THE FINISH LINE BEFORE YOUE OPPONENT.",
    "Hunt only 3 Ibex to complete your tasks.",
    "A lioness is in danger,Protect her.",
    "Take your mate home safely and collect some points in your way.",
    "Your baby lion is hungry.Bring some food for him.",
    "Hunt some animals for your Family.",
    "Hunt an Ibex and a big Elephant to impress your mate.",
    "Hunt an Ibex, Deer and a rabbit to show your son how its done.",
    "Its time for the baby lion to show his hunting skills.",
    "pick your prey and show it to mom and dad",
    "Let race with the family members",
    "have some meat with the family to energize",
    "have some meat and hunt the animals for lunch.",
    "The baby lion have grown up its time to prove by hunting deers.",
    "The future king of jungle with your mate is in danger save your kingdom",
    "Celebrate your victory by hunting with family.",
};

}  // namespace

const char* CareerIntroLine(int levelSelected) {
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

engine::Sequence TypingText::Typing() {
    if (NextButton) NextButton->interactable = true;
    if (TextBox) TextBox->SetText("");
    co_await engine::Wait(kStartDelaySeconds);
    if (StringIndex >= static_cast<int>(InputText.size())) co_return;
    const std::string text = InputText[static_cast<size_t>(StringIndex)];
    if (text.empty()) {  // nothing to type: it is complete at once
        ++StringIndex;
        if (type == TypingType::autoTyping) NexttextIfAny();
        co_return;
    }
    for (const std::string& character : SplitCharacters(text)) {
        if (!TextBox) co_return;
        TextBox->SetText(TextBox->text + character);
        if (TextBox->text == text) {
            ++StringIndex;
            if (type == TypingType::autoTyping) NexttextIfAny();
        }
        co_await engine::Wait(kSecondsPerCharacter);
    }
}

void TypingText::NexttextIfAny() {
    if (StringIndex < static_cast<int>(InputText.size()))
        StartSequence(Typing());
    else
        OnComplete.Invoke();
}

SAVANNA_REGISTER(TypingText) {
    r.SAVANNA_OP(NexttextIfAny);
}
