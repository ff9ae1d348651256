/*
 * Checks the reading and unpacking of a language pack: one text that holds a first line naming the
 * format, a list of sizes and paths, an empty line, and then the files' bytes run together.
 * Reading is tried on text alone, for a whole pack and for broken ones with the exact reason each
 * is refused. Unpacking is then tried on real folders, where a broken pack must leave no trace.
 */
#include "engine/lang/LanguagePack.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/FileText.h"
#include "support/ScriptRun.h"

namespace {

const std::string kHead = "hearthside language pack 1\n";

TEST(LanguagePack, AWholePackGivesItsFilesInOrder) {
    // Nothing separates the files' bytes, so the sizes alone divide them: of the 7 bytes, the
    // first 4 are the font, the next 3 the ja.po, and the empty file takes none.
    const std::string pack = kHead + "4 fonts/Face.otf\n3 lang/ja.po\n0 lang/empty.txt\n\nOTTOabc";
    std::string error;
    const auto files = LanguagePack::Read(pack, error);
    ASSERT_TRUE(files) << error;
    ASSERT_EQ(files->size(), 3u);
    EXPECT_EQ((*files)[0].path, "fonts/Face.otf");
    EXPECT_EQ((*files)[0].bytes, "OTTO");
    EXPECT_EQ((*files)[1].path, "lang/ja.po");
    EXPECT_EQ((*files)[1].bytes, "abc");
    EXPECT_EQ((*files)[2].bytes, "");
}

// Anything short of a whole pack is refused with the reason, and nothing of it is taken.
TEST(LanguagePack, APackThatIsNotWholeIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::string pack, error;
    };
    // Each row breaks one thing, and the rows with a bad path carry the right number of bytes so
    // that only the path can be refused. The long size does not fit in 64 bits and must be
    // refused, not wrapped round to a small one. In "bytes short" the font takes 4 of the 6 bytes,
    // which leaves 2 for a file of 3.
    const Case cases[] = {
        {"empty", "", "not a language pack (its first line is not \"hearthside language pack 1\")"},
        {"another format", "hearthside language pack 2\n\n",
         "not a language pack (its first line is not \"hearthside language pack 1\")"},
        {"a page of HTML", "<!doctype html>\n<p>not found</p>\n",
         "not a language pack (its first line is not \"hearthside language pack 1\")"},
        {"the list cut off", kHead + "3 lang/ja.po\n", "line 3: the list of files does not end"},
        {"no size", kHead + "lang/ja.po\n\n", "line 2: not \"SIZE PATH\""},
        {"no path", kHead + "3\n\nabc", "line 2: not \"SIZE PATH\""},
        {"a negative size", kHead + "-3 lang/ja.po\n\n", "line 2: not \"SIZE PATH\""},
        {"a size past any pack", kHead + "99999999999999999999999 lang/ja.po\n\n",
         "line 2: not \"SIZE PATH\""},
        {"out of the folder", kHead + "3 ../save.json\n\nabc",
         "line 2: \"../save.json\" is not a path inside the assets folder"},
        {"up in the middle", kHead + "3 lang/../../x\n\nabc",
         "line 2: \"lang/../../x\" is not a path inside the assets folder"},
        {"from the root", kHead + "3 /assets/lang/ja.po\n\nabc",
         "line 2: \"/assets/lang/ja.po\" is not a path inside the assets folder"},
        {"an empty folder name", kHead + "3 lang//ja.po\n\nabc",
         "line 2: \"lang//ja.po\" is not a path inside the assets folder"},
        {"a folder as the file", kHead + "3 lang/\n\nabc",
         "line 2: \"lang/\" is not a path inside the assets folder"},
        {"bytes short", kHead + "4 fonts/Face.otf\n3 lang/ja.po\n\nOTTOab",
         "lang/ja.po: 3 bytes listed, 2 left in the pack"},
        {"bytes left over", kHead + "3 lang/ja.po\n\nabcd", "1 bytes after the last file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LanguagePack::Read(c.pack, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(LanguagePack, UnpackingLaysTheFilesOutInTheAssetsFolderAndABrokenPackWritesNothing) {
    const std::string dir = MakeTempDir();
    std::string error, text;
    ASSERT_TRUE(
        LanguagePack::Unpack(kHead + "4 fonts/Face.otf\n3 lang/ja.po\n\nOTTOabc", dir, error))
        << error;
    // The read is asserted because text is used again for the next file; after a failed read the
    // comparison could be made with old contents.
    ASSERT_TRUE(ReadFileText(dir + "/fonts/Face.otf", text, error)) << error;
    EXPECT_EQ(text, "OTTO");
    ASSERT_TRUE(ReadFileText(dir + "/lang/ja.po", text, error)) << error;
    EXPECT_EQ(text, "abc");

    // A folder of its own, since the files unpacked above would make the check for emptiness fail.
    const std::string other = MakeTempDir();
    // The font is whole and only the last file is a byte short, so the pack has to be checked to
    // its end before the first file is written. The folder must be quite empty afterwards, without
    // even a fonts folder in it.
    EXPECT_FALSE(
        LanguagePack::Unpack(kHead + "4 fonts/Face.otf\n3 lang/ja.po\n\nOTTOab", other, error));
    EXPECT_TRUE(std::filesystem::is_empty(other)) << "half a pack was written";
}

}  // namespace
