// The game-facing facades of the store, system and configuration services, routed to the
// current Engine.
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "platform/AdNetwork.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/ReviewService.h"
#include "platform/UrlOpener.h"
#include "platform/WallClock.h"

namespace Ads {
AdNetwork& Network() {
    return Engine::Current().Ads();
}
}  // namespace Ads

namespace Review {
std::unique_ptr<ReviewManager> CreateManager() {
    return Engine::Current().Review().CreateManager();
}
}  // namespace Review

namespace WallClock {
std::chrono::system_clock::time_point UtcNow() {
    return Engine::Current().UtcNow();
}
}  // namespace WallClock

namespace Application {
void OpenURL(const std::string& url) {
    // Store and web pages only: anything else (a file, a custom scheme) is never handed on.
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) {
        Engine::Current().Log(LogLevel::Error,
                              "refused to open \"" + url + "\": only https addresses are opened");
        return;
    }
    Engine::Current().Urls().Open(url);
}
}  // namespace Application

namespace Config {
std::string Get(const std::string& file, const std::string& key) {
    Engine& engine = Engine::Current();
    std::string error;
    const JsonValue* record = engine.Assets().FindData(file, error);
    if (!record) {
        engine.Log(LogLevel::Error, error.empty() ? "no configuration " + file : error);
        return "";
    }
    const JsonValue* value = record->Find(key);
    if (!value || !value->IsString()) {
        engine.Log(LogLevel::Error, "configuration " + file + " has no text \"" + key + "\"");
        return "";
    }
    return value->AsString();
}
}  // namespace Config
