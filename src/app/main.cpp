// Entry point while the game itself is not wired in: only `savanna prefs ...` works.
#include <iostream>
#include <string>
#include <vector>

#include "app/PrefsCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "prefs")
        return RunPrefsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    std::cerr << "usage: savanna prefs [--data-dir DIR] dump|get|set ...\n";
    return 2;
}
