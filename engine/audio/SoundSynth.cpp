#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

namespace {
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A fixed noise source, so every run makes the same sounds.
class Noise {
  public:
    double Next() {
        // Unsigned overflow wraps, and the generator relies on it. The upper 24 bits are scaled to
        // the range from -1 up to but not including 1: the first state is 87628868, shifted
        // 342300, which gives about -0.959.
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

  private:
    std::uint32_t state_ = 12345u;
};

// A pitch or length of 0 counts as not given: Click, for one, then takes 2200 Hz and 0.04 s.
struct Params {
    double pitch = 0, seconds = 0, volume = 1;
};

using Buffer = std::vector<double>;

Buffer Click(const Params& p) {
    Buffer b(static_cast<std::size_t>(kRate * (p.seconds > 0 ? p.seconds : 0.04)));
    Noise noise;
    double f = p.pitch > 0 ? p.pitch : 2200.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        b[i] = (0.6 * std::sin(2 * kPi * f * t) + 0.4 * noise.Next()) * std::exp(-t * 140.0);
    }
    return b;
}

Buffer Open(const Params& p) {
    // A latch, then a short rising creak.
    double length = p.seconds > 0 ? p.seconds : 0.45;
    Buffer b(static_cast<std::size_t>(kRate * length));
    Noise noise;
    double base = p.pitch > 0 ? p.pitch : 180.0, phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The pitch climbs to 2.5 times its start, 180 to 450 Hz by default. The phase is summed
        // step by step because f changes; taking f times t instead would make the pitch rise too
        // fast.
        double f = base * (1.0 + 1.5 * t / length);
        phase += 2 * kPi * f / kRate;
        double creak =
            (std::fmod(phase, 2 * kPi) < kPi ? 1.0 : -1.0) * 0.25 * std::sin(kPi * t / length);
        double latch = noise.Next() * std::exp(-t * 90.0) * 0.8;
        b[i] = creak * (0.6 + 0.4 * std::sin(2 * kPi * 23 * t)) + latch;
    }
    return b;
}

// Mixes one bell stroke into b from t0Offset seconds on, lengthening b when needed, so strokes can
// overlap. Each row of partials is a frequency ratio, a loudness and a decay rate; the higher
// partials fade sooner.
Buffer Bell(double f, double length, double t0Offset, Buffer b) {
    const double partials[][3] = {
        {1.0, 1.0, 2.2}, {2.76, 0.5, 3.5}, {5.4, 0.25, 6.0}, {8.93, 0.12, 9.0}};
    std::size_t start = static_cast<std::size_t>(t0Offset * kRate);
    std::size_t n = static_cast<std::size_t>(length * kRate);
    if (b.size() < start + n) b.resize(start + n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& q : partials)
            v += q[1] * std::sin(2 * kPi * f * q[0] * t) * std::exp(-t * q[2]);
        b[start + i] += v * std::min(1.0, t * 400.0) * 0.5;
    }
    return b;
}

Buffer Chime(const Params& p) {
    return Bell(p.pitch > 0 ? p.pitch : 880.0, p.seconds > 0 ? p.seconds : 1.4, 0, {});
}

Buffer Success(const Params& p) {
    double root = p.pitch > 0 ? p.pitch : 523.25;
    const double steps[] = {1.0, 1.2599, 1.4983, 2.0};  // a major arpeggio up to the octave
    Buffer b;
    // Strokes start 0.11 s apart and ring on over each other; the last starts at 0.33 s and lasts
    // 1 s, so the sound is 1.33 s long.
    for (int i = 0; i < 4; ++i) b = Bell(root * steps[i], i == 3 ? 1.0 : 0.5, 0.11 * i, b);
    return b;
}

// Karplus-Strong: a burst of noise circulating in a loop of one period, gently filtered. The
// loop is whole samples of delay, the averaging filter's (1 - brightness) sample and an all-pass
// for the fraction left over, so the string sounds at f itself rather than at the nearest
// whole-sample period (up to half a semitone sharp in the tune's upper notes).
Buffer Pluck(double f, double length, double brightness, Noise& noise) {
    Buffer b(static_cast<std::size_t>(kRate * length));
    const double beyondWhole = kRate / f - (1.0 - brightness);
    // The all-pass keeps between 0.1 and 1.1 samples, where its delay is even across the tones.
    const std::size_t whole = std::max<std::size_t>(1, static_cast<std::size_t>(beyondWhole - 0.1));
    const double fraction = std::max(0.1, beyondWhole - static_cast<double>(whole));
    const double allPass = (1.0 - fraction) / (1.0 + fraction);
    // The burst is made to swing about silence: the loop keeps its mean, which would ring on
    // as an offset that thumps where the note starts and ends.
    const std::size_t burst = std::min(b.size(), whole + 1);
    double mean = 0;
    for (std::size_t i = 0; i < burst; ++i) mean += b[i] = noise.Next();
    mean /= static_cast<double>(burst);
    for (std::size_t i = 0; i < burst; ++i) b[i] -= mean;
    double filteredBefore = 0, passedBefore = 0;
    for (std::size_t i = burst; i < b.size(); ++i) {
        const double filtered =
            (brightness * b[i - whole] + (1.0 - brightness) * b[i - whole - 1]) * 0.996;
        b[i] = allPass * filtered + filteredBefore - allPass * passedBefore;
        filteredBefore = filtered;
        passedBefore = b[i];
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(40, b.size()); ++i)
        b[i] *= static_cast<double>(i) / 40.0;
    return b;
}

