/*
 * Turns the JSON of one clip into an AnimationClip, or into the first fault found and its place.
 * ReadClip drives the work and calls ReadTrack for each track, which reads the property before the
 * keys because the property decides what form a key's value takes. The helpers report trouble by
 * throwing a ClipFault through Fail, each passing down a longer place string, and ReadClip catches
 * it and returns it, so that exception does not reach the caller.
 */
#include "engine/scene/ClipReader.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/JsonDocument.h"

namespace {

// Being noreturn, it lets ReadProperty and ReadEase end in a call to it with no return value after
// it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ClipFault{where, what};
}

float ReadTime(const JsonValue& v, const std::string& where) {
    // The finite test is needed beside the sign test: infinity and NaN are both not below 0 and
    // would otherwise pass.
    if (!v.IsNumber() || !std::isfinite(v.AsDouble()) || v.AsDouble() < 0.0)
        Fail(where, "expected a time of 0 seconds or more, got " + std::string(v.Describe()));
    return v.AsFloat();
}

AnimationClip::Property ReadProperty(const JsonValue& v, const std::string& where) {
    using P = AnimationClip::Property;
    // A value that is not a string becomes an empty view, which equals none of the names and so
    // ends in Fail, where IsString picks between "unknown property" and "no property".
    const std::string_view p = v.IsString() ? v.AsStringView() : std::string_view();
    if (p == "position") return P::Position;
    if (p == "rotation") return P::Rotation;
    if (p == "scale") return P::Scale;
    if (p == "active") return P::Active;
    Fail(where, (v.IsString() ? "unknown property \"" + v.AsString() + "\"" : "no property") +
                    " (position, rotation, scale or active)");
}

AnimationClip::Ease ReadEase(const JsonValue& v, const std::string& where) {
    using E = AnimationClip::Ease;
    const std::string_view e = v.IsString() ? v.AsStringView() : std::string_view();
    if (e == "linear") return E::Linear;
    if (e == "in") return E::In;
    if (e == "out") return E::Out;
    if (e == "inOut") return E::InOut;
    Fail(where, "expected linear, in, out or inOut");
}

glm::vec3 ReadValue(const JsonValue& v, AnimationClip::Property property,
                    const std::string& where) {
    if (property == AnimationClip::Property::Active) {
        if (!v.IsBool()) Fail(where, "expected true or false, got " + std::string(v.Describe()));
        // A switch shares the vector type of the other properties and sits in x alone: true
        // becomes (1, 0, 0) and false (0, 0, 0).
        return glm::vec3(v.AsBool() ? 1.0f : 0.0f, 0.0f, 0.0f);
    }
    // The array and size tests come first, so the elements are looked at only when there are
    // exactly three.
    if (!v.IsArray() || v.Size() != 3 || !v[0].IsNumber() || !v[1].IsNumber() || !v[2].IsNumber())
        Fail(where, "expected [x, y, z], got " + std::string(v.Describe()));
    return {v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat()};
}

AnimationClip::Track ReadTrack(const JsonValue& t, const std::string& where) {
    if (!t.IsObject()) Fail(where, "expected a track, got " + std::string(t.Describe()));
    AnimationClip::Track track;
    for (std::size_t m = 0; m < t.Size(); ++m) {
        const std::string_view key = t.KeyAt(m);
        // Refusing unknown fields makes a misspelt optional one, such as "eas", an error; it would
        // otherwise be ignored and the default used.
        if (key != "path" && key != "property" && key != "ease" && key != "keys")
            Fail(where + "." + std::string(key), "unknown field of a track");
    }
    if (const JsonValue* path = t.Find("path")) {
        if (!path->IsString()) Fail(where + ".path", "expected a path below the object");
        track.path = path->AsString();
        // "." and a missing path both end up as the empty path, which stands for the object that
        // plays the clip.
        if (track.path == ".") track.path.clear();
        if (track.path.starts_with('/') || track.path.ends_with('/'))
            Fail(where + ".path", "a path below the object is written without a leading '/'");
    }
    track.property = ReadProperty(t["property"], where + ".property");
    // Tested after "." has been cleared, so "path": "." is refused here just like no path at all.
    if (track.property == AnimationClip::Property::Active && track.path.empty())
        Fail(where + ".path", "active switches an object below the one that plays the clip");
    if (const JsonValue* ease = t.Find("ease")) track.ease = ReadEase(*ease, where + ".ease");

    const JsonValue& keys = t["keys"];
    if (!keys.IsArray() || keys.Size() == 0)
        Fail(where + ".keys", "expected an array of [time, value] keys");
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        const std::string at = where + ".keys[" + std::to_string(i) + "]";
        const JsonValue& k = keys[i];
        if (!k.IsArray() || k.Size() != 2) Fail(at, "expected [time, value]");
        AnimationClip::Key key{ReadTime(k[0], at), ReadValue(k[1], track.property, at)};
        // Equal times are allowed: keys at 0, 0.5, 0.5 pass, while 0, 0.5, 0.4 fails at keys[2].
        if (!track.keys.empty() && key.time < track.keys.back().time)
            Fail(at, "keys go in time order");
        track.keys.push_back(key);
    }
    return track;
}

}  // namespace

std::optional<ClipFault> ReadClip(const JsonValue& json, const std::string& name,
                                  AnimationClip& out) {
    try {
        if (!json.IsObject()) Fail("", "expected a clip, got " + std::string(json.Describe()));
        for (std::size_t m = 0; m < json.Size(); ++m) {
            const std::string_view key = json.KeyAt(m);
            if (key != "length" && key != "loop" && key != "tracks")
                Fail(std::string(key), "unknown field of a clip");
        }
        AnimationClip clip;
        clip.name = name;
        const JsonValue& tracks = json["tracks"];
        if (!tracks.IsArray() || tracks.Size() == 0) Fail("tracks", "expected an array of tracks");
        float lastKey = 0.0f;
        for (std::size_t i = 0; i < tracks.Size(); ++i) {
            clip.tracks.push_back(ReadTrack(tracks[i], "tracks[" + std::to_string(i) + "]"));
            // back() relies on ReadTrack refusing a track without keys, and their time order makes
            // the last key the latest of its track.
            lastKey = std::max(lastKey, clip.tracks.back().keys.back().time);
        }
        clip.length = lastKey;
        if (const JsonValue* length = json.Find("length")) {
            clip.length = ReadTime(*length, "length");
            // With tracks ending at 0.6 and 1.0, lastKey is 1.0: a length of 2 is kept, 0.8 is
            // refused, and no length gives 1.0.
            if (clip.length < lastKey) Fail("length", "shorter than the clip's last key");
        }
        if (const JsonValue* loop = json.Find("loop")) {
            if (!loop->IsBool()) Fail("loop", "expected true or false");
            clip.loop = loop->AsBool();
            // Read after the length, which it depends on. A clip whose keys all stand at time 0
            // has length 0 unless one is given, and is accepted only without looping.
            if (clip.loop && clip.length <= 0.0f) Fail("loop", "a clip of no length cannot loop");
        }
        // The clip is built in a local and moved out at the end, so a fault leaves the caller's
        // clip as it was.
        out = std::move(clip);
        return std::nullopt;
    } catch (const ClipFault& f) {
        return f;
    }
}
