#include "engine/scene/JsonDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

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
        {"[\"\\u12G4\"]", "t.json:1:8: syntax error: bad \\u escape"},
        {"[\"\\ud800\"]", "t.json:1:9: syntax error: unpaired surrogate in a \\u escape"},
        // The low half of a pair alone, and two of them: the first is never taken for a high half.
        {"[\"\\udc00\"]", "t.json:1:9: syntax error: unpaired surrogate in a \\u escape"},
        {"[\"\\udc00\\udc00\"]", "t.json:1:9: syntax error: unpaired surrogate in a \\u escape"},
        {"[\"\\udbff\\u0041\"]", "t.json:1:15: syntax error: unpaired surrogate in a \\u escape"},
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

// Every code point a \\u escape or a pair of them can name reads as its UTF-8, to the edges of the
// surrogate ranges.
TEST(JsonDocument, EscapesReadAsTheirCodePointsToTheEdgesOfTheSurrogates) {
    const std::pair<const char*, std::string> cases[] = {
        {"[\"\\ud7ff\"]", "\xED\x9F\xBF"},
        {"[\"\\ud800\\udc00\"]", "\xF0\x90\x80\x80"},
        {"[\"\\udbff\\udfff\"]", "\xF4\x8F\xBF\xBF"},
        {"[\"\\ud83d\\ude00\"]", "\xF0\x9F\x98\x80"},
        {"[\"\\ue000\"]", "\xEE\x80\x80"},
    };
    for (const auto& [text, utf8] : cases) {
        JsonDocument doc;
        std::string error;
        ASSERT_TRUE(doc.Parse(text, "t.json", error)) << text << ": " << error;
        EXPECT_EQ(doc.Root()[0].AsString(), utf8) << text;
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

// "NAME:N" of {"name": NAME, "parts": [_, {"n": N}, ...]}, as far as the element has them.
std::string Label(const JsonValue& element) {
    static const JsonValue none;
    const JsonValue& parts = element["parts"];
    const JsonValue& n = parts.Size() > 1 ? parts[1]["n"] : none;
    return element["name"].AsString() + ":" + std::to_string(n.AsInt());
}

// Hands each element over as it is read, keeping those `keep` says.
class RecordingSink : public JsonElementSink {
  public:
    explicit RecordingSink(std::function<bool(std::size_t)> keep) : keep_(std::move(keep)) {}
    bool Take(const JsonValue& earlier, std::size_t index, const JsonValue& element) override {
        std::string keys;
        for (std::size_t m = 0; m < earlier.Size(); ++m)
            keys += std::string(earlier.KeyAt(m)) + " ";
        earlierKeys.push_back(keys);
        indices.push_back(index);
        names.push_back(Label(element));  // read whole, while the reader is still at it
        return !keep_(index);
    }
    std::vector<std::string> earlierKeys, names;
    std::vector<std::size_t> indices;

  private:
    std::function<bool(std::size_t)> keep_;
};

// Objects of a dozen values, but for one in the middle with a list longer than a block of
// values holds.
std::string ManyObjects(int count) {
    std::string s = R"({"templates": {"T": {"name": "T"}}, "clips": {}, "objects": [)";
    for (int i = 0; i < count; ++i) {
        std::string last = "[1, 2, 3";
        if (i == count / 2)
            for (int k = 0; k < 5000; ++k) last += ", 9";
        s += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) +
             R"(", "parts": [{"n": 0}, {"n": )" + std::to_string(i) + "}, " + last + "]]}";
    }
    return s + R"(], "after": [7]})";
}

// The elements of the top-level "objects" reach the sink one by one, each whole, with the
// members before it; those it is done with leave the document and their room is used again,
// and those it keeps stay whole, whatever is read after them.
TEST(JsonDocument, AStreamedArraysElementsAreHandedOverAsReadAndOnlyThoseKeptStay) {
    const int count = 6000;
    std::string error;
    JsonDocument whole;
    ASSERT_TRUE(whole.Parse(ManyObjects(count), "t.json", error)) << error;

    const struct {
        const char* name;
        std::function<bool(std::size_t)> keep;
    } cases[] = {
        {"none kept", [](std::size_t) { return false; }},
        {"every third kept", [](std::size_t i) { return i % 3 == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonDocument doc;
        RecordingSink sink(c.keep);
        ASSERT_TRUE(doc.Parse(ManyObjects(count), "t.json", error, "objects", &sink)) << error;
        ASSERT_EQ(sink.names.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; i += 499) {
            EXPECT_EQ(sink.indices[i], static_cast<std::size_t>(i));
            EXPECT_EQ(sink.names[i], "O" + std::to_string(i) + ":" + std::to_string(i));
            EXPECT_EQ(sink.earlierKeys[i], "templates clips ");
        }
        const JsonValue& r = doc.Root();
        EXPECT_EQ(r["templates"]["T"]["name"].AsString(), "T");
        EXPECT_EQ(r["after"][0].AsInt(), 7);
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < r["objects"].Size(); ++i) {
            const JsonValue& o = r["objects"][i];
            kept.push_back(Label(o) + ":" + std::to_string(o["parts"][2][2].AsInt()));
        }
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i)
            if (c.keep(i))
                expected.push_back("O" + std::to_string(i) + ":" + std::to_string(i) + ":3");
        EXPECT_EQ(kept, expected);
    }
    JsonDocument streamed;
    RecordingSink takesAll([](std::size_t) { return false; });
    ASSERT_TRUE(streamed.Parse(ManyObjects(count), "t.json", error, "objects", &takesAll));
    std::cout << "values of " << count << " objects: " << whole.ReservedBytes()
              << " bytes read whole, " << streamed.ReservedBytes() << " handed over\n";
    EXPECT_LT(streamed.ReservedBytes() * 4, whole.ReservedBytes());
}

// Only an array that is a member of the top level is handed over; the same name deeper down,
// or on a value that is no array, is read as any other. A fault after elements were handed
// over still fails the document.
TEST(JsonDocument, OnlyTheTopLevelArrayIsStreamedAndALaterFaultStillFails) {
    const struct {
        const char* text;
        std::size_t handed;
    } cases[] = {
        {R"({"a": {"objects": [{"name": "x", "parts": [0, {"n": 1}]}]}})", 0},
        {R"({"objects": {"name": "x", "parts": [0, {"n": 1}]}})", 0},
        {R"({"objects": "x", "b": [{"name": "x", "parts": [0, {"n": 1}]}]})", 0},
        {R"([{"objects": [{"name": "x", "parts": [0, {"n": 1}]}]}])", 0},
        {R"({"objects": [{"name": "x", "parts": [0, {"n": 1}]}, {"name": "y", "parts": [0, {"n": 2}]}]})",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        JsonDocument doc;
        RecordingSink sink([](std::size_t) { return false; });
        std::string error;
        ASSERT_TRUE(doc.Parse(c.text, "t.json", error, "objects", &sink)) << error;
        EXPECT_EQ(sink.names.size(), c.handed);
    }
    JsonDocument doc;
    RecordingSink sink([](std::size_t) { return false; });
    std::string error;
    EXPECT_FALSE(doc.Parse("{\"objects\": [{\"name\": \"x\", \"parts\": [0, {\"n\": 1}]},\n 3 4]}",
                           "t.json", error, "objects", &sink));
    EXPECT_EQ(sink.names.size(), 2u);  // the object and the 3
    EXPECT_EQ(error, "t.json:2:4: syntax error: expected ',' or ']'");
}

}  // namespace
