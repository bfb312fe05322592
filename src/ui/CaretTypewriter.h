#pragma once
// Types one text into a label with a caret kept at its end. The loading screen and the
// level-complete screen each carry one.
//
//   StartTyping: the label's current text becomes `writer`; the label is cleared (or shows
//   the caret alone) and TypeWriter starts.
//   TypeWriter: after delayBeforeStart, one character every timeBtwChars with the caret
//   after it; the caret goes once the text is complete.
//
// A new StartTyping stops the text still being typed, so two texts never interleave.
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Text.h"

class CaretTypewriter {
  public:
    engine::Ref<engine::ui::Text> textObject;
    float delayBeforeStart = 1.0f;
    float timeBtwChars = 0.1f;
    std::string leadingChar = "|";
    bool leadingCharBeforeDelay = false;
    std::string writer;

    // The typing runs as a sequence of `owner`, which must own this typewriter. Without a
    // label, takes the label of the owner's object for next time and types nothing.
    void StartTyping(engine::Component& owner);

    engine::Sequence TypeWriter(int generation);

  private:
    void RemoveCaret(std::string& label) const;
    engine::SequenceId running_ = 0;
    int generation_ = 0;  // tells the running sequence whether it is still the latest
};
