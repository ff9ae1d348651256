/*
 * Tests how text is cut into lines for a given width, and the rule for which neighbouring
 * characters a line may break between. The table cases take their limit from a sample text
 * measured in the same font and size, so they name no pixel widths. The long-word test uses a
 * fixed width and checks properties of the lines instead of listing them. The rule itself is
 * tested without a font.
 */
#include "engine/render/TextWrap.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/LineBreakRules.h"

namespace {

constexpr float kPx = 20.0f;

class TextWrap : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = Font::Regular();
        // A skip in SetUp keeps the test body from running, so Width and Wrap can use font_
        // without checking it.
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
    // In the broken-word case the limit, the width of "HH H", has room for HHH but not HHHH. HHHHH
    // does not fit after the first HH, so it starts a line and is cut after HHH; its last HH then
    // takes the final H, and "HH H" fits exactly.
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
    // A line exactly as wide as the limit must fit, since many cases measure the very line they
    // expect.
    for (const auto& c : cases) EXPECT_EQ(Wrap(c.text, Width(c.widthOf)), c.lines) << c.name;
}

// Japanese has no spaces: a line breaks between any two characters, except that none starts
// with a closing bracket, a small kana, a long-vowel mark or a stop, and none ends with an
// opening bracket. Latin words inside stay whole.
TEST_F(TextWrap, JapaneseBreaksBetweenCharactersUnderTheLineRules) {
    struct Case {
        const char* name;
        std::u32string text;
        std::u32string widthOf;
        std::vector<std::u32string> lines;
    };
    // In あいう。えお the width of あいう would put the stop at the start of a line, so the break moves
    // back one character: あい, then う。え, then お. Firefox、 has no permitted break, so the word
    // itself is cut, and one letter goes down with the stop.
    const Case cases[] = {
        {"between any two characters", U"あいうえお", U"あいう", {U"あいう", U"えお"}},
        {"a stop goes with the character before it",
         U"あいう。えお",
         U"あいう",
         {U"あい", U"う。え", U"お"}},
        {"a comma and a closing bracket too",
         U"「あい」、うえ",
         U"「あい",
         {U"「あ", U"い」、", U"うえ"}},
        {"a small kana does not start a line", U"あいっう", U"あい", {U"あ", U"いっ", U"う"}},
        {"nor a long-vowel mark", U"アカーテ", U"アカ", {U"ア", U"カー", U"テ"}},
        {"an opening bracket goes with what follows",
         U"あい「う」",
         U"あいう",
         {U"あい", U"「う」"}},
        {"a Latin word inside stays whole", U"はPUREです", U"はPURE", {U"はPURE", U"です"}},
        {"a Latin word and \"!\" after Japanese", U"はいOK!", U"はいOK", {U"はい", U"OK!"}},
        {"spaces still break", U"鍵 を", U"鍵", {U"鍵", U"を"}},
        {"a word cut anywhere still leaves its stop with a letter",
         U"Firefox、",
         U"Firefox",
         {U"Firefo", U"x、"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Wrap(c.text, Width(c.widthOf)), c.lines) << c.name;
}

TEST(LineBreakRules, BreaksOnlyBesideJapaneseAndNeverAgainstTheRules) {
    struct Case {
        char32_t before, after;
        bool mayBreak;
    };
    // The order of a pair matters: 。あ may break but あ。 may not. 」「 may break because a closing
    // bracket can end a line and an opening one can start the next. A false for two Latin letters
    // does not stop WrapLines from cutting a word too wide for its line.
    const Case cases[] = {
        {U'a', U'b', false},   {U'1', U'2', false},   {U'あ', U'い', true},  {U'鍵', U'の', true},
        {U'a', U'あ', true},   {U'あ', U'a', true},   {U'あ', U'。', false}, {U'あ', U'、', false},
        {U'あ', U'！', false}, {U'あ', U'？', false}, {U'あ', U'）', false}, {U'あ', U'」', false},
        {U'あ', U'ょ', false}, {U'ア', U'ッ', false}, {U'ア', U'ー', false}, {U'「', U'あ', false},
        {U'（', U'あ', false}, {U'『', U'あ', false}, {U'。', U'あ', true},  {U'」', U'「', true},
        {U'あ', U'!', false},  {U'(', U'あ', false},  {U'あ', U'…', false},  {U'あ', U'々', false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineBreakRules::MayBreakBetween(c.before, c.after), c.mayBreak)
            << "U+" << std::hex << static_cast<unsigned>(c.before) << " U+"
            << static_cast<unsigned>(c.after);
    }
}

// A label's worth of text with no space: it breaks into pieces that each fill the line.
TEST_F(TextWrap, ALongWordBreaksIntoFullLinesInOrder) {
    std::u32string word;
    // The remainder by 10 repeats the ten letters and never reaches the literal's terminating
    // null.
    for (std::size_t i = 0; i < 16000; ++i) word.push_back(U"Hearthside"[i % 10]);
    const float width = 300.0f;
    const auto lines = Wrap(word, width);
    ASSERT_GT(lines.size(), 100u);
    std::u32string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& l = lines[i];
        joined += l;
        EXPECT_LE(Width(l), width) << "line " << i;
        // A line is full if the first letter of the next would have made it too wide. The last
        // line has no next one and may be short.
        if (i + 1 < lines.size()) {
            EXPECT_GT(Width(l + lines[i + 1].front()), width) << "line " << i << " is not full";
        }
    }
    // Joined again, the pieces must give back the word, with no letter lost, repeated or added at
    // a break.
    EXPECT_EQ(joined, word);
}

}  // namespace
