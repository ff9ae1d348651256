#include "engine/scene/AnimationClip.h"

#include <algorithm>

float EaseFraction(AnimationClip::Ease ease, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    switch (ease) {
        case AnimationClip::Ease::Linear:
            return u;
        case AnimationClip::Ease::In:
            return u * u;
        case AnimationClip::Ease::Out:
            return 1.0f - (1.0f - u) * (1.0f - u);
        case AnimationClip::Ease::InOut:
            return u * u * (3.0f - 2.0f * u);
    }
    return u;
}

glm::vec3 SampleTrack(const AnimationClip::Track& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return glm::vec3(0.0f);
    // After the last key first, so that a clip whose keys all sit at 0 ends on its last one.
    if (time >= keys.back().time) return keys.back().value;
    if (time <= keys.front().time) return keys.front().value;
    // The first key later than the time; the one before it is reached.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationClip::Key& k) { return t < k.time; });
    const AnimationClip::Key& a = *(next - 1);
    const AnimationClip::Key& b = *next;
    if (track.property == AnimationClip::Property::Active) return a.value;
    const float span = b.time - a.time;
    const float u = span > 0.0f ? EaseFraction(track.ease, (time - a.time) / span) : 1.0f;
    return a.value + (b.value - a.value) * u;
}
