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

SoundClip Made(const ordered_json& recipe) {
    SoundClip clip;
    std::string error;
    EXPECT_TRUE(SynthesiseSound(recipe, clip, error)) << error;
    return clip;
}

double Hz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// The amplitude (of full scale) of the tone at hz between two times in seconds: one bin of a
// Hann-windowed Fourier transform, by Goertzel's recurrence.
double ToneAt(const SoundClip& c, double from, double to, double hz) {
    const auto first = static_cast<std::size_t>(from * c.sampleRate);
    const std::size_t n =
        std::min(c.samples.size(), static_cast<std::size_t>(to * c.sampleRate)) - first;
    const double w = 2 * M_PI * hz / c.sampleRate, k = 2 * std::cos(w);
    double s1 = 0, s2 = 0, windowSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double window =
            0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1));
        windowSum += window;
        const double s = c.samples[first + i] * window + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / windowSum / 32768.0;
}

// The strongest tone within a semitone either side of hz, in steps of five cents.
double PeakNear(const SoundClip& c, double from, double to, double hz) {
    double best = hz, strongest = -1;
    for (int cents = -100; cents <= 100; cents += 5) {
        const double f = hz * std::pow(2.0, cents / 1200.0);
        if (double a = ToneAt(c, from, to, f); a > strongest) strongest = a, best = f;
    }
    return best;
}

// The first six harmonics of hz together, as ToneAt measures each.
double HarmonicsAt(const SoundClip& c, double from, double to, double hz) {
    double sum = 0;
    for (int k = 1; k <= 6; ++k) sum += std::pow(ToneAt(c, from, to, k * hz), 2);
    return std::sqrt(sum);
}

// How far one frequency is from another, in cents (a hundredth of a semitone).
double Cents(double hz, double reference) {
    return 1200.0 * std::log2(hz / reference);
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
        EXPECT_GT(Rms(clip, 0, clip.samples.size() / 4), 0.01) << name << " is silent at its start";
    }
    // Every cue swings about silence: a constant offset would thump as a cue starts and ends.
    for (const auto& name : assets.SoundNames()) {
        SoundClip clip;
        EXPECT_TRUE(SynthesiseSound(*assets.SoundDescription(name), clip, error))
            << name << ": " << error;
        if (clip.samples.empty()) continue;
        double sum = 0;
        for (std::int16_t v : clip.samples) sum += v / 32768.0;
        EXPECT_LT(std::abs(sum / static_cast<double>(clip.samples.size())), 0.01)
            << name << " stands off silence";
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
        std::size_t from = static_cast<std::size_t>(clip.sampleRate / 10), to = from * 3;
        int bestLag = 0;
        double best = -1e300;
        for (int lag = 40; lag < 400; ++lag) {
            double sum = 0;
            for (std::size_t i = from; i < to; ++i)
                sum += static_cast<double>(clip.samples[i]) *
                       clip.samples[i + static_cast<std::size_t>(lag)];
            if (sum > best) best = sum, bestLag = lag;
        }
        EXPECT_NEAR(clip.sampleRate / static_cast<double>(bestLag), pitch, pitch * 0.05);
    }
    // And in tune, as the two shipped strings are: within a tenth of a semitone.
    for (double pitch : {196.0, 329.6, 392.0}) {
        const SoundClip clip = Made({{"recipe", "string"}, {"pitch", pitch}, {"seconds", 0.5}});
        EXPECT_NEAR(Cents(PeakNear(clip, 0.05, 0.45, pitch), pitch), 0, 10) << pitch;
    }
}

// Four bars at two beats a second: C, F, A minor and G, each a bar long under a plucked tune of
// a note a beat.
TEST(SoundSynth, TheMusicPlaysItsTuneOverItsChordsInTune) {
    const SoundClip music = Made({{"recipe", "music"}});
    const double beat = 0.5;
    const int tune[16] = {3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 12, 10, 5, 10, 14, 10};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE("beat " + std::to_string(i));
        const double from = i * beat + 0.03, to = from + 0.4, note = Hz(tune[i]);
        EXPECT_NEAR(Cents(PeakNear(music, from, to, note), note), 0, 25);
        // A plucked string's fundamental may be faint: the note is what its harmonics carry.
        EXPECT_GT(HarmonicsAt(music, from, to, note), 0.005);
    }
    // Each chord an octave below its name's middle, in semitones from A4.
    const int chords[4][3] = {{-21, -17, -14}, {-16, -12, -9}, {-19, -15, -12}, {-14, -10, -7}};
    for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE("bar " + std::to_string(bar));
        const double from = bar * 4 * beat + 0.5, to = from + 1.0;
        for (int n : chords[bar]) {
            EXPECT_NEAR(Cents(PeakNear(music, from, to, Hz(n)), Hz(n)), 0, 25) << n;
            EXPECT_GT(ToneAt(music, from, to, Hz(n)), 0.03) << n;
        }
    }
}

