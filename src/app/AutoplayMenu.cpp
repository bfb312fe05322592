#include "app/AutoplayMenu.h"

namespace app {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const SeenButton* FindWhere(const std::vector<SeenButton>& buttons, const std::string& part,
                            const std::string& ending) {
    for (const SeenButton& button : buttons)
        if (Contains(button.path, part) && button.path.size() >= ending.size() &&
            button.path.compare(button.path.size() - ending.size(), ending.size(), ending) == 0)
            return &button;
    return nullptr;
}

}  // namespace

const SeenButton* OverlayChoice(const std::vector<SeenButton>& buttons, bool& waitForAd) {
    waitForAd = false;
    for (const SeenButton& button : buttons) {
        if (!Contains(button.path, "AdFullScreen/")) continue;
        // A rewarded advertisement pays only when watched to its end: let it run.
        if (Contains(button.path, "/rewarded/")) {
            waitForAd = true;
            return nullptr;
        }
        if (const SeenButton* close = FindWhere(buttons, "AdFullScreen/", "/Close")) return close;
        waitForAd = true;
        return nullptr;
    }
    if (const SeenButton* ok = FindWhere(buttons, "PopUp/", "/Close")) return ok;
    if (const SeenButton* yes = FindWhere(buttons, "ConsentDialog/", "/Consent")) return yes;
    if (const SeenButton* claim = FindWhere(buttons, "DailyRewardPanel/", "/Claim")) return claim;
    if (const SeenButton* claim = FindWhere(buttons, "AchievementPanel/", "/Claim")) return claim;
    return nullptr;
}

const SeenButton* MenuPilot::Choose(const std::vector<SeenButton>& buttons, const LevelRef& level) {
    // The trophies, looked at on every visit: an achievement earned is claimed above.
    if (const SeenButton* close = FindWhere(buttons, "AchievementPanel/", "/Close")) {
        trophiesLooked_ = true;
        return close;
    }
    if (const SeenButton* calendar = FindWhere(buttons, "DailyRewardPanel/", "/Close"))
        return calendar;  // today's reward is claimed already
    if (const SeenButton* play = FindWhere(buttons, "MenuPanel/", "/Play")) {
        if (!trophiesLooked_)
            if (const SeenButton* trophies = FindWhere(buttons, "MenuPanel/", "/Achievements"))
                return trophies;
        return play;
    }
    // A locked mode: its alert offers a rewarded advertisement that opens it.
    if (const SeenButton* watch = FindWhere(buttons, "AlertPopup/", "/WatchAd")) return watch;
    const bool career = level.mode == PlayMode::Career;
    if (const SeenButton* mode =
            FindWhere(buttons, "ModeSelectPanel/", career ? "/CareerMode" : "/MazeMode"))
        return mode;
    const std::string grid = career ? "/LevelSelectPanel/" : "/MazeLevelSelectPanel/";
    const std::string wanted = "/Grid/Level" + std::to_string(level.index + 1);
    if (FindWhere(buttons, grid, "/Grid/Level1")) {
        // A level pressed shows as chosen with NEXT to go on to the lions; a locked one plays
        // a rewarded advertisement first, and is pressed again once it has paid.
        const SeenButton* next = FindWhere(buttons, grid, "/Next");
        if (next && chosen_ == wanted) return next;
        if (const SeenButton* button = FindWhere(buttons, grid, wanted)) {
            chosen_ = wanted;
            return button;
        }
    }
    // The other mode's grid, shown after a result screen: back to the modes.
    const std::string otherGrid = career ? "/MazeLevelSelectPanel/" : "/LevelSelectPanel/";
    if (const SeenButton* back = FindWhere(buttons, otherGrid, "/Back")) return back;
    if (const SeenButton* go = FindWhere(buttons, "LionSelect", "/Play")) return go;
    return nullptr;
}

const SeenButton* ResultChoice(const std::vector<SeenButton>& buttons, bool /*won*/) {
    return FindButton(buttons, "/Home");
}

}  // namespace app
