/*
 * Checks that characters missing from a set of fonts are reported with their file and place, first
 * by calling the checker directly, then through the program's --check option. The direct test sets
 * its own character ranges, while the second runs the binary and reads its status and output. Both
 * write their JSON into a temporary directory and remove it at the end.
 */
#include "engine/render/TextCoverageCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Font.h"
#include "engine/render/FontCoverage.h"
#include "support/ScriptRun.h"

namespace {

// The Text component comes after the RectTransform, which is why the findings say components[1].
// In this raw string the \n stays a JSON escape.
const char* const kScene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "Label", "components": [{"class": "RectTransform", "size": [200, 40]},
      {"class": "Text", "text": "Café, ok\n→ but 가나다"}]}]}]})";

// Texts are found wherever a file holds them, and each missing character is named once per
// text with the object's path (scenes) or the place in the record (data).
TEST(TextCoverageCheck, NamesTheFileThePlaceAndEachMissingCharacter) {
    std::vector<FontCoverage::Range> ranges;
    std::string error;
    // é (U+00E9) and → (U+2192) fall inside these ranges; 가 (U+AC00) and ✓ (U+2713) do not.
    ASSERT_TRUE(FontCoverage::ParseRanges("U+0020-007E,U+00A0-017F,U+2190-2193", ranges, error));
    const FontCoverage fonts(ranges, {Font::Regular(), Font::Bold()});
    const std::string dir = MakeTempDir();
    const struct {
        const char* file;
        std::string text;
        std::vector<std::string> findings;
    } cases[] = {
        {"Scene.json",
         kScene,
         {": /UI/Label: components[1].text: \"가\" (U+AC00) is not in the shipped fonts",
          ": /UI/Label: components[1].text: \"나\" (U+B098) is not in the shipped fonts",
          ": /UI/Label: components[1].text: \"다\" (U+B2E4) is not in the shipped fonts"}},
        {"Ads.json",
         R"({"ads": [{"title": "Fine"}, {"title": "Déjà ✓ ✓"}]} // a comment)",
         {": ads[1].title: \"✓\" (U+2713) is not in the shipped fonts"}},
        {"Plain.json", R"({"ads": [{"title": "Déjà vu ← →"}]})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir + "/" + c.file;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // Check opens the file.
        std::ofstream(path) << c.text;
        std::vector<std::string> findings;
        ASSERT_TRUE(TextCoverageCheck(fonts).Check(path, findings, error)) << error;
        std::vector<std::string> expected;
        for (const auto& f : c.findings) expected.push_back(path + f);
        // The whole lists are compared, so order counts, and a second finding for the repeated ✓
        // would fail.
        EXPECT_EQ(findings, expected);
    }
    std::filesystem::remove_all(dir);
}

// --check holds every file to the web build's cut-down fonts: a missing letter fails it.
TEST(TextCoverageCheck, CheckFailsOnAFileWithALetterTheShippedFontsLack) {
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/Missing.json") << kScene;
    std::string fine = kScene;
    // Both lengths are in UTF-8 bytes, as replace expects. The é and → stay in the text, so the
    // shipped fonts must have them for this file to pass.
    fine.replace(fine.find(" but 가나다"), std::string(" but 가나다").size(), "");
    std::ofstream(dir + "/Fine.json") << fine;
    ScriptResult missing = RunBinary({"--check", dir + "/Missing.json"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(
        missing.err.find(dir + "/Missing.json: /UI/Label: components[1].text: \"다\" (U+B2E4)"),
        std::string::npos)
        << missing.err;
    ScriptResult ok = RunBinary({"--check", dir + "/Fine.json"});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(ok.out, "ok " + dir + "/Fine.json\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
