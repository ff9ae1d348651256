// The symbols of each dial in the fixture, drawn at the size a player sees them (48 dp) with
// their colours taken away: every two symbols of one dial still differ, in shape or lettering,
// so telling them apart never rests on colour alone.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/PictureRasteriser.h"
#include "support/PuzzleRoom.h"

namespace {

using Json = nlohmann::ordered_json;

Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Scene files may open with comment lines.
    std::string body = text.str(), kept;
    std::istringstream lines(body);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("//", 0) != 0) kept += line + "\n";
    return Json::parse(kept);
}

// The symbol lists of the dials in a scene: the markSources of every component that has them.
void CollectMarkSources(const Json& object,
                        std::vector<std::pair<std::string, std::vector<std::string>>>& out) {
    if (object.contains("components"))
        for (const Json& c : object["components"])
            if (c.contains("markSources"))
                out.push_back({c["class"].get<std::string>(),
                               c["markSources"].get<std::vector<std::string>>()});
    if (object.contains("children"))
        for (const Json& child : object["children"]) CollectMarkSources(child, out);
}

// The drawing without its colours: every filled area grey, every outline and letter black.
Json Colourless(Json drawing) {
    drawing.erase("background");
    for (Json& shape : drawing["shapes"]) {
        if (shape.contains("fill")) shape["fill"] = shape.contains("text") ? "#000000" : "#808080";
        if (shape.contains("stroke")) shape["stroke"] = "#000000";
    }
    return drawing;
}

// Luminance of the colourless picture over a white backdrop, pixel by pixel.
std::vector<float> Grey(const Json& colourful) {
    const Json drawing = Colourless(colourful);
    const float scale = 48.0f / PictureRasteriser::SizeOf(drawing).x;
    Bitmap bitmap;
    std::string error;
    EXPECT_TRUE(PictureRasteriser::Rasterise(drawing, scale, bitmap, error)) << error;
    std::vector<float> out;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p = bitmap.At(x, y);
            const float a = p[3] / 255.0f;
            auto over = [a](std::uint8_t c) { return a * (c / 255.0f) + (1.0f - a); };
            out.push_back(0.2126f * over(p[0]) + 0.7152f * over(p[1]) + 0.0722f * over(p[2]));
        }
    return out;
}

// The share of pixels whose grey differs clearly between two pictures of one size.
float GreyDifference(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size() || a.empty()) return 1.0f;
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 0.2f) ++differing;
    return static_cast<float>(differing) / static_cast<float>(a.size());
}

// Two digits differ in about 2.5% of their pixels at this size, which reads plainly; two
// symbols told apart by colour alone do not differ at all.
constexpr float kDistinct = 0.015f;

TEST(MarkPictures, TheSymbolsOfEachDialDifferWithoutTheirColoursAt48Dp) {
    const Json pictures =
        ReadJson(std::string(HEARTHSIDE_ASSETS_DIR) + "/pictures.json")["pictures"];
    std::vector<std::pair<std::string, std::vector<std::string>>> dials;
    const Json fixture = ReadJson(PuzzleRoom::FixturePath());
    for (const Json& root : fixture["objects"]) CollectMarkSources(root, dials);
    ASSERT_EQ(dials.size(), 8u);
    for (const auto& [dial, marks] : dials) {
        std::vector<std::vector<float>> greys;
        for (const std::string& name : marks) {
            ASSERT_TRUE(pictures.contains(name)) << dial << ": no picture " << name;
            greys.push_back(Grey(pictures[name]));
        }
        for (std::size_t i = 0; i < marks.size(); ++i)
            for (std::size_t j = i + 1; j < marks.size(); ++j)
                EXPECT_GE(GreyDifference(greys[i], greys[j]), kDistinct)
                    << dial << ": " << marks[i] << " and " << marks[j] << " differ only in colour";
    }
}

}  // namespace
