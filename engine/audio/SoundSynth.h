#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// Mono 16-bit sound made by our own code.
struct SoundClip {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Makes the cues of assets/sounds.json from their recipes, so the game ships no sound files:
//   {"recipe": "click" | "open" | "chime" | "success" | "string" | "music",
//    "pitch": Hz, "seconds": length, "volume": 0..1}     (all but "recipe" optional)
// "string" is a plucked guitar string; "music" is a loop whose end joins its start.
bool SynthesiseSound(const nlohmann::ordered_json& recipe, SoundClip& out, std::string& error);
