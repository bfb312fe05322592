/*
 * Reads the wheel's prize table and draws from it by weight. Loading is all or nothing: one bad
 * field or a wrong count discards the whole file for the built-in table, so the two are never
 * mixed. The draw returns an index, which the caller uses for both the coins and the segment.
 */
#include "rewards/SpinPrize.h"

#include "platform/data/Assets.h"
#include "platform/data/DataFile.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"

namespace {

constexpr int kPrizeCount = 8;
constexpr int kMaxPrizeCoins = 1000;

std::vector<SpinPrize> BuiltInPrizes() {
    // The weights add up to 100, so each reads as a percentage: 50 coins come up 30 times in 100,
    // 1000 coins twice.
    return {{50, 30}, {100, 24}, {150, 16}, {200, 12}, {300, 8}, {500, 5}, {750, 3}, {1000, 2}};
}

}  // namespace

std::filesystem::path SpinPrizesFile() {
    return engine::AssetPath("spin_prizes.json");
}

std::vector<SpinPrize> LoadSpinPrizes(const std::filesystem::path& file) {
    try {
        const nlohmann::json json = engine::LoadJsonFile(file);
        const engine::DataFields f(json, file.string());
        f.AllowOnly({"prizes"});
        std::vector<SpinPrize> prizes;
        for (const engine::DataFields& p : f.Objects("prizes")) {
            p.AllowOnly({"coins", "weight"});
            prizes.push_back({p.Int("coins", 0, 1, kMaxPrizeCoins), p.Int("weight", 1, 1, 1000)});
        }
        if (static_cast<int>(prizes.size()) != kPrizeCount)
            f.Fail("prizes", "must list eight prizes, has " + std::to_string(prizes.size()));
        return prizes;
    } catch (const engine::DataError& e) {
        engine::LogError("{}; the built-in prizes are used", e.what());
        return BuiltInPrizes();
    }
}

int DrawSpinPrize(const std::vector<SpinPrize>& prizes, engine::Random& random) {
    int total = 0;
    for (const SpinPrize& p : prizes) total += p.weight;
    // With the built-in weights a pick of 60 drops by 30 and then 24; the 6 left is below 16, so
    // index 2 wins, 150 coins.
    int pick = random.Range(0, total);
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (pick < prizes[i].weight) return static_cast<int>(i);
        pick -= prizes[i].weight;
    }
    return 0;
}
