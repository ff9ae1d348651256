#include "engine/scene/JsonDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace {

TEST(JsonDocument, ReadsValuesCommentsAndEscapes) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(R"(// leading comment
{
  "int": -42, "big": 12345678901234567, "float": 2.5e2, /* inline */ "yes": true, "no": false,
  "none": null, "text": "a\"b\\c\n\u00e9\ud83d\ude00", "plain": "x", "list": [1, [2, []], {}],
  "empty": ""
})",
                          "t.json", error))
        << error;
    const JsonValue& r = doc.Root();
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["int"].AsInt(), -42);
    EXPECT_EQ(r["big"].AsInt(), 12345678901234567LL);
    EXPECT_TRUE(r["float"].IsNumber());
    EXPECT_FALSE(r["float"].IsInt());
    EXPECT_DOUBLE_EQ(r["float"].AsDouble(), 250.0);
    EXPECT_TRUE(r["yes"].AsBool());
    EXPECT_FALSE(r["no"].AsBool());
    EXPECT_TRUE(r["none"].IsNull());
    EXPECT_EQ(r["text"].AsString(), "a\"b\\c\n\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(r["plain"].AsString(), "x");
    EXPECT_EQ(r["empty"].AsString(), "");
    ASSERT_EQ(r["list"].Size(), 3u);
    EXPECT_EQ(r["list"][1][0].AsInt(), 2);
    EXPECT_EQ(r["list"][1][1].Size(), 0u);
    EXPECT_TRUE(r["absent"].IsNull());
    EXPECT_EQ(r.KeyAt(2), "float");
    EXPECT_EQ(r["yes"].line(), 3);
    EXPECT_EQ(r["yes"].column(), 77);
}

TEST(JsonDocument, RefusesMalformedTextWithLineAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"a\": 1,}", "t.json:1:9: syntax error: expected a member name in quotes"},
        {"[1 2]", "t.json:1:4: syntax error: expected ',' or ']'"},
        {"{\"a\": 1, \"a\": 2}", "t.json:1:10: syntax error: duplicate member \"a\""},
        {"\n\n  [01]", "t.json:3:5: syntax error: expected ',' or ']'"},
        {"[\"open", "t.json:1:7: syntax error: unterminated string"},
        {"[\"tab\there\"]", "t.json:1:6: syntax error: control character in a string"},
        {"[\"\\x\"]", "t.json:1:5: syntax error: bad escape in a string"},
        {"[\"\\ud800\"]", "t.json:1:9: syntax error: unpaired surrogate in a \\u escape"},
        {"[1.]", "t.json:1:4: syntax error: bad number"},
        {"[tru]", "t.json:1:2: syntax error: unexpected word"},
        {"{} {}", "t.json:1:4: syntax error: unexpected text after the document"},
        {"/* never closed", "t.json:1:16: syntax error: unterminated comment"},
        {"", "t.json:1:1: syntax error: unexpected end of input"},
        {"[0, 1e999]", "t.json:1:5: syntax error: number out of range"},
        {"[-2e400]", "t.json:1:2: syntax error: number out of range"},
        {"[1]\xEF\xBB\xBF", "t.json:1:4: syntax error: unexpected text after the document"},
        {"[\x01]", "t.json:1:2: syntax error: unexpected character '\\u0001'"},
        {"{\"\xFF\": 1, \"\xFF\": 2}", "t.json:1:10: syntax error: duplicate member \"\\xff\""},
    };
    for (const auto& [text, message] : cases) {
        JsonDocument doc;
        std::string error;
        EXPECT_FALSE(doc.Parse(text, "t.json", error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

// Editors on some systems start a UTF-8 file with a byte-order mark; columns count after it.
TEST(JsonDocument, AByteOrderMarkAtTheStartIsSkipped) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse("\xEF\xBB\xBF{\"a\": 1e300}", "t.json", error)) << error;
    EXPECT_DOUBLE_EQ(doc.Root()["a"].AsDouble(), 1e300);
    EXPECT_EQ(doc.Root()["a"].column(), 7);
}

TEST(JsonDocument, DeepNestingIsRefusedRatherThanOverflowingTheStack) {
    JsonDocument doc;
    std::string error;
    EXPECT_FALSE(doc.Parse(std::string(100000, '['), "t.json", error));
    EXPECT_NE(error.find("nesting too deep"), std::string::npos) << error;
}

// A document's values take room in step with its text, not a fixed block: a template of a few
// hundred bytes is read into a few kilobytes.
TEST(JsonDocument, StorageIsSizedToTheText) {
    JsonDocument small;
    std::string error;
    ASSERT_TRUE(small.Parse(R"({"name": "A", "size": [1, 2, 3]})", "t.json", error)) << error;
    EXPECT_GE(small.ReservedBytes(), 6 * sizeof(JsonValue));
    EXPECT_LE(small.ReservedBytes(), 8 * sizeof(JsonValue));

    std::size_t textBytes = 0, reserved = 0, files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(HEARTHSIDE_ASSETS_DIR) + "/templates")) {
        JsonDocument doc;
        ASSERT_TRUE(doc.ParseFile(entry.path().string(), error)) << error;
        textBytes += std::filesystem::file_size(entry.path());
        reserved += doc.ReservedBytes();
        ++files;
    }
    std::cout << files << " templates, " << textBytes << " bytes of text, " << reserved
              << " bytes reserved for their values\n";
    ASSERT_GT(files, 0u);
    EXPECT_LE(reserved, 8 * textBytes);
}

}  // namespace
