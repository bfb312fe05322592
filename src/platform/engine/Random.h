#pragma once
// The one random generator of a run: seeded from --seed, so a run can be replayed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}
    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max].
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937& generator() { return generator_; }

  private:
    std::mt19937 generator_;
};

}  // namespace engine
