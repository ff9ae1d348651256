/*
 * Splits a JSON object into one text per member up front, and Find turns a text back into a JSON
 * value on its first request, so listing the names parses nothing.
 */
#include "engine/scene/ManifestEntries.h"

#include <nlohmann/json.hpp>

ManifestEntries::ManifestEntries(const nlohmann::ordered_json& section) {
    for (auto it = section.begin(); it != section.end(); ++it) text_[it.key()] = it->dump();
}

ManifestEntries::~ManifestEntries() = default;

const nlohmann::ordered_json* ManifestEntries::Find(const std::string& name) const {
    if (auto it = parsed_.find(name); it != parsed_.end()) return it->second.get();
    auto text = text_.find(name);
    if (text == text_.end()) return nullptr;
    // Written by dump() above, so it parses; numbers come back as they were.
    auto entry =
        std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text->second));
    // The map owns the value through a pointer, so the address handed out stays good while further
    // entries are parsed and added.
    return (parsed_[name] = std::move(entry)).get();
}

std::set<std::string> ManifestEntries::Names() const {
    std::set<std::string> out;
    for (const auto& [name, text] : text_) out.insert(name);
    return out;
}
