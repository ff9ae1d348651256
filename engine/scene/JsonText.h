#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// Parses JSON with comments. On a syntax error, the message is "FILE:LINE:COL: syntax error: ...".
bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::ordered_json& out,
                   std::string& error);
bool ParseJsonFile(const std::string& path, nlohmann::ordered_json& out, std::string& error);
