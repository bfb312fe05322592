#pragma once
// One lion of the roster as data/lions.json describes it: its name, the two stats shown as
// bars, the price in coins and the skin it wears in play.
#include <filesystem>
#include <string>
#include <vector>

struct busGarage {
    float power = 0.0f;     // 0..1, the power bar
    float maxspeed = 0.0f;  // 0..1, the jump bar
    std::string headingtextlion;
    std::string powertext;
    std::string speedtext;
    int busprice = 0;
    bool IsVehicleLocked = true;
    int skin = 0;  // the lion model's material in play and on the roster
};

std::filesystem::path LionRosterFile();
// The roster of a data file. A missing or broken file is logged and gives the built-in
// roster (one lion per skin), so the menu always has six lions to show.
std::vector<busGarage> LoadLionRoster(const std::filesystem::path& file = LionRosterFile());