Buffer String(const Params& p) {
    Noise noise;
    return Pluck(p.pitch > 0 ? p.pitch : 196.0, p.seconds > 0 ? p.seconds : 2.0, 0.5, noise);
}

Buffer Music(const Params& p) {
    // Four bars of a quiet fireside tune: soft chords under a plucked melody. The length is a
    // whole number of beats and every note ends before the loop does, so the seam is silent.
    const double beat = 0.5;
    const int beats = 16;
    double length = p.seconds > 0 ? p.seconds : beat * beats;
    Buffer b(static_cast<std::size_t>(kRate * length));
    auto hz = [](int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); };
    const int chords[4][3] = {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5}};  // C, F, Am, G
    const int melody[16] = {3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 12, 10, 5, 10, 14, 10};
    Noise noise;
    for (int bar = 0; bar < 4; ++bar) {
        double start = bar * 4 * beat;
        for (int n : chords[bar]) {
            double f = hz(n - 12);
            std::size_t s0 = static_cast<std::size_t>(start * kRate);
            std::size_t len = static_cast<std::size_t>(4 * beat * kRate);
            for (std::size_t i = 0; i < len && s0 + i < b.size(); ++i) {
                double t = static_cast<double>(i) / kRate;
                // Half a sine over the bar: each chord swells from silence and returns to it, so
                // chords change without a jump.
                double env = std::sin(kPi * static_cast<double>(i) / static_cast<double>(len));
                b[s0 + i] +=
                    0.12 * env * (std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t));
            }
        }
    }
    for (int i = 0; i < beats; ++i) {
        // A note fills 0.475 s of its 0.5 s beat; the last starts at 7.5 s and ends at 7.975 s,
        // inside the default 8 s. The noise runs on between notes, so each gets its own burst.
        Buffer note = Pluck(hz(melody[i]), beat * 0.95, 0.45, noise);
        std::size_t s0 = static_cast<std::size_t>(i * beat * kRate);
        for (std::size_t k = 0; k < note.size() && s0 + k < b.size(); ++k) {
            // Falls to 1/400 over the last 400 samples, since a string cut off while sounding
            // would click.
            double fade = std::min(1.0, static_cast<double>(note.size() - k) / 400.0);
            b[s0 + k] += 0.35 * note[k] * fade;
        }
    }
    return b;
}

const std::map<std::string, std::function<Buffer(const Params&)>>& Recipes() {
    // A recipe added here also has to be added to the names in SynthesiseSound's error message.
    static const std::map<std::string, std::function<Buffer(const Params&)>> recipes = {
        {"click", Click},     {"open", Open},     {"chime", Chime},
        {"success", Success}, {"string", String}, {"music", Music},
    };
    return recipes;
}
}  // namespace

// The checks all come before out is touched, so on false it is left as it was.
bool SynthesiseSound(const nlohmann::ordered_json& recipe, SoundClip& out, std::string& error) {
    if (!recipe.is_object() || !recipe.contains("recipe") || !recipe["recipe"].is_string()) {
        error = "a sound needs {\"recipe\": NAME}";
        return false;
    }
    std::string name = recipe["recipe"].get<std::string>();
    auto it = Recipes().find(name);
    if (it == Recipes().end()) {
        error = "no sound recipe \"" + name + "\" (click, open, chime, success, string, music)";
        return false;
    }
    Params p;
    for (auto field = recipe.begin(); field != recipe.end(); ++field) {
        const std::string& key = field.key();
        if (key == "recipe" || key == "note") continue;
        double* into = key == "pitch"     ? &p.pitch
                       : key == "seconds" ? &p.seconds
                       : key == "volume"  ? &p.volume
                                          : nullptr;
        if (!into) {
            error = "a sound has no setting \"" + key + "\"";
            return false;
        }
        if (!field->is_number() || field->get<double>() < 0 || field->get<double>() > 20000) {
            error = key + " must be a number from 0 to 20000";
            return false;
        }
        *into = field->get<double>();
    }
    // Bounds the memory: 60 s is 2646000 doubles, about 21 MB.
    if (p.seconds > 60) {
        error = "seconds must be at most 60";
        return false;
    }
    Buffer b = it->second(p);
    // Not 0, so that a silent or empty buffer does not divide by zero below.
    double peak = 1e-9;
    for (double v : b) peak = std::max(peak, std::abs(v));
    // The loudest sample lands at 0.8 of full scale times the volume: volume 0.5 gives 0.4, stored
    // as 13107. A volume above 1 counts as 1.
    double gain = std::clamp(p.volume, 0.0, 1.0) * 0.8 / peak;
    out.sampleRate = kRate;
    out.samples.resize(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out.samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(b[i] * gain, -1.0, 1.0) * 32767.0));
    return true;
}
