// The lodge's rooms keep their own drawings in assets/pictures/ beside pictures.json: each file
// adds drawings under the shared palette, and a name drawn twice stops the load.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/scene/AssetDatabase.h"

namespace {

// Gives each test its own folder with a base pictures.json holding the palette colour Amber, the
// picture Ball and the surface Oak; a test adds files under pictures/ and then calls Load.
class MorePictures : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("more-pictures-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "pictures");
        Write("pictures.json", R"({"palette": {"Amber": "#e8a93e"},
            "pictures": {"Ball": {"shapes": [{"circle": [32, 32, 20], "fill": "Amber"}]}},
            "surfaces": {"Oak": {"size": 1}}})");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it; an existing file is overwritten.
        std::ofstream(dir_ / name) << text;
    }
    bool Load(std::string& error) {
        // A new database each time, so nothing read by an earlier Load in the same test can clash
        // with this one.
        db_ = std::make_unique<AssetDatabase>(dir_.string());
        return db_->Load(error);
    }
    std::filesystem::path dir_;
    std::unique_ptr<AssetDatabase> db_;
};

TEST_F(MorePictures, EachFileAddsItsDrawingsWithThePaletteResolved) {
    Write("pictures/Bedroom.json",
          R"({"pictures": {"Poster": {"shapes": [{"rect": [0, 0, 8, 8], "fill": "Amber"}]}}})");
    Write("pictures/Kitchen.json", R"({"pictures": {"Note": {"shapes": []}}})");
    // Would not parse as JSON, so the load succeeding shows that it was passed over.
    Write("pictures/readme.txt", "not a manifest");
    std::string error;
    ASSERT_TRUE(Load(error)) << error;
    EXPECT_TRUE(db_->HasPicture("Ball"));
    EXPECT_TRUE(db_->HasPicture("Poster"));
    EXPECT_TRUE(db_->HasPicture("Note"));
    const auto* poster = db_->PictureDescription("Poster");
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ((*poster)["shapes"][0]["fill"], "#e8a93e");
}

TEST_F(MorePictures, ANameDrawnTwiceOrAFileOfAnotherShapeIsRefusedNamingTheFile) {
    // Ball repeats a picture and Oak a surface, so the two kinds share one set of names. The third
    // case parses but has a member besides pictures, and the last is cut off mid-array.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"pictures": {"Ball": {"shapes": []}}})", "\"Ball\" is drawn in another manifest"},
        {R"({"pictures": {"Oak": {"shapes": []}}})", "\"Oak\" is drawn in another manifest"},
        {R"({"pictures": {}, "palette": {}})", "expected an object with the one member"},
        {R"({"pictures": [)", "Room.json"},
    };
    for (const auto& c : cases) {
        Write("pictures/Room.json", c.text);
        std::string error;
        EXPECT_FALSE(Load(error)) << c.text;
        EXPECT_NE(error.find("pictures/Room.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
