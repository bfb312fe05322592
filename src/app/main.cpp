// savanna: the game, its automation runner and its saved-state tool.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/IconFiles.h"
#include "app/PrefsCommand.h"

int main(int argc, char** argv) {
    // The argc test must come first, since argv[1] may be null. Starting at argv + 2 drops the
    // program name and "prefs" itself.
    if (argc > 1 && std::strcmp(argv[1], "prefs") == 0)
        return RunPrefsCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout,
                               std::cerr);
    app::ParseOutcome parsed = app::ParseCommandLine(argc, argv);
    // Without options there is no game to run; the parser has already chosen the exit code.
    if (!parsed.options) return parsed.exitCode;
    if (parsed.options->writeIcons) return app::WriteIconFiles(*parsed.options->writeIcons);
    return app::RunGame(*parsed.options);
}
