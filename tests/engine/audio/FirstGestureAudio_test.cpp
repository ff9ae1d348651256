/*
 * Checks an audio backend that keeps the real speakers shut until the player's first gesture. It
 * is given a function that opens the speakers; here that function counts its calls and returns
 * speakers that write down what they are told to play. Until the gesture, Play, Stop and Forget
 * only change which sources should be playing, and the gesture starts those that are left.
 */
#include "engine/audio/FirstGestureAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "support/HeardSpeakers.h"

namespace {

// The list and the counter come before the audio, so they exist before it and outlive the speakers
// that write to the list. The opening function holds this object's address, so a Scene must stay
// where it was built.
struct Scene {
    std::vector<std::string> heard;
    int opened = 0;
    FirstGestureAudio audio{[this] {
        ++opened;
        return std::make_unique<HeardSpeakers>(heard);
    }};
    GameObject musicObject{"Music"}, buttonObject{"Button"}, doorObject{"Door"};
    AudioSource* music = musicObject.AddComponent<AudioSource>();
    AudioSource* button = buttonObject.AddComponent<AudioSource>();
    AudioSource* door = doorObject.AddComponent<AudioSource>();
    Scene() {
        music->loop = true;
        door->loop = true;
    }
};

TEST(FirstGestureAudio, BeforeTheGestureNothingSoundsAndTheSpeakersStayShut) {
    Scene s;
    s.audio.PlayOneShot(*s.button, "click");
    s.audio.Play(*s.music);
    s.audio.Update();
    EXPECT_EQ(s.opened, 0);
    EXPECT_FALSE(s.audio.SpeakersOpen());
    EXPECT_TRUE(s.heard.empty());
    EXPECT_TRUE(s.audio.IsPlaying(*s.music)) << "the game sees its music as started";
}

TEST(FirstGestureAudio, TheGestureOpensTheSpeakersOnceAndStartsTheMusicStillWanted) {
    Scene s;
    s.audio.PlayOneShot(*s.button, "click");  // over by the time of the gesture
    s.audio.Play(*s.music);
    s.audio.Play(*s.door);
    s.audio.Stop(*s.door);  // stopped again before anyone could hear it
    s.audio.OnGesture();
    // A repeated gesture must neither open the speakers again nor restart the music, which would
    // put a second "play Music" in the list.
    s.audio.OnGesture();
    EXPECT_EQ(s.opened, 1);
    EXPECT_EQ(s.heard, std::vector<std::string>{"play Music"});
    EXPECT_TRUE(s.audio.IsPlaying(*s.music));

    s.audio.PlayOneShot(*s.button, "click");
    EXPECT_EQ(s.heard.back(), "cue Button click");
}

TEST(FirstGestureAudio, AForgottenSourceIsNotStartedAtTheGesture) {
    Scene s;
    s.audio.Play(*s.music);
    s.audio.Forget(*s.music);  // its object went away
    s.audio.OnGesture();
    EXPECT_TRUE(s.heard.empty());
}

}  // namespace
