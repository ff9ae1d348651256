/*
 * Gives a script host two callbacks that look up the house network on each call, so neither holds
 * a pointer that goes stale when the running engine changes.
 */
#include "engine/ads/AdViewerHooks.h"

#include "engine/ads/HouseAdNetwork.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptHost.h"

namespace {
HouseAdNetwork* HouseNetwork() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? dynamic_cast<HouseAdNetwork*>(&engine->Ads()) : nullptr;
}
}  // namespace

void ConnectAdViewer(ScriptHost& host) {
    host.adViewer = [](const std::string& what) {
        HouseAdNetwork* network = HouseNetwork();
        // With no house network running this is false; any word but "watch" closes.
        return network && (what == "watch" ? network->Watch() : network->Close());
    };
    host.appEvent = [](const std::string& what) {
        if (HouseAdNetwork* network = HouseNetwork())
            network->NotifyAppState(what == "background" ? AppState::Background
                                                         : AppState::Foreground);
    };
}
