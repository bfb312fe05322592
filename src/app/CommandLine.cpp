/*
 * Turns the program's arguments into either a filled Options or no options and a code: 0 after
 * printing help or the version, 2 after a refusal on stderr. CLI11 parses into Options fields and
 * local variables. The locals are then checked and copied over one by one, so an option not given
 * leaves its default in place. The checks run before the caller sees anything, and the first
 * problem found ends the parse.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <system_error>

#include "app/AutoplayPlan.h"
#include "platform/device/Device.h"

namespace app {
namespace {

constexpr const char* kFooter = R"(
Subcommands:
  savanna prefs dump                          the saved state as JSON
  savanna prefs get KEY [--type int|float|string]
  savanna prefs set KEY int|float|string VALUE
  (each takes --data-dir DIR too)

Automation scripts: see docs/automation.md.)";

ParseOutcome Refuse(const std::string& message) {
    std::cerr << "savanna: " << message << "\n";
    return {std::nullopt, 2};
}

// Why a file named on the command line cannot be used, or empty when it can.
std::string FileProblem(const std::string& path) {
    // The error_code overload reports trouble through the status instead of throwing. Links are
    // followed, so a link to a regular file passes and a directory is "not a regular file".
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return "no such file";
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    return "";
}

}  // namespace

ParseOutcome ParseCommandLine(int argc, char** argv) {
    CLI::App cli{"Savanna Hunt: a 3D hunting game in which you are a lion.", "savanna"};
    cli.footer(kFooter);
    cli.set_version_flag("--version", std::string("savanna ") + SAVANNA_VERSION);
    Options o;
    // CLI11 keeps references to these until parse runs, so they must live as long as cli does.
    std::string dataDir, script, remoteConfig, adOutcomes, assets, writeIcons;
    std::uint32_t seed = 0;
    std::int64_t clock = 0;
    cli.add_flag("--headless", o.headless, "run without a window, sound or real time");
    cli.add_option("--data-dir", dataDir, "where the saved state lives");
    cli.add_option("--start-scene", o.startScene, "begin at this scene instead of the logo");
    cli.add_option("--script", script, "run an automation script")->check(CLI::ExistingFile);
    // The option's handle is kept because the value alone cannot tell "--seed 0" from no seed at
    // all.
    auto* seedOpt = cli.add_option("--seed", seed, "seed of every random draw");
    auto* clockOpt =
        cli.add_option("--clock", clock, "start the device clock at these Unix seconds");
    cli.add_flag("--offline", o.offline, "the network is unreachable");
    cli.add_option("--remote-config", remoteConfig, "remote configuration values (JSON)");
    cli.add_option("--ad-outcomes", adOutcomes, "advertisement outcomes per format (JSON)");
    cli.add_option("--assets", assets,
                   "the game's shipped data folder (default: beside the program)");
    cli.add_flag("--frame-stats", o.frameStats,
                 "print what the frames of each scene cost when the game ends, and log "
                 "each step of the start-up with its time and memory");
    cli.add_option("--write-icons", writeIcons,
                   "write the program's icon as PNG files (64, 128, 256 pixels) into DIR and exit")
        ->type_name("DIR");
    int monkey = 0;
    auto* monkeyOpt =
        cli.add_option("--monkey", monkey, "press, tap and hold keys at random N times, checking")
            ->check(CLI::Range(1, 10000000));
    cli.add_flag("--autoplay", o.autoplay,
                 "the bot plays every career and maze level through the menu, as a player");
    cli.add_option("--autoplay-from", o.autoplayFrom,
                   "with --autoplay: start at this level (career:0..19, maze:0..9) and play to "
                   "the last of its mode")
        ->type_name("MODE:INDEX");
    cli.add_flag("--autoplay-verbose", o.autoplayVerbose,
                 "with --autoplay: print what the bot sees and presses on stderr");
    std::string autoplayShots;
    cli.add_option("--autoplay-shots", autoplayShots,
                   "with --autoplay in a window: a screenshot into DIR every 10 s")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    // Bound straight to the field, so the default speed is the one Options starts with.
    cli.add_option("--speed", o.speed,
                   "in a window, game frames per frame drawn (1: normal speed; headless runs "
                   "as fast as it can)")
        ->check(CLI::Range(1, 16));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "savanna: " << e.what() << "\n(see savanna --help)\n";
        return {std::nullopt, 2};
    }
    if (!o.autoplayFrom.empty()) {
        std::string why;
        // The level is parsed only to refuse a bad one at the start, such as career:20; the
        // options carry on the text, not the parsed level.
        if (!ParseLevelRef(o.autoplayFrom, why))
            return Refuse("--autoplay-from " + o.autoplayFrom + ": " + why);
        // Naming a start level implies --autoplay, and so do the verbose and screenshot options
        // below.
        o.autoplay = true;
    }
    if (o.autoplayVerbose) o.autoplay = true;
    if (!autoplayShots.empty()) {
        o.autoplayShots = autoplayShots;
        o.autoplay = true;
    }
    // Only copied, not checked for existence. The script has been checked already by ExistingFile
    // during the parse.
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (!script.empty()) o.script = script;
    // A file named on the command line must be there: silently running without it would
    // test something else than what was asked.
    if (!remoteConfig.empty()) {
        // An empty reason means the file can be used. The check sees only that it is there and
        // regular, not that its JSON can be read.
        if (auto why = FileProblem(remoteConfig); !why.empty())
            return Refuse("--remote-config " + remoteConfig + ": " + why);
        o.remoteConfig = remoteConfig;
    }
    if (!adOutcomes.empty()) {
        if (auto why = FileProblem(adOutcomes); !why.empty())
            return Refuse("--ad-outcomes " + adOutcomes + ": " + why);
        o.adOutcomes = adOutcomes;
    }
    if (!assets.empty()) o.assets = assets;
    if (!writeIcons.empty()) o.writeIcons = writeIcons;
    // The count is how often the option was given, so a seed of 0 is passed on as a real choice.
    if (seedOpt->count()) o.seed = seed;
    if (monkeyOpt->count()) o.monkey = monkey;
    if (clockOpt->count()) {
        // Both ends are allowed. The upper one is the same limit that the script's clock command
        // keeps to.
        if (clock < 0 || clock > engine::Device::kLatestUnixSeconds)
            return Refuse("--clock must be Unix seconds from 0 to " +
                          std::to_string(engine::Device::kLatestUnixSeconds) + " (the year 9999)");
        o.clock = clock;
    }
    return {o, 0};
}

}  // namespace app
