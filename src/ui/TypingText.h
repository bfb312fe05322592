#pragma once
// Types a list of texts into a label one after the other, either waiting for the "next"
// button between texts or going on by itself. The first text becomes the selected career
// level's intro line.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

enum class TypingType { ButtonSystem = 0, autoTyping = 1 };

class TypingText : public engine::Component {
  public:
    static constexpr float kStartDelaySeconds = 1.0f;
    static constexpr float kSecondsPerCharacter = 0.08f;

    TypingType type = TypingType::ButtonSystem;
    std::vector<std::string> InputText;
    engine::Ref<engine::ui::Text> TextBox;
    engine::Ref<engine::ui::Button> NextButton;
    int StringIndex = 0;
    engine::Event<> OnComplete;
    // Seconds after the last text until the label is hidden; below 0 it stays.
    float hideAfterSeconds = -1.0f;

    void Start() override;

    engine::Sequence Typing();
    void NexttextIfAny();
    engine::Sequence DelayDisappearText();
};

// The intro line of a career level, or nullptr outside 0..19.
const char* CareerIntroLine(int levelSelected);
