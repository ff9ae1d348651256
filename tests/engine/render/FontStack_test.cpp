#include <gtest/gtest.h>

#include "engine/render/Font.h"

namespace {

// DejaVu Sans: 2048 units to the em, 1901 above the baseline and 483 below; stb_truetype's
// pixel height is the whole of those.
constexpr float kDejaVuEmPerPixelHeight = 2048.0f / (1901.0f + 483.0f);

class FontStack : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Font::Regular() || !Font::Bold()) GTEST_SKIP() << "DejaVu is missing";
        ASSERT_NE(Font::Japanese(), nullptr) << "the build cuts the Japanese face";
    }
};

// Each character is drawn by the first face that has it: DejaVu's own Latin, the Japanese
// face's kana, in both the regular and the bold face.
TEST_F(FontStack, ACharacterDejaVuLacksIsDrawnByTheJapaneseFace) {
    for (const Font* face : {Font::Regular(), Font::Bold()}) {
        EXPECT_TRUE(face->HasOwnGlyph(U'A'));
        EXPECT_FALSE(face->HasOwnGlyph(U'つ'));
        EXPECT_TRUE(face->HasGlyph(U'つ'));
        EXPECT_FALSE(face->HasGlyph(U'\uAC00')) << "a Hangul syllable: in neither face";
        Font::Glyph kana = face->Render(U'つ', 40.0f);
        EXPECT_GT(kana.width, 10);
        EXPECT_GT(kana.height, 10);
    }
    EXPECT_TRUE(Font::Japanese()->HasOwnGlyph(U'つ'));
}

// The Japanese face is scaled by the em: a kana is one em wide, DejaVu's em at that size, so
// that a line of both reads as one size; and no kerning pairs letters across faces.
TEST_F(FontStack, TheJapaneseFaceIsScaledToDejaVusEm) {
    for (float px : {16.0f, 40.0f, 100.0f}) {
        EXPECT_NEAR(Font::Regular()->Advance(U'つ', px), px * kDejaVuEmPerPixelHeight, 0.01f) << px;
        EXPECT_EQ(Font::Regular()->Kerning(U'A', U'つ', px), 0.0f);
        EXPECT_EQ(Font::Regular()->Kerning(U'つ', U'V', px), 0.0f);
        EXPECT_FLOAT_EQ(Font::Regular()->MeasureLine(U"Aつ", px),
                        Font::Regular()->Advance(U'A', px) + Font::Regular()->Advance(U'つ', px));
    }
    EXPECT_NE(Font::Regular()->Kerning(U'A', U'V', 40.0f), 0.0f) << "DejaVu's own pairs";
}

}  // namespace
