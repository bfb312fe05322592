/*
 * Keeps one program-wide table from a command's name to its usage text and handler.
 */
#include "platform/automation/ScriptCommands.h"

namespace engine {

ScriptCommands& ScriptCommands::Get() {
    // Built on first use, so static initialisers in other files can register in whatever order
    // they run.
    static ScriptCommands commands;
    return commands;
}

void ScriptCommands::Register(const std::string& name, std::string usage, ScriptCommand command) {
    // Registering a name again replaces its entry.
    commands_[name] = Entry{std::move(usage), std::move(command)};
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) const {
    auto it = commands_.find(name);
    // Points into the map, whose entries stay put when others are added.
    return it == commands_.end() ? nullptr : &it->second.command;
}

const std::string& ScriptCommands::Usage(const std::string& name) const {
    static const std::string none;
    auto it = commands_.find(name);
    return it == commands_.end() ? none : it->second.usage;
}

}  // namespace engine
