// A clip's value at a time, read from its keys: one table of cases over the ways a time can sit
// among the keys, for each kind of blend.
#include "engine/scene/AnimationClip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/ClipReader.h"
#include "engine/scene/JsonDocument.h"

namespace {

using P = AnimationClip::Property;
using E = AnimationClip::Ease;

// Builds a track in code, leaving its path unset because SampleTrack is given the track itself and
// no object has to be found.
AnimationClip::Track Track(P property, E ease, std::vector<AnimationClip::Key> keys) {
    AnimationClip::Track t;
    t.property = property;
    t.ease = ease;
    t.keys = std::move(keys);
    return t;
}

TEST(AnimationClip, AKeyedValueAtEveryPlaceOfTheTimeline) {
    // x goes 10 -> 20 over 1..2 s, then 20 -> 0 over 2..4 s.
    const std::vector<AnimationClip::Key> keys = {
        {1.0f, {10, 0, 0}}, {2.0f, {20, 0, 0}}, {4.0f, {0, 0, 0}}};
    struct Case {
        const char* name;
        E ease;
        float time;
        float x;
    };
    // The eased values follow from the fraction t of the span. In is t * t, so 0.5 gives 0.25 and
    // x = 12.5; out is its mirror, 0.75 and 17.5. In and out agrees with 3t^2 - 2t^3: t = 0.25
    // gives 0.1875 - 0.03125 = 0.15625 and x = 11.5625, and t = 0.75 gives 0.84375 and x =
    // 18.4375.
    const Case cases[] = {
        {"before the first key: the first key's value", E::Linear, 0.0f, 10.0f},
        {"on the first key", E::Linear, 1.0f, 10.0f},
        {"halfway between the first two keys", E::Linear, 1.5f, 15.0f},
        {"a quarter of the way down the second span", E::Linear, 2.5f, 15.0f},
        {"on a middle key", E::Linear, 2.0f, 20.0f},
        {"on the last key", E::Linear, 4.0f, 0.0f},
        {"after the last key: the last key's value", E::Linear, 9.0f, 0.0f},
        {"ease in starts slowly: a quarter at halfway", E::In, 1.5f, 12.5f},
        {"ease out starts quickly: three quarters at halfway", E::Out, 1.5f, 17.5f},
        {"ease in and out: slow at a quarter", E::InOut, 1.25f, 11.5625f},
        {"ease in and out: halfway at halfway", E::InOut, 1.5f, 15.0f},
        {"ease in and out: slow again near the key", E::InOut, 1.75f, 18.4375f},
        {"an eased span still ends on its key", E::InOut, 2.0f, 20.0f},
    };
    for (const Case& c : cases) {
        const glm::vec3 v = SampleTrack(Track(P::Position, c.ease, keys), c.time);
        EXPECT_FLOAT_EQ(v.x, c.x) << c.name;
    }
}

TEST(AnimationClip, ActivationSwitchesAtItsKeysWithoutBlending) {
    // The state sits in x as 0 or 1. The track asks for InOut on purpose: the ease must be
    // ignored, as a blend at 0.59 s would give a value near 1 instead of 0.
    const auto track = Track(P::Active, E::InOut, {{0.0f, {0, 0, 0}}, {0.6f, {1, 0, 0}}});
    EXPECT_EQ(SampleTrack(track, 0.0f).x, 0.0f);
    EXPECT_EQ(SampleTrack(track, 0.59f).x, 0.0f) << "no half-active state before the key";
    EXPECT_EQ(SampleTrack(track, 0.6f).x, 1.0f);
    EXPECT_EQ(SampleTrack(track, 5.0f).x, 1.0f);
}

// A clip whose keys all sit at 0 has no length: it shows its last key at once.
TEST(AnimationClip, AClipOfNoLengthShowsItsLastKeyFromTheStart) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(R"({"tracks": [{"path": "Lid", "property": "rotation",
        "keys": [[0, [0, 0, 0]], [0, [-90, 0, 0]]]}]})",
                          "clip.json", error))
        << error;
    AnimationClip clip;
    // ReadClip returns the fault, if there is one, so a false result means the clip was read.
    ASSERT_FALSE(ReadClip(doc.Root(), "Shut", clip));
    EXPECT_EQ(clip.length, 0.0f);
    // Both keys match time 0 and the later one wins. The span between them is 0 s long, so there
    // is no fraction to blend by, and the value can be compared exactly.
    EXPECT_EQ(SampleTrack(clip.tracks[0], 0.0f), glm::vec3(-90, 0, 0));
}

// Each text breaks one rule, and the fault must name both the element at fault and the reason. In
// the case of keys out of order, the times 1 then 0, the second key is blamed, keys[1], because it
// is the one that goes back.
TEST(ClipReader, AFaultIsNamedByItsPlaceInTheClip) {
    struct Case {
        const char* text;
        const char* where;
        const char* what;
    };
    const Case cases[] = {
        {R"({"tracks": [{"path": "Lid", "property": "colour", "keys": [[0, [0, 0, 0]]]}]})",
         "tracks[0].property", "unknown property \"colour\" (position, rotation, scale or active)"},
        {R"({"tracks": [{"path": "Lid", "keys": [[0, [0, 0, 0]]]}]})", "tracks[0].property",
         "no property (position, rotation, scale or active)"},
        {R"({"tracks": [{"path": "Lid", "property": "scale", "keys": [[1, [1, 1, 1]], [0, [2, 2, 2]]]}]})",
         "tracks[0].keys[1]", "keys go in time order"},
        {R"({"tracks": [{"path": "Lid", "property": "active", "keys": [[0, [1, 1, 1]]]}]})",
         "tracks[0].keys[0]", "expected true or false, got an array"},
        {R"({"tracks": [{"property": "active", "keys": [[0, true]]}]})", "tracks[0].path",
         "active switches an object below the one that plays the clip"},
        {R"({"tracks": [{"path": "Lid", "property": "position", "ease": "bouncy", "keys": [[0, [0, 0, 0]]]}]})",
         "tracks[0].ease", "expected linear, in, out or inOut"},
        {R"({"length": 0.5, "tracks": [{"path": "Lid", "property": "position", "keys": [[1, [0, 0, 0]]]}]})",
         "length", "shorter than the clip's last key"},
        {R"({"tracks": []})", "tracks", "expected an array of tracks"},
    };
    for (const Case& c : cases) {
        JsonDocument doc;
        std::string error;
        // The texts are all well-formed JSON, so parsing must succeed and the fault can come only
        // from reading the clip.
        ASSERT_TRUE(doc.Parse(c.text, "clip.json", error)) << error;
        AnimationClip clip;
        auto fault = ReadClip(doc.Root(), "Lid", clip);
        // Stops the test here if no fault came back, since the next lines read through it.
        ASSERT_TRUE(fault) << c.text;
        EXPECT_EQ(fault->where, c.where) << c.text;
        EXPECT_EQ(fault->what, c.what) << c.text;
    }
}

}  // namespace
