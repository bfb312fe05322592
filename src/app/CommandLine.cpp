#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {
namespace {

constexpr const char* kFooter = R"(
Subcommands:
  savanna prefs dump                          the saved state as JSON
  savanna prefs get KEY [--type int|float|string]
  savanna prefs set KEY int|float|string VALUE
  (each takes --data-dir DIR too)

Automation scripts: see docs/automation.md.)";

}  // namespace

ParseOutcome ParseCommandLine(int argc, char** argv) {
    CLI::App cli{"Savanna Hunt: a 3D hunting game in which you are a lion.", "savanna"};
    cli.footer(kFooter);
    Options o;
    std::string dataDir, script, remoteConfig, adOutcomes;
    std::uint32_t seed = 0;
    std::int64_t clock = 0;
    cli.add_flag("--headless", o.headless, "run without a window, sound or real time");
    cli.add_option("--data-dir", dataDir, "where the saved state lives");
    cli.add_option("--start-scene", o.startScene, "begin at this scene instead of the logo");
    cli.add_option("--script", script, "run an automation script")->check(CLI::ExistingFile);
    auto* seedOpt = cli.add_option("--seed", seed, "seed of every random draw");
    auto* clockOpt =
        cli.add_option("--clock", clock, "start the device clock at these Unix seconds");
    cli.add_flag("--offline", o.offline, "the network is unreachable");
    cli.add_option("--remote-config", remoteConfig, "remote configuration values (JSON)");
    cli.add_option("--ad-outcomes", adOutcomes, "advertisement outcomes per format (JSON)");
    cli.add_flag("--frame-stats", o.frameStats,
                 "print what the frames of each scene cost when the game ends");
    int monkey = 0;
    auto* monkeyOpt =
        cli.add_option("--monkey", monkey, "press, tap and hold keys at random N times, checking")
            ->check(CLI::Range(1, 10000000));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "savanna: " << e.what() << "\n(see savanna --help)\n";
        return {std::nullopt, 2};
    }
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (!script.empty()) o.script = script;
    if (!remoteConfig.empty()) o.remoteConfig = remoteConfig;
    if (!adOutcomes.empty()) o.adOutcomes = adOutcomes;
    if (seedOpt->count()) o.seed = seed;
    if (monkeyOpt->count()) o.monkey = monkey;
    if (clockOpt->count()) {
        if (clock < 0) {
            std::cerr << "savanna: --clock must be Unix seconds (0 or more)\n";
            return {std::nullopt, 2};
        }
        o.clock = clock;
    }
    return {o, 0};
}

}  // namespace app
