#include "engine/audio/QuietSoundLibraries.h"

#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace {
#ifndef __EMSCRIPTEN__
// ALSA's error handler type: void (*)(file, line, function, err, fmt, ...).
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);
#endif
}  // namespace

void QuietSoundLibraries() {
    static const bool quiet = [] {
        setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
#ifndef __EMSCRIPTEN__
        // OpenAL Soft loads ALSA itself when it looks for a device; loaded here first, it is
        // the same library, and its error handler is set before any device is tried. The
        // handle stays open: the handler must outlive every later device open.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
        if (!alsa) return true;  // no ALSA on this machine, nothing to quiet
        if (auto set =
                reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(IgnoreAlsaError);
#endif
        return true;
    }();
    (void)quiet;
}
