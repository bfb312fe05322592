#pragma once
// Holds three scene indexes for the rating request; nothing reads them yet.
#include "platform/object/Component.h"

class RatingManager : public engine::Component {
  public:
    int MenuSceneIndex = 0;
    int LevelCompleteSceneIndex = 0;
    int LevelFailedSceneIndex = 0;
};
