/*
 * Tries OpenAL first and falls back to silence, so the caller gets a backend either way; log may
 * be empty, and then the reason is dropped.
 */
#include "engine/audio/DesktopAudio.h"

#include "engine/audio/SilentAudio.h"
#include "engine/audio/OpenAlAudio.h"

std::unique_ptr<AudioBackend> OpenDesktopAudio(const AssetDatabase& assets, const LogSink& log,
                                               const char* device) {
    std::string error;
    if (auto audio = OpenAlAudio::Open(assets, error, device)) return audio;
    if (log) log(LogLevel::Info, "audio: " + error + "; the game runs silent");
    return std::make_unique<SilentAudio>();
}
