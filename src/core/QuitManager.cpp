/*
 * Logs a line, then asks the device to quit on Start.
 */
#include "core/QuitManager.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

void QuitManager::Start() {
    engine::LogInfo("quitting");
    engine::device().Quit();
}
