#pragma once

#include <memory>

#include "engine/runtime/LogSink.h"
#include "platform/Audio.h"

class AssetDatabase;

// OpenAL on the default device, or, when no device opens, the silent backend and one log line:
// a machine without sound still plays.
// device: a device name, or null for the system's default.
std::unique_ptr<AudioBackend> OpenDesktopAudio(const AssetDatabase& assets, const LogSink& log,
                                               const char* device = nullptr);
