/*
 * Checks which characters count as drawable, given a list of Unicode ranges and a set of faces,
 * and which range lists are refused. The ranges limit DejaVu alone: U+2200 is refused for lying
 * outside them, while U+30A2, outside them as well, counts through the Japanese face.
 */
#include "engine/render/FontCoverage.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"

namespace {

TEST(FontCoverage, ACharacterIsCoveredWhenItIsInTheRangesAndEveryFaceDrawsIt) {
    std::vector<FontCoverage::Range> ranges;
    std::string error;
    ASSERT_TRUE(FontCoverage::ParseRanges("U+0020-007E,U+00E9,U+E000-E0FF", ranges, error))
        << error;
    // The faces are asserted before their pointers go into the coverage.
    ASSERT_NE(Font::Regular(), nullptr);
    ASSERT_NE(Font::Bold(), nullptr);
    const FontCoverage fonts(ranges, {Font::Regular(), Font::Bold()});
    const struct {
        char32_t c;
        bool covered;
        const char* why;
    } cases[] = {
        {U'A', true, "in the first range"},
        {U' ', true, "its first character"},
        {U'~', true, "its last character"},
        {U'\u00e9', true, "a range of one"},
        {U'\u00e8', false, "between the ranges"},
        {U'\u2200', false, "DejaVu draws it, but outside the ranges its web cut keeps"},
        {U'\u30a2', true, "outside the ranges, drawn by the Japanese face behind DejaVu"},
        {U'\uac00', false, "outside every range, and in no face"},
        {U'\ue000', false, "in a range, but no face draws it"},
    };
    for (const auto& c : cases) EXPECT_EQ(fonts.Covers(c.c), c.covered) << c.why;
}

TEST(FontCoverage, RangesThatAreNotUPlusHexAreRefusedNamingTheItem) {
    // In order: no prefix, no digits, digits that are not hex, an end before its start, a missing
    // end, and a value past U+10FFFF, the last code point.
    const char* const bad[] = {"0020-007E", "U+", "U+00ZZ", "U+0100-00FF", "U+0020-", "U+110000"};
    for (const char* text : bad) {
        std::vector<FontCoverage::Range> ranges;
        std::string error;
        EXPECT_FALSE(FontCoverage::ParseRanges(text, ranges, error)) << text;
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
}

}  // namespace
