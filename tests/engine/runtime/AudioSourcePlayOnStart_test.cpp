/*
 * Loads three looping sources that differ only in playOnStart and in whether their object is
 * active, then reads IsPlaying right after the load. No frame runs in between, so the music has to
 * start within the load itself.
 */
#include <gtest/gtest.h>

#include "platform/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

TEST(AudioSourcePlayOnStart, TheMusicStartsWithItsSceneOnActiveObjectsOnly) {
    EngineFixture f;
    f.Load(R"({"objects": [
      {"name": "Music", "components": [{"class": "AudioSource", "clip": "music", "loop": true, "playOnStart": true}]},
      {"name": "Quiet", "components": [{"class": "AudioSource", "clip": "music", "loop": true}]},
      {"name": "Off", "active": false,
       "components": [{"class": "AudioSource", "clip": "music", "loop": true, "playOnStart": true}]}]})");
    EXPECT_TRUE(f.Object("/Music").GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(f.Object("/Quiet").GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(f.Object("/Off").GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
