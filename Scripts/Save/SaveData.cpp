#include "Scripts/Save/SaveData.h"

#include <iterator>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The writer's text is about 1.2 KB; far larger text is not ours and is refused unparsed.
constexpr std::size_t kMaxText = 16 * 1024;

// The record's members in their stored order.
constexpr const char* kMembers[] = {"getItemFlag", "useItemFlag", "openflags", "hintflags",
                                    "flags"};
constexpr std::size_t kMemberCount = std::size(kMembers);

// The writer's document, built once: a save only changes its booleans in place, so it
// allocates nothing but the text.
struct Document {
    Json doc = Json::object();
    Json* arrays[kMemberCount];

    Document() {
        const std::size_t sizes[] = {SaveData::kItems, SaveData::kItems, SaveData::kGimmicks,
                                     SaveData::kHints, SaveData::kFlags};
        for (const char* name : kMembers) doc[name] = Json::array();
        for (std::size_t i = 0; i < kMemberCount; ++i) {
            arrays[i] = &doc[kMembers[i]];
            for (std::size_t k = 0; k < sizes[i]; ++k) arrays[i]->push_back(false);
        }
    }
};

template <std::size_t N>
void Fill(Json& array, const std::array<bool, N>& values) {
    for (std::size_t i = 0; i < N; ++i) array[i] = values[i];
}

template <std::size_t N>
bool FromArray(Json::const_iterator& it, std::size_t index, std::array<bool, N>& out,
               std::string& reason) {
    const char* name = kMembers[index];
    if (it.key() != name) {
        reason = "member " + std::to_string(index + 1) + " is \"" + it.key() + "\", expected \"" +
                 name + "\"";
        return false;
    }
    const Json& a = (it++).value();
    if (!a.is_array()) {
        reason = std::string("\"") + name + "\" is not an array";
        return false;
    }
    if (a.size() != N) {
        reason = std::string("\"") + name + "\" has " + std::to_string(a.size()) +
                 " entries, expected " + std::to_string(N);
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (!a[i].is_boolean()) {
            reason = std::string("\"") + name + "\" entry " + std::to_string(i) +
                     " is not true or false";
            return false;
        }
        out[i] = a[i].get<bool>();
    }
    return true;
}

}  // namespace

std::string SaveData::ToJson() const {
    thread_local Document writer;
    Fill(*writer.arrays[0], getItemFlag);
    Fill(*writer.arrays[1], useItemFlag);
    Fill(*writer.arrays[2], openflags);
    Fill(*writer.arrays[3], hintflags);
    Fill(*writer.arrays[4], flags);
    return writer.doc.dump();
}

std::optional<SaveData> SaveData::FromJson(std::string_view text, std::string* reasonOut) {
    std::string scratch;
    std::string& reason = reasonOut ? *reasonOut : scratch;
    if (text.size() > kMaxText) {
        reason = "text of " + std::to_string(text.size()) + " bytes is far too long";
        return std::nullopt;
    }
    // The parsed object keeps only the last of repeated member names, so the names are counted
    // as they are read.
    std::size_t topLevelKeys = 0;
    auto countKeys = [&topLevelKeys](int depth, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::key && depth == 1) ++topLevelKeys;
        return true;
    };
    Json doc = Json::parse(text.begin(), text.end(), countKeys, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    if (topLevelKeys != doc.size()) {
        reason = "a member name appears more than once";
        return std::nullopt;
    }
    if (topLevelKeys != kMemberCount) {
        reason = "object has " + std::to_string(topLevelKeys) + " members, expected " +
                 std::to_string(kMemberCount);
        return std::nullopt;
    }
    SaveData data;
    auto it = doc.cbegin();
    if (!FromArray(it, 0, data.getItemFlag, reason) ||
        !FromArray(it, 1, data.useItemFlag, reason) || !FromArray(it, 2, data.openflags, reason) ||
        !FromArray(it, 3, data.hintflags, reason) || !FromArray(it, 4, data.flags, reason))
        return std::nullopt;
    // Only the writer's own form: other spacing, escapes or number forms mean someone else wrote
    // it.
    if (data.ToJson() != text) {
        reason = "not in the form this game writes";
        return std::nullopt;
    }
    return data;
}
