#include "engine/audio/OpenAlAudio.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "engine/audio/DesktopAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundSynth.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace {
using Clock = std::chrono::steady_clock;

// OpenAL Soft's "null" driver plays for real in time with no sound card, so these tests run
// the whole audio path in CI.
class NullDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::string error;
        ASSERT_TRUE(assets_.Load(error)) << error;
        audio_ = OpenAlAudio::Open(assets_, error);
        ASSERT_TRUE(audio_) << error;
        source_ = object_.AddComponent<AudioSource>();
    }

    // Sound time the device has mixed so far, which no wall-clock delay can stretch or cut.
    static double MixedSeconds() {
        ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
        auto getInteger64 = reinterpret_cast<LPALCGETINTEGER64VSOFT>(
            alcGetProcAddress(device, "alcGetInteger64vSOFT"));
        EXPECT_NE(getInteger64, nullptr) << "the device has no clock";
        ALCint64SOFT nanoseconds = 0;
        if (getInteger64) getInteger64(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        return static_cast<double>(nanoseconds) * 1e-9;
    }

    AssetDatabase assets_{HEARTHSIDE_ASSETS_DIR};
    std::unique_ptr<OpenAlAudio> audio_;
    GameObject object_{"Speaker"};
    AudioSource* source_ = nullptr;
};

TEST_F(NullDevice, AOneShotCuePlaysToItsEnd) {
    SoundClip open;
    std::string error;
    ASSERT_TRUE(SynthesiseSound(*assets_.SoundDescription("open"), open, error)) << error;
    const double before = MixedSeconds();
    audio_->PlayOneShot(*source_, "open");
    EXPECT_EQ(audio_->OneShotsPlaying(), 1);
    // A generous wait on the wall clock: a busy machine may slow the mixer, never the cue.
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (audio_->OneShotsPlaying() > 0 && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio_->Update();  // as every frame does
    }
    ASSERT_EQ(audio_->OneShotsPlaying(), 0) << "never ended";
    // Measured on the mixer's own clock; one mixing period of slack for when it reports.
    EXPECT_GE(MixedSeconds() - before, open.Seconds() - 0.05) << "stopped before its end";
}

TEST_F(NullDevice, CuesOverlapOnOneSource) {
    audio_->PlayOneShot(*source_, "chime");
    audio_->PlayOneShot(*source_, "click");
    EXPECT_EQ(audio_->OneShotsPlaying(), 2);
}

TEST_F(NullDevice, TheMusicLoopsUntilStoppedAndStartsAgain) {
    source_->clip.name = "music";
    source_->loop = true;
    EXPECT_FALSE(audio_->IsPlaying(*source_));
    audio_->Play(*source_);
    EXPECT_TRUE(audio_->IsPlaying(*source_));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(audio_->IsPlaying(*source_));
    audio_->Stop(*source_);
    EXPECT_FALSE(audio_->IsPlaying(*source_));
    audio_->Play(*source_);
    EXPECT_TRUE(audio_->IsPlaying(*source_));
    audio_->Forget(*source_);
    EXPECT_FALSE(audio_->IsPlaying(*source_));
}

TEST_F(NullDevice, AnUnknownCuePlaysNothing) {
    audio_->PlayOneShot(*source_, "no-such-cue");
    EXPECT_EQ(audio_->OneShotsPlaying(), 0);
}

TEST(DesktopAudio, WithNoDeviceTheGameRunsSilentAndSaysSoOnce) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::vector<std::string> lines;
    auto audio = OpenDesktopAudio(
        assets, [&](LogLevel, std::string_view text) { lines.emplace_back(text); },
        "no such sound card");
    EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the game runs silent"), std::string::npos) << lines[0];
}

// The sound libraries read their settings at their first use, so this runs in a fresh process
// of its own, on the machine's own devices (here none: the CI machines have no sound card).
TEST(DesktopAudioOutput, TheSoundLibrariesPrintNothingAndOurOneLineSaysWhenItIsSilent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Everything on standard error, whole: our one line and the verdict, or the verdict alone.
    const char* onlyOurs =
        "^(log: audio: no sound device opens; the game runs silent\n= silent|= sound)\n$";
    EXPECT_EXIT(
        {
            unsetenv("ALSOFT_DRIVERS");
            unsetenv("ALSOFT_LOGLEVEL");
            AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
            auto audio = OpenDesktopAudio(assets, [](LogLevel, std::string_view text) {
                std::cerr << "log: " << text << '\n';
            });
            std::cerr << (dynamic_cast<SilentAudio*>(audio.get()) ? "= silent\n" : "= sound\n");
            audio.reset();
            std::exit(0);
        },
        testing::ExitedWithCode(0), onlyOurs);
}

}  // namespace
