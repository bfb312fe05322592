// Long runs must not grow: free roam with a kill every so often, and the menus pressed at
// random, each for SAVANNA_SOAK_MINUTES of game time (10 in the test run; scripts/soak runs
// 60). After a warm-up the resident memory may not pass 1.3 times what it was then.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "app/UiAccess.h"
#include "career/EnemyDetails.h"
#include "core/GameMode.h"
#include "platform/animal/AnimalController.h"
#include "platform/scene/World.h"
#include "support/WorldHarness.h"

namespace {

using testing_support::WorldHarness;

constexpr float kWarmUpMinutes = 2.0f;
constexpr double kMaxGrowth = 1.3;
constexpr int kFramesPerSecond = 60;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The sanitizers' quarantine is not the game's memory. Skipped in the test's own body, so the
// test's later checks are skipped with it.
constexpr const char* kSanitizedWhy = "the sanitizers' quarantine is not the game's memory";

float SoakMinutes() {
    const char* asked = std::getenv("SAVANNA_SOAK_MINUTES");
    const float minutes = asked ? std::strtof(asked, nullptr) : 10.0f;
    return minutes > kWarmUpMinutes ? minutes : kWarmUpMinutes + 1.0f;
}

double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Runs `second` once per game second for the soak's length and checks the memory after the
// warm-up against the memory at its end.
template <class EverySecond>
void Soak(WorldHarness& h, const char* what, EverySecond second) {
    const int seconds = static_cast<int>(SoakMinutes() * 60.0f);
    const int warmUp = static_cast<int>(kWarmUpMinutes * 60.0f);
    double atWarmUp = 0.0, peak = 0.0;
    for (int s = 0; s < seconds; ++s) {
        second(s);
        h.StepFrames(kFramesPerSecond);
        if (s == warmUp) atWarmUp = ResidentMiB();
        if (s > warmUp) peak = std::max(peak, ResidentMiB());
    }
    std::cout << what << ": " << h.engine().time.time() << " s of game time, " << atWarmUp
              << " MiB after the warm-up, peak " << peak << " MiB over " << seconds / 60
              << " game minutes\n";
    EXPECT_LE(peak, atWarmUp * kMaxGrowth) << what;
}

void StartFreeRoam(WorldHarness& h) {
    h.prefs().SetInt("CurrentMode", game_mode::kFreeRoamMode);
    h.prefs().SetInt("LevelSelected", 0);
    ASSERT_TRUE(h.LoadScene("MainGameCareer"));
}

// A living prey of free roam, picked at random; nullptr when none lives.
engine::AnimalController* SomePrey(WorldHarness& h, std::mt19937& random) {
    std::vector<engine::AnimalController*> living;
    for (EnemyDetails* record : h.world().FindObjectsOfType<EnemyDetails>()) {
        auto* animal = record->gameObject().GetComponent<engine::AnimalController>();
        if (record->IsEnemyAlive && animal && !animal->isDead()) living.push_back(animal);
    }
    if (living.empty()) return nullptr;
    return living[std::uniform_int_distribution<size_t>(0, living.size() - 1)(random)];
}

TEST(Soak, FreeRoamWithKillsKeepsItsMemory) {
    if (kSanitized) GTEST_SKIP() << kSanitizedWhy;
    WorldHarness h;
    StartFreeRoam(h);
    std::mt19937 random(7);
    int kills = 0;
    Soak(h, "free roam", [&](int second) {
        // Play goes on whatever happened: a lost play or a menu trip starts free roam again.
        if (h.SceneName() != "MainGameCareer") StartFreeRoam(h);
        if (second % 20 != 0) return;
        if (engine::AnimalController* prey = SomePrey(h, random)) {
            prey->TakeDamage(prey->tuning.maxHealth * 10.0f);
            ++kills;
        }
    });
    std::cout << kills << " kills, " << h.world().FindObjectsOfType<EnemyDetails>().size()
              << " animals at the end\n";
    EXPECT_GT(kills, 0);
}

TEST(Soak, MenusPressedAtRandomKeepTheirMemory) {
    if (kSanitized) GTEST_SKIP() << kSanitizedWhy;
    WorldHarness h;
    ASSERT_TRUE(h.LoadScene("MainMenu"));
    std::mt19937 random(11);
    Soak(h, "menus", [&](int) {
        // Only the menus: anything that leaves them (or quits the game) is taken back.
        if (h.engine().QuitRequested()) h.engine().CancelQuit();
        if (h.SceneName() != "MainMenu") {
            ASSERT_TRUE(h.LoadScene("MainMenu"));
        }
        const auto buttons = app::PressableButtons(h.world());
        if (buttons.empty()) return;
        h.Press(buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)].path);
    });
}

}  // namespace