// A latch, then a creak that rises from the cue's pitch to two and a half times it: counted
// by its square wave's swings between 0.1 s and 0.4 s.
TEST(SoundSynth, TheDoorCreaksAtItsPitch) {
    for (double pitch : {180.0, 240.0}) {
        SCOPED_TRACE(pitch);
        ordered_json recipe = {{"recipe", "open"}};
        if (pitch != 180.0) recipe["pitch"] = pitch;
        const SoundClip open = Made(recipe);
        ASSERT_NEAR(open.Seconds(), 0.45, 0.01);
        const auto first = static_cast<std::size_t>(0.1 * open.sampleRate);
        const auto last = static_cast<std::size_t>(0.4 * open.sampleRate);
        int swings = 0;
        for (std::size_t i = first; i < last; ++i)
            if ((open.samples[i] < 0) != (open.samples[i + 1] < 0)) ++swings;
        // The cycles of f(t) = pitch * (1 + 1.5 t / 0.45) over that time.
        const double cycles = pitch * (0.3 + 1.5 / 0.45 * (0.4 * 0.4 - 0.1 * 0.1) / 2);
        EXPECT_NEAR(swings / 2.0, cycles, cycles * 0.03);
    }
}

// The click rings at 2200 Hz, the chime's bell at 880 Hz, and the success arpeggio climbs a
// major chord from C5 to its octave, a note every 0.11 s.
TEST(SoundSynth, TheClickChimeAndSuccessSoundAtTheirPitches) {
    const SoundClip click = Made({{"recipe", "click"}});
    EXPECT_NEAR(Cents(PeakNear(click, 0, 0.025, 2200), 2200), 0, 40);
    const SoundClip chime = Made({{"recipe", "chime"}});
    EXPECT_NEAR(Cents(PeakNear(chime, 0.05, 0.6, 880), 880), 0, 10);
    const SoundClip higher = Made({{"recipe", "chime"}, {"pitch", 660}});
    EXPECT_NEAR(Cents(PeakNear(higher, 0.05, 0.6, 660), 660), 0, 10);

    const SoundClip success = Made({{"recipe", "success"}});
    const int steps[] = {0, 4, 7, 12};  // semitones above C5
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double note = Hz(3 + steps[i]), start = 0.11 * i;
        EXPECT_NEAR(Cents(PeakNear(success, start + 0.005, start + 0.1, note), note), 0, 30);
        const double after = ToneAt(success, start + 0.005, start + 0.1, note);
        EXPECT_GT(after, 0.05);
        if (i > 0) {
            EXPECT_LT(ToneAt(success, start - 0.1, start - 0.005, note), after / 4);
        }
    }
}

// A recipe may ask for anything up to its limits, and gets exactly that.
TEST(SoundSynth, RecipesAtTheirLimitsAreMade) {
    const SoundClip minute = Made({{"recipe", "music"}, {"seconds", 60}});
    EXPECT_EQ(minute.samples.size(), 60u * 44100u);
    const SoundClip high = Made({{"recipe", "chime"}, {"pitch", 20000}, {"seconds", 0.1}});
    EXPECT_EQ(high.samples.size(), 4410u);
    for (const char* recipe : {"click", "open", "chime", "string", "music"}) {
        EXPECT_EQ(Made({{"recipe", recipe}, {"seconds", 0.8}}).samples.size(), 35280u) << recipe;
    }
    const SoundClip quiet = Made({{"recipe", "click"}, {"volume", 0}});
    EXPECT_FALSE(quiet.samples.empty());
    for (std::int16_t v : quiet.samples) ASSERT_EQ(v, 0);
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
