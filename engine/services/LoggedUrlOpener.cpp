/*
 * Sends the address to the current Engine's log, starting no program.
 */
#include "engine/services/LoggedUrlOpener.h"

#include "engine/runtime/Engine.h"

void LoggedUrlOpener::Open(const std::string& url) {
    Engine::Current().Log(LogLevel::Info, "open " + url);
}
