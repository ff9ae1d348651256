// What the review dialog draws is built in code, where --check does not look: every character of
// it must be in the fonts the web build ships, or a phone shows blank stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontCoverage.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "support/FlowSession.h"

namespace {

void CollectTexts(const GameObject& object, std::vector<std::string>& texts) {
    for (const auto& c : object.Components())
        if (auto* text = dynamic_cast<const Text*>(c.get())) texts.push_back(text->text);
    for (const auto& child : object.Children()) CollectTexts(*child, texts);
}

TEST(RatingDialog, EveryCharacterItDrawsIsInTheWebFonts) {
    std::vector<FontCoverage::Range> ranges;
    std::string error;
    ASSERT_TRUE(FontCoverage::ParseRanges(HEARTHSIDE_WEB_FONT_RANGES, ranges, error)) << error;
    const FontCoverage web(ranges, {Font::Regular(), Font::Bold()});

    FlowSession s;
    s.Play("scene Clear\nwait 0.3\n");
    const GameObject* dialog = s.engine().FindObject("/RatingDialog");
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> texts;
    CollectTexts(*dialog, texts);
    int stars = 0;
    for (const auto& text : texts) {
        for (char32_t c : Font::Decode(text)) {
            if (c == U'\n') continue;
            stars += c == U'\u2605';
            EXPECT_TRUE(web.Covers(c))
                << "U+" << std::hex << static_cast<unsigned>(c) << " in \"" << text << "\"";
        }
    }
    EXPECT_EQ(stars, 5) << "the dialog offers five stars";
}

}  // namespace
