/*
 * Reads a list of character ranges and decides whether a character can be drawn by every face
 * given, using the ranges to limit which of a face's own glyphs count.
 */
#include "engine/render/FontCoverage.h"

#include <charconv>

#include "engine/render/Font.h"

namespace {
bool ParseCode(std::string_view text, char32_t& out) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so the end is checked to
    // refuse trailing text.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value > 0x10FFFF)
        return false;
    out = static_cast<char32_t>(value);
    return true;
}
}  // namespace

bool FontCoverage::ParseRanges(const std::string& text, std::vector<Range>& out,
                               std::string& error) {
    out.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t dash = item.find('-');
        char32_t from = 0, to = 0;
        // The prefix is tested first, which puts any dash at index 2 or later and keeps dash - 2
        // from wrapping. In "U+0020-007E" the dash is at 6, so the first code is the 4 characters
        // from index 2.
        if (!item.starts_with("U+") ||
            !ParseCode(
                item.substr(2, dash == std::string_view::npos ? std::string_view::npos : dash - 2),
                from) ||
            (dash != std::string_view::npos && !ParseCode(item.substr(dash + 1), to))) {
            error = "font ranges: \"" + std::string(item) + "\" is not U+XXXX or U+XXXX-XXXX";
            return false;
        }
        if (dash == std::string_view::npos) to = from;
        if (to < from) {
            error = "font ranges: \"" + std::string(item) + "\" ends before it starts";
            return false;
        }
        out.push_back({from, to});
    }
    return true;
}

bool FontCoverage::Covers(char32_t c) const {
    bool inRange = false;
    for (const auto& [from, to] : ranges_) inRange = inRange || (c >= from && c <= to);
    for (const Font* face : faces_) {
        // One null face makes the answer false for every character; an empty face list makes it
        // true.
        if (!face || !face->HasGlyph(c)) return false;
        // Outside the ranges the web cuts DejaVu to, only the Japanese face behind it ships.
        if (!inRange && face->HasOwnGlyph(c)) return false;
    }
    return true;
}
