/*
 * Turns cue names into OpenAL buffers and plays them on two separate sets of voices. Open comes
 * first, since the other methods need its library, device and context. PlayOneShot and Play both
 * get their sound from Buffer and sound it with Start, but PlayOneShot borrows a pooled voice
 * through FreeVoice, while Play keeps one voice per AudioSource. Update hands finished one-shot
 * voices back to the pool. Sources are known by address, so Forget has to run before one is
 * destroyed.
 */
#include "engine/audio/OpenAlAudio.h"

#include <algorithm>
#include <iostream>

#include "engine/audio/OpenAlLibrary.h"
#include "engine/audio/QuietSoundLibraries.h"
#include "engine/audio/SoundSynth.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/AudioSource.h"

namespace {
// FreeVoice makes a voice only when none is idle and fewer than this many are in use, so idle and
// sounding pool voices together stay within 24. Clip voices are not counted.
constexpr std::size_t kMaxOneShots = 24;

// Loaded by Open before any voice exists.
const OpenAlLibrary& Al() {
    return *OpenAlLibrary::Get();
}

ALint State(unsigned voice) {
    ALint state = 0;
    Al().alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

// The voice must not be playing, as OpenAL refuses a new buffer on a playing source. Volume is
// read only here, so a later change is heard from the next start.
void Start(unsigned voice, unsigned buffer, bool loop, float volume) {
    Al().alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    Al().alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    Al().alSourcef(voice, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    Al().alSourcePlay(voice);
}
}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(const AssetDatabase& assets, std::string& error,
                                               const char* deviceName) {
    if (!OpenAlLibrary::Get()) {
        error = "no OpenAL library (libopenal.so.1) on this system";
        return nullptr;
    }
    QuietSoundLibraries();
    ALCdevice* device = Al().alcOpenDevice(deviceName);
    if (!device) {
        error = "no sound device opens";
        return nullptr;
    }
    ALCcontext* context = Al().alcCreateContext(device, nullptr);
    // A context that was made goes before the device, since OpenAL will not close a device that
    // still has one.
    if (!context || !Al().alcMakeContextCurrent(context)) {
        if (context) Al().alcDestroyContext(context);
        Al().alcCloseDevice(device);
        error = "the sound device gives no context";
        return nullptr;
    }
    std::unique_ptr<OpenAlAudio> audio(new OpenAlAudio(assets));
    audio->device_ = device;
    audio->context_ = context;
    const ALCchar* name = Al().alcGetString(device, ALC_DEVICE_SPECIFIER);
    audio->deviceName_ = name ? name : "";
    return audio;
}

// Voices go before buffers, because a buffer still attached to a source can't be deleted, and both
// need the context current. The device closes last.
OpenAlAudio::~OpenAlAudio() {
    for (auto& [owner, voice] : clipVoices_)
        Al().alSourceStop(voice), Al().alDeleteSources(1, &voice);
    for (auto& shot : oneShots_)
        Al().alSourceStop(shot.voice), Al().alDeleteSources(1, &shot.voice);
    for (unsigned voice : idle_) Al().alDeleteSources(1, &voice);
    for (auto& [name, buffer] : buffers_) Al().alDeleteBuffers(1, &buffer);
    Al().alcMakeContextCurrent(nullptr);
    if (context_) Al().alcDestroyContext(static_cast<ALCcontext*>(context_));
    if (device_) Al().alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Returns 0 for a cue that can't be made. Its name stays in failed_, so it is logged once and not
// synthesised again.
unsigned OpenAlAudio::Buffer(const std::string& cue) {
    if (auto it = buffers_.find(cue); it != buffers_.end()) return it->second;
    if (failed_.count(cue)) return 0;
    const auto* recipe = assets_.SoundDescription(cue);
    SoundClip clip;
    std::string error;
    if (!recipe || !SynthesiseSound(*recipe, clip, error)) {
        std::cerr << "sound " << cue << ": " << (recipe ? error : "not in sounds.json") << '\n';
        failed_.insert(cue);
        return 0;
    }
    ALuint buffer = 0;
    Al().alGenBuffers(1, &buffer);
    // The size is in bytes: a click of 1764 samples is passed as 3528.
    Al().alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                      static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)),
                      clip.sampleRate);
    return buffers_[cue] = buffer;
}

unsigned OpenAlAudio::FreeVoice() {
    // Reclaims finished voices first, so a sounding cue is cut off only when all 24 are really
    // busy.
    Update();
    if (!idle_.empty()) {
        unsigned v = idle_.back();
        idle_.pop_back();
        return v;
    }
    if (oneShots_.size() >= kMaxOneShots) {
        // Every voice is busy: the oldest cue gives way.
        unsigned v = oneShots_.front().voice;
        Al().alSourceStop(v);
        oneShots_.erase(oneShots_.begin());
        return v;
    }
    ALuint v = 0;
    Al().alGenSources(1, &v);
    return v;
}

void OpenAlAudio::PlayOneShot(AudioSource& source, const std::string& cue) {
    unsigned buffer = Buffer(cue);
    if (!buffer) return;
    unsigned voice = FreeVoice();
    Start(voice, buffer, false, source.volume);
    oneShots_.push_back({voice, &source});
}

void OpenAlAudio::Play(AudioSource& source) {
    unsigned buffer = Buffer(source.clip.name);
    if (!buffer) return;
    auto [it, fresh] = clipVoices_.try_emplace(&source, 0u);
    if (fresh) Al().alGenSources(1, &it->second);
    unsigned voice = it->second;
    // Play restarts a clip that is already sounding, and the stop frees the voice to take another
    // buffer.
    Al().alSourceStop(voice);
    Start(voice, buffer, source.loop, source.volume);
}

void OpenAlAudio::Stop(AudioSource& source) {
    if (auto it = clipVoices_.find(&source); it != clipVoices_.end()) Al().alSourceStop(it->second);
}

bool OpenAlAudio::IsPlaying(const AudioSource& source) const {
    auto it = clipVoices_.find(&source);
    return it != clipVoices_.end() && State(it->second) == AL_PLAYING;
}

void OpenAlAudio::Forget(const AudioSource& source) {
    if (auto it = clipVoices_.find(&source); it != clipVoices_.end()) {
        Al().alDeleteSources(1, &it->second);  // a playing source is stopped as it goes
        clipVoices_.erase(it);
    }
    // Cues already sounding ring out; they only lose their owner.
    for (auto& shot : oneShots_)
        if (shot.owner == &source) shot.owner = nullptr;
}

void OpenAlAudio::Update() {
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        ALint state = State(it->voice);
        // Only an ended voice is recycled; a paused one would stay in use.
        if (state == AL_STOPPED || state == AL_INITIAL) {
            Al().alSourcei(it->voice, AL_BUFFER, 0);
            idle_.push_back(it->voice);
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
}

int OpenAlAudio::OneShotsPlaying() const {
    int n = 0;
    for (const auto& shot : oneShots_) n += State(shot.voice) == AL_PLAYING;
    return n;
}
