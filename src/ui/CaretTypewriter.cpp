/*
 * Types a text into a label in timed steps. StartTyping takes the text from the label, empties it
 * and starts TypeWriter as a sequence; TypeWriter rebuilds the label for each character by cutting
 * off the old caret and adding the character and a new caret. The generation number ties each
 * sequence to the call that began it.
 */
#include "ui/CaretTypewriter.h"

#include "platform/object/GameObject.h"
#include "ui/TextCharacters.h"

void CaretTypewriter::StartTyping(engine::Component& owner) {
    if (!textObject) {
        textObject = owner.gameObject().GetComponent<engine::ui::Text>();
        return;
    }
    if (running_ != 0) owner.StopSequence(running_);
    writer = textObject->text;
    textObject->SetText(leadingCharBeforeDelay ? leadingChar : std::string());
    running_ = owner.StartSequence(TypeWriter(++generation_));
}

void CaretTypewriter::RemoveCaret(std::string& label) const {
    DropLastCharacters(label, CountCharacters(leadingChar));
}

engine::Sequence CaretTypewriter::TypeWriter(int generation) {
    co_await engine::Wait(delayBeforeStart);
    const std::vector<std::string> characters = SplitCharacters(writer);
    for (const std::string& character : characters) {
        if (!textObject) break;
        std::string label = textObject->text;
        // On an empty label, as on the first step without an early caret, there is nothing to cut.
        if (!leadingChar.empty() && !label.empty()) RemoveCaret(label);
        textObject->SetText(label + character + leadingChar);
        co_await engine::Wait(timeBtwChars);
    }
    if (textObject && !leadingChar.empty() &&
        CountCharacters(textObject->text) >= CountCharacters(leadingChar)) {
        std::string label = textObject->text;
        RemoveCaret(label);
        textObject->SetText(label);
    }
    // An older run must not clear the id of a newer one, or the next StartTyping could not stop
    // it.
    if (generation == generation_) running_ = 0;
}
