#include "engine/audio/OpenAlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/scene/AssetDatabase.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/DesktopAudio.h"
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

    AssetDatabase assets_{HEARTHSIDE_ASSETS_DIR};
    std::unique_ptr<OpenAlAudio> audio_;
    GameObject object_{"Speaker"};
    AudioSource* source_ = nullptr;
};

TEST_F(NullDevice, AOneShotCuePlaysToItsEnd) {
    // "open" lasts about 0.45 s.
    audio_->PlayOneShot(*source_, "open");
    Clock::time_point start = Clock::now();
    EXPECT_EQ(audio_->OneShotsPlaying(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    audio_->Update();
    EXPECT_EQ(audio_->OneShotsPlaying(), 1) << "stopped early";
    while (audio_->OneShotsPlaying() > 0 && Clock::now() - start < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(audio_->OneShotsPlaying(), 0) << "never ended";
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(350));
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

}  // namespace
