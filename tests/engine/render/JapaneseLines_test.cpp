// The game's Japanese, wrapped as it is drawn, keeps the line rules at every width: no line
// starts with a closing bracket, a small kana, a long-vowel mark or a stop, and none ends with
// an opening bracket. Every text of the catalogue is wrapped: labels, hints, the message
// panel's lines, the close-ups' instructions, the advertisements, the rating dialog (its
// placeholders filled as they are drawn) and the launcher's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/PoCatalogue.h"
#include "engine/render/Font.h"
#include "engine/render/LineBreakRules.h"
#include "engine/render/TextWrap.h"
#include "engine/store/FileText.h"

namespace {

TEST(JapaneseLines, NoLineOfTheTranslationBreaksTheLineRules) {
    const Font* font = Font::Regular();
    if (!font) GTEST_SKIP() << "DejaVu is missing";
    std::string text, error;
    ASSERT_TRUE(ReadFileText(HEARTHSIDE_ASSETS_DIR "/lang/ja.po", text, error)) << error;
    auto catalogue = PoCatalogue::Parse(text, error);
    ASSERT_TRUE(catalogue) << error;
    ASSERT_GT(catalogue->Size(), 100u);
    constexpr float kPx = 20.0f;
    const float em = font->Advance(U'あ', kPx);
    int lines = 0;
    for (const auto& [key, translation] : catalogue->Entries()) {
        // As drawn: a placeholder holds a number ("あと{seconds}秒" is "あと5秒").
        std::string filled = translation;
        for (std::size_t open; (open = filled.find('{')) != std::string::npos;)
            filled.replace(open, filled.find('}', open) - open + 1, "5");
        const std::u32string japanese = Font::Decode(filled);
        for (int ems = 4; ems <= 20; ++ems) {
            const auto wrapped = WrapLines(*font, japanese, kPx, em * static_cast<float>(ems));
            for (std::size_t i = 0; i < wrapped.size(); ++i) {
                const std::u32string& line = wrapped[i];
                if (line.empty()) continue;
                ++lines;
                if (i > 0) {
                    EXPECT_TRUE(LineBreakRules::MayStartLine(line.front()))
                        << translation << " at " << ems << " em, line " << i;
                }
                if (i + 1 < wrapped.size() && wrapped[i + 1].size() > 0) {
                    EXPECT_TRUE(LineBreakRules::MayEndLine(line.back()))
                        << translation << " at " << ems << " em, line " << i;
                }
            }
        }
    }
    EXPECT_GT(lines, 1000);
}

}  // namespace
