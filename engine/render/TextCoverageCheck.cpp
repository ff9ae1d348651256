/*
 * Reads a JSON file and lists the characters in its string values that the font coverage lacks.
 * Check loads and parses the file, then starts Walk at the root; Walk goes down through arrays and
 * objects, building the path for the messages on the way. Findings are appended to the caller's
 * list, so one list can gather the results of several files.
 */
#include "engine/render/TextCoverageCheck.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/render/Font.h"
#include "engine/render/FontCoverage.h"

namespace {
using nlohmann::json;

// Pads to at least four hex digits and lets longer codes run on: U+00DF, U+1F600.
std::string CodeOf(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// The first byte's high bits tell how many bytes follow, and each later byte carries six bits. For
// U+00DF the two bytes are C3 and 9F.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Holds references only, so it must not outlive the call to Check that makes it.
struct Walk {
    const FontCoverage& coverage;
    const std::string& file;
    std::vector<std::string>& findings;

    // objectPath: the scene object the value lies in ("/UI/Label"); field: the place below it.
    void Value(const json& value, const std::string& objectPath, const std::string& field) {
        if (value.is_string()) {
            std::set<char32_t> reported;
            for (char32_t c : Font::Decode(value.get<std::string>())) {
                // The insert comes last, so only missing characters enter the set. Each is
                // reported once per string, and again if another string uses it.
                if (c == U'\n' || coverage.Covers(c) || !reported.insert(c).second) continue;
                findings.push_back(file + ": " + (objectPath.empty() ? "" : objectPath + ": ") +
                                   field + ": \"" + Utf8Of(c) + "\" (" + CodeOf(c) +
                                   ") is not in the shipped fonts");
            }
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                Value(value[i], objectPath, field + "[" + std::to_string(i) + "]");
        } else if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                const std::string key = it.key();
                // These two keys hold scene objects. A named child extends the object path and
                // starts with an empty field, so its text reads "/UI/Label: text". A child without
                // a name keeps the path and is told apart by its index, as in "objects[0]".
                if ((key == "objects" || key == "children") && it->is_array()) {
                    for (std::size_t i = 0; i < it->size(); ++i) {
                        const json& child = (*it)[i];
                        const bool named = child.is_object() && child.contains("name") &&
                                           child["name"].is_string();
                        if (named)
                            Value(child, objectPath + "/" + child["name"].get<std::string>(), "");
                        else
                            Value(child, objectPath,
                                  Join(field, key) + "[" + std::to_string(i) + "]");
                    }
                } else {
                    Value(*it, objectPath, Join(field, key));
                }
            }
        }
    }

    static std::string Join(const std::string& field, const std::string& key) {
        // Leaves out the dot at the top level, so a first key reads "text" and not ".text".
        return field.empty() ? key : field + "." + key;
    }
};
}  // namespace

bool TextCoverageCheck::Check(const std::string& file, std::vector<std::string>& findings,
                              std::string& error) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The two flags turn off exceptions and allow comments. A syntax error then comes back as a
    // discarded value, tested next.
    json document = json::parse(text.str(), nullptr, false, true);
    if (document.is_discarded()) {
        error = file + ": not JSON";
        return false;
    }
    Walk{coverage_, file, findings}.Value(document, "", "");
    // True means that the file was read and walked, not that nothing was found; the caller must
    // look at findings for that.
    return true;
}
