#pragma once
// The autoplay bot's choices on the screens around the play: what to press on the splash,
// the menu, the result screens and over any of them (advertisements, pop-ups, the calendar
// and the achievements it claims), read from the buttons shown and their labels.
#include <string>
#include <vector>

#include "app/AutoplayEyes.h"
#include "app/AutoplayPlan.h"

namespace app {

// An overlay that comes before anything else on any screen: the close control of a
// full-screen advertisement (a rewarded one is watched to its end), a pop-up's OK, the
// calendar's CLAIM, an achievement's CLAIM. nullptr when there is none. `waitForAd` is set
// while an advertisement is up without a control to press yet.
const SeenButton* OverlayChoice(const std::vector<SeenButton>& buttons, bool& waitForAd);

class MenuPilot {
  public:
    // The press that leads from the menu toward playing `level`; nullptr to wait.
    const SeenButton* Choose(const std::vector<SeenButton>& buttons, const LevelRef& level);
    // A new visit to the menu: the trophies are looked at once more.
    void Arrived() {
        trophiesLooked_ = false;
        chosen_.clear();
    }

  private:
    bool trophiesLooked_ = false;
    std::string chosen_;  // the level button pressed on this visit
};

// The press on the level-complete screen: back to the menu, where the next level is chosen.
const SeenButton* ResultChoice(const std::vector<SeenButton>& buttons, bool won);

}  // namespace app
