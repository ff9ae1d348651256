/*
 * Parses commented JSON into an nlohmann tree that keeps member order, and turns the library's
 * parse exception into a false return with a file, line and column message.
 */
#include "engine/scene/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonDocument.h"
#include "engine/store/FileText.h"

bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::ordered_json& out,
                   std::string& error) {
    try {
        // The third argument keeps exceptions on; the catch below needs one to learn the position.
        out = nlohmann::ordered_json::parse(text, nullptr, true, /*ignore_comments=*/true);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // byte is 1-based and points just past the offending character.
        std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        if (offset > text.size()) offset = text.size();
        int line = 1, column = 1;
        for (std::size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        // nlohmann's text repeats the position in its own words; keep the reason only.
        if (auto pos = what.find(": syntax error "); pos != std::string::npos)
            what = what.substr(pos + 2);
        else if (auto colon = what.rfind("]: "); colon != std::string::npos)
            what = what.substr(colon + 3);
        error = file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
        return false;
    }
}

// Shares the size limit of JsonDocument::ParseFile, and doesn't touch out when the file can't be
// read.
bool ParseJsonFile(const std::string& path, nlohmann::ordered_json& out, std::string& error) {
    std::string text;
    if (!ReadFileText(path, text, error, JsonDocument::kMaxFileBytes)) return false;
    return ParseJsonText(text, path, out, error);
}
