#include "engine/scene/Utf8Check.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Check, FindsTheFirstByteThatIsNotWellFormed) {
    constexpr auto kValid = std::string_view::npos;
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", kValid},
        {"Lodge", kValid},
        {"caf\xC3\xA9 \xE3\x82\xAF\xE3\x83\xAA\xE3\x82\xA2 \xF0\x9F\x94\x91", kValid},
        {"\xF4\x8F\xBF\xBF", kValid},  // U+10FFFF, the last code point
        {"\xED\x9F\xBF", kValid},      // U+D7FF, just below the surrogates
        {"ab\x80", 2},                 // a continuation byte with no lead
        {"\xC0\xAF", 0},               // '/' in two bytes (overlong)
        {"\xE0\x80\xAF", 0},           // '/' in three bytes
        {"\xF0\x80\x80\xAF", 0},       // '/' in four bytes
        {"x\xED\xA0\x80", 1},          // a surrogate
        {"\xF4\x90\x80\x80", 0},       // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},       // no such lead byte
        {"ok\xE6\x97", 2},             // cut short at the end
        {"\xE6\x97x", 0},              // cut short by an ASCII byte
        {"\xC3\xA9\xFF", 2},
    };
    for (const auto& [text, at] : cases) EXPECT_EQ(FirstInvalidUtf8Byte(text), at) << text;
}

TEST(Utf8Check, PrintableTextEscapesControlCharactersAndStrayBytesOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Lodge /Sofa", "Lodge /Sofa"},
        {"caf\xC3\xA9 \xF0\x9F\x94\x91", "caf\xC3\xA9 \xF0\x9F\x94\x91"},
        {std::string_view("a\0b", 3), "a\\u0000b"},
        {"tab\there\n\x7F", "tab\\u0009here\\u000a\\u007f"},
        {"\xFF\xC3(", "\\xff\\xc3("},
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
    };
    for (const auto& [text, printable] : cases) EXPECT_EQ(PrintableText(text), printable) << text;
}

}  // namespace
