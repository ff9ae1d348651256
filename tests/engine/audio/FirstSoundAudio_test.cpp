/*
 * Checks an audio backend that opens its speakers at the first sound asked for, whether a cue or
 * music, and passes that sound and all later calls in these tests on to them. Calls that make no
 * sound leave the speakers shut. The opening function counts its calls, and the speakers it
 * returns record what reaches them, so the tests can tell a late opening from a lost sound.
 */
#include "engine/audio/FirstSoundAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "support/HeardSpeakers.h"

namespace {

struct Scene {
    std::vector<std::string> heard;
    int opened = 0;
    FirstSoundAudio audio{[this] {
        ++opened;
        return std::make_unique<HeardSpeakers>(heard);
    }};
    GameObject musicObject{"Music"}, buttonObject{"Button"};
    AudioSource* music = musicObject.AddComponent<AudioSource>();
    AudioSource* button = buttonObject.AddComponent<AudioSource>();
    Scene() { music->loop = true; }
};

// Stop and Forget are given sources that never played: they have to be accepted without opening
// anything.
TEST(FirstSoundAudio, FramesStopsAndQuestionsBeforeAnySoundLeaveTheSpeakersShut) {
    Scene s;
    s.audio.Update();
    s.audio.Stop(*s.music);
    s.audio.Forget(*s.button);
    EXPECT_FALSE(s.audio.IsPlaying(*s.music));
    EXPECT_EQ(s.opened, 0);
    EXPECT_FALSE(s.audio.SpeakersOpen());
}

// Whichever comes first, a cue or music, is heard, and the speakers open once.
TEST(FirstSoundAudio, TheFirstSoundOpensTheSpeakersOnceAndIsHeard) {
    struct Case {
        const char* first;
        std::vector<std::string> heard;
    };
    // The order matters: the sound that caused the opening has to come first in the list, and the
    // frame update reaches the speakers once they are open.
    const Case cases[] = {
        {"cue", {"cue Button click", "play Music", "update"}},
        {"music", {"play Music", "cue Button click", "update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Scene s;
        if (std::string(c.first) == "cue") {
            s.audio.PlayOneShot(*s.button, "click");
            s.audio.Play(*s.music);
        } else {
            s.audio.Play(*s.music);
            s.audio.PlayOneShot(*s.button, "click");
        }
        s.audio.Update();
        EXPECT_EQ(s.opened, 1);
        EXPECT_EQ(s.heard, c.heard);
        EXPECT_TRUE(s.audio.IsPlaying(*s.music));
        s.audio.Stop(*s.music);
        EXPECT_FALSE(s.audio.IsPlaying(*s.music));
    }
}

// The opening function returns null, as when there is no device. That one failure is remembered:
// the cue, the music and the update that follow share a single attempt, and the source never
// counts as playing.
TEST(FirstSoundAudio, SpeakersThatDoNotOpenAreNotTriedAgain) {
    int opened = 0;
    FirstSoundAudio audio{[&opened] {
        ++opened;
        return std::unique_ptr<AudioBackend>();
    }};
    GameObject object{"Button"};
    AudioSource* button = object.AddComponent<AudioSource>();
    audio.PlayOneShot(*button, "click");
    audio.Play(*button);
    audio.Update();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(audio.IsPlaying(*button));
}

}  // namespace
