#pragma once

#include <AL/al.h>
#include <AL/alc.h>

// The OpenAL functions the game calls. On desktop the library is loaded when the speakers
// first open, not with the game: it brings the sound servers' client libraries with it
// (sndio, ALSA), which a game that plays no sound never needs. In the browser they are
// emscripten's own, linked in.
struct OpenAlLibrary {
    // Null, once and for good, when the library is not there.
    static const OpenAlLibrary* Get();

    ALCdevice* (*alcOpenDevice)(const ALCchar*);
    ALCboolean (*alcCloseDevice)(ALCdevice*);
    ALCcontext* (*alcCreateContext)(ALCdevice*, const ALCint*);
    void (*alcDestroyContext)(ALCcontext*);
    ALCboolean (*alcMakeContextCurrent)(ALCcontext*);
    const ALCchar* (*alcGetString)(ALCdevice*, ALCenum);
    void (*alGenBuffers)(ALsizei, ALuint*);
    void (*alDeleteBuffers)(ALsizei, const ALuint*);
    void (*alBufferData)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei);
    void (*alGenSources)(ALsizei, ALuint*);
    void (*alDeleteSources)(ALsizei, const ALuint*);
    void (*alSourcei)(ALuint, ALenum, ALint);
    void (*alSourcef)(ALuint, ALenum, ALfloat);
    void (*alGetSourcei)(ALuint, ALenum, ALint*);
    void (*alSourcePlay)(ALuint);
    void (*alSourceStop)(ALuint);
};
