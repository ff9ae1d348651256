// The words drawn inside pictures fit their pictures in every language: each text, centred on
// its point, stays inside the picture's width.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/lang/PoCatalogue.h"
#include "engine/render/Font.h"
#include "engine/store/FileText.h"

namespace {

// Parsing allows comments in the JSON and throws on malformed text, so a broken manifest fails the
// test instead of passing as empty.
nlohmann::ordered_json Read(const std::string& path) {
    std::string text, error;
    EXPECT_TRUE(ReadFileText(path, text, error)) << error;
    return nlohmann::ordered_json::parse(text, nullptr, true, true);
}

TEST(PictureWords, EveryWordInAPictureFitsItsWidthInEveryLanguage) {
    ASSERT_NE(Font::Regular(), nullptr);
    std::string text, error;
    ASSERT_TRUE(ReadFileText(HEARTHSIDE_ASSETS_DIR "/lang/ja.po", text, error)) << error;
    auto japanese = PoCatalogue::Parse(text, error);
    ASSERT_TRUE(japanese) << error;
    std::vector<std::string> manifests = {HEARTHSIDE_ASSETS_DIR "/pictures.json"};
    for (const auto& entry : std::filesystem::directory_iterator(HEARTHSIDE_ASSETS_DIR "/pictures"))
        manifests.push_back(entry.path().string());
    int words = 0;
    std::vector<std::string> faults;
    for (const std::string& manifest : manifests) {
        // Copied out, because the document Read returns is gone after this statement. A manifest
        // without "pictures" yields null here, and the loop below then runs zero times.
        const nlohmann::ordered_json pictures = Read(manifest)["pictures"];
        for (const auto& [name, drawing] : pictures.items()) {
            const float width = drawing.contains("size") ? drawing["size"][0].get<float>() : 64.0f;
            for (const auto& shape : drawing.value("shapes", nlohmann::ordered_json::array())) {
                if (!shape.contains("text")) continue;
                const std::string english = shape["text"];
                const std::string context = shape.value("context", "");
                const std::string* translated = japanese->Find(context, english);
                const float x = shape["at"][0].get<float>();
                // Centred text spreads equally both ways, so the nearer edge sets the limit: at x
                // = 20 in a picture 64 wide, room is 2 * min(20, 44) = 40. A point outside the
                // picture gives negative room.
                const float room = 2.0f * std::min(x, width - x);
                const float size = shape.value("size", 16.0f);
                const Font* font = shape.value("bold", false) ? Font::Bold() : Font::Regular();
                // Without a translation the English is measured again, so each text adds two to
                // words either way.
                for (const std::string& drawn : {english, translated ? *translated : english}) {
                    ++words;
                    const float w = font->MeasureLine(Font::Decode(drawn), size);
                    // Half a dp of overrun is tolerated. Faults are gathered so that one run lists
                    // them all.
                    if (w > room + 0.5f)
                        faults.push_back(name + ": \"" + drawn + "\" is " + std::to_string(w) +
                                         " dp wide in " + std::to_string(room) + " dp");
                }
            }
        }
    }
    // Keeps the test from passing with an empty fault list because hardly any text was found.
    EXPECT_GT(words, 100);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
