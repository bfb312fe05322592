/*
 * Forwards the given paths to the SDK; an unset path makes no call, and a failed ad outcomes load
 * returns false.
 */
#include "scenes/GameSetup.h"

#include "platform/sdk/Sdk.h"

bool ConfigureGame(engine::Engine& /*engine*/, const GameSetup& setup, std::string& error) {
    if (setup.remoteConfigFile) engine::sdk::SetRemoteConfigFile(*setup.remoteConfigFile);
    if (setup.adOutcomesFile && !engine::sdk::LoadAdOutcomes(*setup.adOutcomesFile, error))
        return false;
    return true;
}
