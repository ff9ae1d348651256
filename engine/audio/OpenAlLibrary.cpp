/*
 * Fills one process-wide table of OpenAL function pointers, from the shared library on desktop and
 * from linked-in functions in the browser. Get does this on its first call and gives later callers
 * the same answer. The table is handed out only when it is complete.
 */
#include "engine/audio/OpenAlLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace {
#ifndef __EMSCRIPTEN__
template <class Function>
bool Find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

bool Load(OpenAlLibrary& al) {
    // Kept open for the life of the process: its threads may outlive any one device.
    void* library = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    // The chain stops at the first missing function, and Get then returns null, so a half-filled
    // table is never used.
    return Find(library, "alcOpenDevice", al.alcOpenDevice) &&
           Find(library, "alcCloseDevice", al.alcCloseDevice) &&
           Find(library, "alcCreateContext", al.alcCreateContext) &&
           Find(library, "alcDestroyContext", al.alcDestroyContext) &&
           Find(library, "alcMakeContextCurrent", al.alcMakeContextCurrent) &&
           Find(library, "alcGetString", al.alcGetString) &&
           Find(library, "alGenBuffers", al.alGenBuffers) &&
           Find(library, "alDeleteBuffers", al.alDeleteBuffers) &&
           Find(library, "alBufferData", al.alBufferData) &&
           Find(library, "alGenSources", al.alGenSources) &&
           Find(library, "alDeleteSources", al.alDeleteSources) &&
           Find(library, "alSourcei", al.alSourcei) && Find(library, "alSourcef", al.alSourcef) &&
           Find(library, "alGetSourcei", al.alGetSourcei) &&
           Find(library, "alSourcePlay", al.alSourcePlay) &&
           Find(library, "alSourceStop", al.alSourceStop);
}
#else
bool Load(OpenAlLibrary& al) {
    // The order must match the members' declaration order in the header. Some share a type, such
    // as alSourcePlay and alSourceStop, so the compiler would accept them swapped.
    al = {::alcOpenDevice,     ::alcCloseDevice,        ::alcCreateContext,
          ::alcDestroyContext, ::alcMakeContextCurrent, ::alcGetString,
          ::alGenBuffers,      ::alDeleteBuffers,       ::alBufferData,
          ::alGenSources,      ::alDeleteSources,       ::alSourcei,
          ::alSourcef,         ::alGetSourcei,          ::alSourcePlay,
          ::alSourceStop};
    return true;
}
#endif
}  // namespace

const OpenAlLibrary* OpenAlLibrary::Get() {
    static OpenAlLibrary al{};
    // A static is initialised once, even with several threads calling, so a failed load is not
    // tried again.
    static const bool loaded = Load(al);
    return loaded ? &al : nullptr;
}
