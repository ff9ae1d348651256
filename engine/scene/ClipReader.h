#pragma once

#include <optional>
#include <string>

#include "engine/scene/AnimationClip.h"

class JsonValue;

// Reads one clip:
//   {"length": 1.0, "loop": false,                      // both optional; length: the last key's
//    "tracks": [{"path": "Lid", "property": "rotation",  // position, rotation, scale or active
//                "ease": "inOut",                       // linear (the default), in, out, inOut
//                "keys": [[0, [0, 0, 0]], [1, [-100, 0, 0]]]},
//               {"path": "Lid/Gem", "property": "active", "keys": [[0, false], [0.6, true]]}]}
// What is wrong with a clip and where in it ("tracks[0].property"; "" for the clip as a whole).
struct ClipFault {
    std::string where;
    std::string what;
};

// Nothing on success.
std::optional<ClipFault> ReadClip(const JsonValue& json, const std::string& name,
                                  AnimationClip& out);
