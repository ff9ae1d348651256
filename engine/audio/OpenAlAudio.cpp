#include "engine/audio/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <iostream>

#include "engine/audio/QuietSoundLibraries.h"
#include "engine/audio/SoundSynth.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/AudioSource.h"

namespace {
constexpr std::size_t kMaxOneShots = 24;

ALint State(unsigned voice) {
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

void Start(unsigned voice, unsigned buffer, bool loop, float volume) {
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcePlay(voice);
}
}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(const AssetDatabase& assets, std::string& error,
                                               const char* deviceName) {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        error = "no sound device opens";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the sound device gives no context";
        return nullptr;
    }
    std::unique_ptr<OpenAlAudio> audio(new OpenAlAudio(assets));
    audio->device_ = device;
    audio->context_ = context;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    audio->deviceName_ = name ? name : "";
    return audio;
}

OpenAlAudio::~OpenAlAudio() {
    for (auto& [owner, voice] : clipVoices_) alSourceStop(voice), alDeleteSources(1, &voice);
    for (auto& shot : oneShots_) alSourceStop(shot.voice), alDeleteSources(1, &shot.voice);
    for (unsigned voice : idle_) alDeleteSources(1, &voice);
    for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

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
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    return buffers_[cue] = buffer;
}

unsigned OpenAlAudio::FreeVoice() {
    Update();
    if (!idle_.empty()) {
        unsigned v = idle_.back();
        idle_.pop_back();
        return v;
    }
    if (oneShots_.size() >= kMaxOneShots) {
        // Every voice is busy: the oldest cue gives way.
        unsigned v = oneShots_.front().voice;
        alSourceStop(v);
        oneShots_.erase(oneShots_.begin());
        return v;
    }
    ALuint v = 0;
    alGenSources(1, &v);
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
    if (fresh) alGenSources(1, &it->second);
    unsigned voice = it->second;
    alSourceStop(voice);
    Start(voice, buffer, source.loop, source.volume);
}

void OpenAlAudio::Stop(AudioSource& source) {
    if (auto it = clipVoices_.find(&source); it != clipVoices_.end()) alSourceStop(it->second);
}

bool OpenAlAudio::IsPlaying(const AudioSource& source) const {
    auto it = clipVoices_.find(&source);
    return it != clipVoices_.end() && State(it->second) == AL_PLAYING;
}

void OpenAlAudio::Forget(const AudioSource& source) {
    if (auto it = clipVoices_.find(&source); it != clipVoices_.end()) {
        alSourceStop(it->second);
        alDeleteSources(1, &it->second);
        clipVoices_.erase(it);
    }
    // Cues already sounding ring out; they only lose their owner.
    for (auto& shot : oneShots_)
        if (shot.owner == &source) shot.owner = nullptr;
}

void OpenAlAudio::Update() {
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        ALint state = State(it->voice);
        if (state == AL_STOPPED || state == AL_INITIAL) {
            alSourcei(it->voice, AL_BUFFER, 0);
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
