/*
 * Checks how WrapLines splits text, using a real font at one size. Widths come from measuring
 * sample strings in that same font, so the short cases do not depend on exact glyph sizes.
 */
#include "engine/render/TextWrap.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"

namespace {

constexpr float kPx = 20.0f;

class TextWrap : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = Font::Regular();
        // A skip in SetUp keeps the test body from running, so the helpers below can dereference
        // font_ unchecked.
        if (!font_) GTEST_SKIP() << "DejaVuSans.ttf is missing";
    }
    float Width(const std::u32string& s) const { return font_->MeasureLine(s, kPx); }
    std::vector<std::u32string> Wrap(const std::u32string& s, float width) const {
        return WrapLines(*font_, s, kPx, width);
    }
    const Font* font_ = nullptr;
};

TEST_F(TextWrap, WordsWrapAtTheWidthAndLongWordsBreakAnywhere) {
    struct Case {
        const char* name;
        std::u32string text;
        std::u32string widthOf;  // the width is this text's
        std::vector<std::u32string> lines;
    };
    // In the broken word case the line is as wide as "HH H". HHHHH does not fit, so it gives up
    // HHH, and its last HH shares a line with the next word. In the WW case each line takes one
    // letter even though it is too wide, as otherwise the text would never be used up.
    const Case cases[] = {
        {"words fill each line", U"HH HH HH", U"HH HH", {U"HH HH", U"HH"}},
        {"spaces collapse", U"  HH   HH ", U"HH HH", {U"HH HH"}},
        {"a newline breaks", U"HH\n\nHH", U"HHHHHH", {U"HH", U"", U"HH"}},
        {"a word wider than the line breaks", U"HHHHH", U"HH", {U"HH", U"HH", U"H"}},
        {"words after a broken word join its last piece",
         U"HH HHHHH H",
         U"HH H",
         {U"HH", U"HHH", U"HH H"}},
        {"one letter wider than the line stays whole", U"WW", U"i", {U"W", U"W"}},
        {"empty text is one empty line", U"", U"H", {U""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Wrap(c.text, Width(c.widthOf)), c.lines) << c.name;
}

// A label's worth of text with no space: it breaks into pieces that each fill the line.
TEST_F(TextWrap, ALongWordBreaksIntoFullLinesInOrder) {
    std::u32string word;
    for (std::size_t i = 0; i < 16000; ++i) word.push_back(U"Hearthside"[i % 10]);
    const float width = 300.0f;
    const auto lines = Wrap(word, width);
    ASSERT_GT(lines.size(), 100u);
    std::u32string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& l = lines[i];
        joined += l;
        EXPECT_LE(Width(l), width) << "line " << i;
        if (i + 1 < lines.size()) {
            // A line is full when the next line's first letter would no longer fit on it. The last
            // line is exempt because it holds whatever remains.
            EXPECT_GT(Width(l + lines[i + 1].front()), width) << "line " << i << " is not full";
        }
    }
    // The pieces must join up to the exact word, so no letter is lost, repeated or moved at a
    // break.
    EXPECT_EQ(joined, word);
}

}  // namespace
