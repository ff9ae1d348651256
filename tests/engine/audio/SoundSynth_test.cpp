/*
 * Turns JSON sound recipes into clips and judges the samples by measurement: length, loudness, the
 * seam of the music loop and the pitch of a string. Shipped recipes come from the asset database,
 * while the other tests write their own so that the values they depend on stay in view. Recipes
 * that cannot be used have to fail with a message that names the cause.
 */
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/AssetDatabase.h"

using nlohmann::ordered_json;

namespace {

// Loudness of the samples from "from" up to but not including "to", as a share of full scale: a
// steady 16384 gives 0.5. An empty range divides by 1 instead of 0 and gives 0. The caller keeps
// "to" within the clip.
double Rms(const SoundClip& c, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(c.samples[i]) * c.samples[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from))) / 32768.0;
}

TEST(SoundSynth, EveryShippedCueIsAudibleAndOfItsKindsLength) {
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    ASSERT_TRUE(assets.Load(error)) << error;
    const std::pair<const char*, std::pair<double, double>> expected[] = {
        {"click", {0.01, 0.1}},  {"open", {0.2, 1.0}},         {"chime", {0.8, 2.0}},
        {"success", {0.6, 2.0}}, {"guitarString", {1.0, 3.0}}, {"music", {4.0, 30.0}},
    };
    for (const auto& [name, range] : expected) {
        const ordered_json* recipe = assets.SoundDescription(name);
        ASSERT_NE(recipe, nullptr) << name;
        SoundClip clip;
        ASSERT_TRUE(SynthesiseSound(*recipe, clip, error)) << name << ": " << error;
        EXPECT_GE(clip.Seconds(), range.first) << name;
        EXPECT_LE(clip.Seconds(), range.second) << name;
        // Only the first quarter is measured, so a cue that starts late fails even if it is loud
        // afterwards.
        EXPECT_GT(Rms(clip, 0, clip.samples.size() / 4), 0.01) << name << " is silent at its start";
    }
    // The table above sets lengths for six cues; this loop takes in every name in the database, so
    // a new cue with a broken recipe fails without being added to the table.
    for (const auto& name : assets.SoundNames()) {
        SoundClip clip;
        EXPECT_TRUE(SynthesiseSound(*assets.SoundDescription(name), clip, error))
            << name << ": " << error;
    }
}

TEST(SoundSynth, TheMusicLoopJoinsWithoutAClick) {
    SoundClip clip;
    std::string error;
    ASSERT_TRUE(SynthesiseSound(ordered_json::parse(R"({"recipe": "music"})"), clip, error))
        << error;
    // Quiet at the seam: the last and first few milliseconds carry almost nothing.
    std::size_t edge = static_cast<std::size_t>(clip.sampleRate / 200);
    // The last sample is followed by the first when the clip loops, so a large step between them
    // would be heard as a click. 600 is under 2% of full scale.
    EXPECT_LT(std::abs(clip.samples.back() - clip.samples.front()), 600);
    EXPECT_LT(Rms(clip, clip.samples.size() - edge, clip.samples.size()), 0.05);
    // The whole clip has to be louder than the limit set for its last 5 ms, or a silent clip would
    // pass.
    EXPECT_GT(Rms(clip, 0, clip.samples.size()), 0.05);
}

TEST(SoundSynth, TheStringSoundsAtItsPitch) {
    // The period is the lag at which the settled string best matches itself.
    for (double pitch : {196.0, 392.0}) {
        SoundClip clip;
        std::string error;
        ordered_json recipe = {{"recipe", "string"}, {"pitch", pitch}, {"seconds", 0.5}};
        ASSERT_TRUE(SynthesiseSound(recipe, clip, error)) << error;
        // Compares the stretch from 0.1 s to 0.3 s, after the onset has settled. The half-second
        // clip leaves room past its end for the largest lag.
        std::size_t from = static_cast<std::size_t>(clip.sampleRate / 10), to = from * 3;
        int bestLag = 0;
        double best = -1e300;
        for (int lag = 40; lag < 400; ++lag) {
            double sum = 0;
            for (std::size_t i = from; i < to; ++i)
                sum += static_cast<double>(clip.samples[i]) *
                       clip.samples[i + static_cast<std::size_t>(lag)];
            // Twice the period matches nearly as well as the period itself, so on a tie the strict
            // comparison keeps the shorter lag. At 44100 samples a second, 196 Hz would peak at a
            // lag of 225.
            if (sum > best) best = sum, bestLag = lag;
        }
        EXPECT_NEAR(clip.sampleRate / static_cast<double>(bestLag), pitch, pitch * 0.05);
    }
}

TEST(SoundSynth, RejectsBadRecipes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"recipe": "trumpet"})", "no sound recipe \"trumpet\""},
        {R"({"pitch": 440})", "needs {\"recipe\""},
        {R"({"recipe": "chime", "pitch": "high"})", "pitch must be a number"},
        {R"({"recipe": "chime", "loudness": 1})", "no setting \"loudness\""},
        {R"({"recipe": "music", "seconds": 600})", "at most 60"},
    };
    // Only the telling part of each message is looked for, so the words around it may change.
    for (const auto& [text, message] : cases) {
        SoundClip clip;
        std::string error;
        EXPECT_FALSE(SynthesiseSound(ordered_json::parse(text), clip, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " gave " << error;
    }
}

}  // namespace
