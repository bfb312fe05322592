#pragma once
// The step-by-step tutorial of a level: one panel at a time over a frozen game. It runs on
// every play of career level 1 (index 0), and on level 3 (index 2) until it was once
// completed ("Level" 1). Each panel moves on with its Next button; on level 3 the
// auto-attack presses move it on too.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class TutorialScpt : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> Tutorials;
    int TutorialCount = 0;

    void OpenTutorialNumber(int Num);
    void NextTutorial();
    void TutorialComplete();

    // Whether the tutorial acts in this play.
    static bool Acts();
    bool IsShowing() const { return showing_; }

  private:
    void FreezeWithPanelsOff();
    void ShowPanel(int index);

    bool showing_ = false;
};
