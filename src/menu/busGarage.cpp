/*
 * Builds the lion roster from a JSON file, each entry read and range-checked by ReadLion. A
 * DataError on the way drops the whole file, entries already read included, and BuiltInRoster
 * takes its place, so file and built-in lions are never mixed.
 */
#include "menu/busGarage.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Assets.h"
#include "platform/data/DataFile.h"
#include "platform/log/Log.h"

namespace {

constexpr int kLions = 6;

// Rounds to the nearest whole percent: 0.456 gives 46%, where a plain cast would give 45%.
std::string Percent(float fraction) {
    return std::to_string(static_cast<int>(std::lround(fraction * 100.0f))) + "%";
}

busGarage ReadLion(const engine::DataFields& f) {
    busGarage lion;
    lion.headingtextlion = f.String("name");
    lion.busprice = f.Int("price");
    if (lion.busprice < 0) f.Fail("price", "must not be negative");
    lion.power = f.Float("power");
    // The file's "jump" is kept in maxspeed, and its text in speedtext.
    lion.maxspeed = f.Float("jump");
    if (lion.power < 0.0f || lion.power > 1.0f) f.Fail("power", "must be 0 to 1");
    if (lion.maxspeed < 0.0f || lion.maxspeed > 1.0f) f.Fail("jump", "must be 0 to 1");
    lion.skin = f.Int("skin");
    if (lion.skin < 0 || lion.skin >= kLions) f.Fail("skin", "must be 0 to 5");
    lion.powertext = Percent(lion.power);
    lion.speedtext = Percent(lion.maxspeed);
    // The lock follows from the price: a lion that costs 0 starts unlocked.
    lion.IsVehicleLocked = lion.busprice > 0;
    return lion;
}

std::vector<busGarage> BuiltInRoster() {
    std::vector<busGarage> roster(kLions);
    for (int i = 0; i < kLions; ++i) {
        roster[i].headingtextlion = "LION " + std::to_string(i + 1);
        // Stats climb by a tenth per lion, from 40% for the first to 90% for the sixth, while
        // prices run from 0 to 5000.
        roster[i].power = roster[i].maxspeed = 0.4f + 0.1f * i;
        roster[i].powertext = roster[i].speedtext = Percent(roster[i].power);
        roster[i].busprice = i == 0 ? 0 : 1000 * i;
        roster[i].IsVehicleLocked = i != 0;
        roster[i].skin = i;
    }
    return roster;
}

}  // namespace

std::filesystem::path LionRosterFile() {
    return engine::AssetPath("lions.json");
}

std::vector<busGarage> LoadLionRoster(const std::filesystem::path& file) {
    try {
        const nlohmann::json json = engine::LoadJsonFile(file);
        const engine::DataFields f(json, file.string());
        std::vector<busGarage> roster;
        for (const engine::DataFields& lion : f.Objects("lions")) roster.push_back(ReadLion(lion));
        if (static_cast<int>(roster.size()) != kLions)
            f.Fail("lions", "must list six lions, has " + std::to_string(roster.size()));
        return roster;
    } catch (const engine::DataError& e) {
        engine::LogError("{}; the built-in lions are used", e.what());
        return BuiltInRoster();
    }
}
