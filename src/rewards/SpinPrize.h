#pragma once
// The wheel's prizes as data/spin_prizes.json lists them: coins and how often each comes up.
#include <filesystem>
#include <vector>

namespace engine {
class Random;
}

struct SpinPrize {
    int coins = 0;
    int weight = 1;
};

std::filesystem::path SpinPrizesFile();
// The prizes of a data file. A missing or broken file is logged and gives the built-in table,
// so the wheel always has its eight prizes.
std::vector<SpinPrize> LoadSpinPrizes(const std::filesystem::path& file = SpinPrizesFile());
// The index of a prize drawn by weight.
int DrawSpinPrize(const std::vector<SpinPrize>& prizes, engine::Random& random);
