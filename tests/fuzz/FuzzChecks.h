#pragma once

// The properties the fuzz targets check, shared with the test that replays their corpus.
// Each answers an empty string, or what went wrong.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "Scripts/Save/SaveData.h"
#include "engine/store/FilePreferenceStore.h"

// The progress record's reader on any text: it either refuses (the game then starts from a
// fresh record) or accepts exactly the text the writer would write for what it read. And the
// writer's text for any record, here one made from the input's bits, reads back unchanged.
inline std::string CheckSaveDataInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    if (auto loaded = SaveData::FromJson(text, &reason)) {
        if (loaded->ToJson() != text) return "accepted a text the writer would not write";
    } else if (reason.empty()) {
        return "refused a text without saying why";
    }

    SaveData record;
    std::size_t bit = 0;
    auto fill = [&](auto& values) {
        for (bool& v : values) {
            v = size != 0 && (data[(bit / 8) % size] >> (bit % 8)) & 1;
            ++bit;
        }
    };
    fill(record.getItemFlag);
    fill(record.useItemFlag);
    fill(record.openflags);
    fill(record.hintflags);
    fill(record.flags);
    const std::string written = record.ToJson();
    auto back = SaveData::FromJson(written, &reason);
    if (!back) return "refused the writer's own text: " + reason;
    if (!(*back == record)) return "the writer's text read back as another record";
    if (back->ToJson() != written) return "save(load(text)) differs from text";
    return "";
}

// The preference store's file reader on any bytes: it refuses, or what it read encodes back to
// exactly those bytes.
inline std::string CheckPreferenceFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    std::string reason;
    if (FilePreferenceStore::Decode(text, values, reason)) {
        if (FilePreferenceStore::Encode(values) != text)
            return "accepted a file the writer would not write";
    } else if (reason.empty() || !values.empty()) {
        return "refused a file without saying why, or kept part of it";
    }
    // Any bytes as one value, and split into two entries, round-trip.
    const std::map<std::string, std::string> written{
        {"SAVE_DATA", text}, {text.substr(0, size / 2), text.substr(size / 2)}};
    std::map<std::string, std::string> back;
    if (!FilePreferenceStore::Decode(FilePreferenceStore::Encode(written), back, reason))
        return "refused the writer's own file: " + reason;
    if (back != written) return "the writer's file read back different";
    return "";
}
