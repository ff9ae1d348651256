/*
 * Loads one scene over another and checks what ends with the objects that are dropped. The first
 * scene gives a kept object and an ordinary one the same three running things: a routine, a
 * looping sound and a fade. After the second load the kept object's three must carry on and the
 * other's must be gone, which catches stopping too much as well as too little. Sounds are seen
 * through a recording audio backend, routines through the engine's count, and fades through their
 * completion callbacks.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Tween.h"
#include "support/EngineFixture.h"

namespace {

// Counts the beats of an endless routine that it starts when it first activates.
class BeatCounter : public Behaviour {
  public:
    static const char* ClassName() { return "BeatCounter"; }
    static void Describe(ClassBuilder<BeatCounter>& c) { c.Routine("Count", &BeatCounter::Count); }
    int beats = 0;

    void Start() override { StartRoutine("Count"); }
    // The wait comes before the count, so the first beat falls after 0.25 s and starting the
    // routine counts nothing.
    Routine Count() {
        for (;;) {
            co_await WaitSeconds(0.25);
            ++beats;
        }
    }
};
REGISTER_CLASS(BeatCounter)

// Knows which sources it is sounding, by the path their object had when it started.
class SoundingSources : public AudioBackend {
  public:
    void PlayOneShot(AudioSource&, const std::string&) override {}
    void Play(AudioSource& source) override { sounding_[&source] = source.gameObject().Path(); }
    void Stop(AudioSource& source) override { sounding_.erase(&source); }
    bool IsPlaying(const AudioSource& source) const override { return sounding_.count(&source); }
    void Forget(const AudioSource& source) override { sounding_.erase(&source); }

    // A sorted set of paths, so the comparison does not depend on the addresses that order the
    // map; two sources with the same path would show as one.
    std::set<std::string> Paths() const {
        std::set<std::string> out;
        for (const auto& [source, path] : sounding_) out.insert(path);
        return out;
    }

  private:
    std::map<const AudioSource*, std::string> sounding_;
};

// Both objects carry a routine, a looping sound and a fading group; the file keeps one.
const char* kLodge = R"({"objects": [
  {"name": "Keeper", "keepOnLoad": true, "components": [
    {"class": "BeatCounter"},
    {"class": "AudioSource", "clip": "music", "loop": true, "playOnStart": true},
    {"class": "CanvasGroup", "alpha": 1}]},
  {"name": "Room", "components": [
    {"class": "BeatCounter"},
    {"class": "AudioSource", "clip": "music", "loop": true, "playOnStart": true},
    {"class": "CanvasGroup", "alpha": 1}]}
]})";
const char* kHall = R"({"objects": [{"name": "Hall"}]})";

TEST(SceneChange, TheDiscardedObjectsTakeTheirRoutinesTweensAndSoundsAlong) {
    // Declared before the fixture that is given its address, so it is destroyed after the fixture.
    SoundingSources audio;
    EngineFixture f(0, &audio);
    f.Load(kLodge);
    int keeperFaded = 0, roomFaded = 0;
    Tween::Alpha(*f.Object("/Keeper").GetComponent<CanvasGroup>(), 0.0f, 0.5f,
                 [&] { ++keeperFaded; });
    Tween::Alpha(*f.Object("/Room").GetComponent<CanvasGroup>(), 0.0f, 0.5f, [&] { ++roomFaded; });
    ASSERT_EQ(audio.Paths(), (std::set<std::string>{"/Keeper", "/Room"}));
    ASSERT_EQ(f.engine().RunningRoutines(), 2u);

    f.Load(kHall);
    ASSERT_NE(f.engine().FindObject("/Keeper"), nullptr) << "kept by keepOnLoad in its file";
    EXPECT_EQ(f.engine().FindObject("/Room"), nullptr);
    EXPECT_NE(f.engine().FindObject("/Hall"), nullptr);
    EXPECT_EQ(audio.Paths(), (std::set<std::string>{"/Keeper"})) << "the room's music ends";
    ASSERT_EQ(f.engine().RunningRoutines(), 1u) << "only the keeper's routine is left";

    // Four waits of 0.25 s add up to one second, which these 60 frames have to cover. The 0.5 s
    // fades end well within that, so a zero for the room means its fade was dropped, not that it
    // was still under way.
    f.Frames(60);
    EXPECT_EQ(f.Object("/Keeper").GetComponent<BeatCounter>()->beats, 4)
        << "the survivor's routine runs on";
    EXPECT_EQ(keeperFaded, 1);
    EXPECT_EQ(roomFaded, 0) << "the room's fade went with the room";
}

}  // namespace
