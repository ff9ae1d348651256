#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

class AssetDatabase;
struct SoundClip;

// Sound through OpenAL Soft. Each AudioSource has one looping or clip voice (the music) and any
// number of one-shot cues on short-lived voices from a shared pool. Cues are synthesised from
// their recipes the first time they play.
class OpenAlAudio : public AudioBackend {
  public:
    ~OpenAlAudio() override;
    // The named device (null: the default one); null, with the reason, when none opens.
    static std::unique_ptr<OpenAlAudio> Open(const AssetDatabase& assets, std::string& error,
                                             const char* device = nullptr);

    void PlayOneShot(AudioSource& source, const std::string& cue) override;
    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;
    void Update() override;

    // One-shot voices still sounding (for tests).
    int OneShotsPlaying() const;
    std::string DeviceName() const { return deviceName_; }

  private:
    explicit OpenAlAudio(const AssetDatabase& assets) : assets_(assets) {}
    unsigned Buffer(const std::string& cue);
    unsigned FreeVoice();

    struct OneShot {
        unsigned voice;
        const AudioSource* owner;
    };

    const AssetDatabase& assets_;
    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string deviceName_;
    std::map<std::string, unsigned> buffers_;
    std::set<std::string> failed_;
    std::map<const AudioSource*, unsigned> clipVoices_;
    std::vector<OneShot> oneShots_;
    std::vector<unsigned> idle_;
};
