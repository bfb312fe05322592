#pragma once
// Stands in for the main menu until the real one exists: starts the menu music, makes sure
// the first lion is owned, and offers each career level and quitting, so the whole chain of
// scenes can be walked.
#include "platform/object/Component.h"

class MenuPlaceholder : public engine::Component {
  public:
    static constexpr int kOwned = 1001;

    void Start() override;

    void PlayCareerLevel(int levelIndex);
    void QuitGame();
};
