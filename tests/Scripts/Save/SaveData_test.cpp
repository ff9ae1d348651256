/*
 * Pins the text form of the progress record from both sides. ToJson is compared with text
 * assembled by the RecordText and Bools helpers, and FromJson must read back what ToJson writes
 * while refusing everything else. The refusals start from a good text and damage it: by hand-made
 * cases, by cutting it at every length and by flipping every single bit. FromJson can also be
 * given a string for its reason, and some tests check that wording.
 */
#include "Scripts/Save/SaveData.h"

#include <gtest/gtest.h>

#include <string>

#include "support/RecordText.h"

namespace {

// An array of n booleans whose first entry is replaced by some other JSON text.
std::string FirstEntry(std::size_t n, const std::string& first) {
    // Drops the six characters "[false" and puts the new entry in their place, so FirstEntry(38,
    // "0") gives "[0,false,...]", still with 38 entries. The length stays right and only the
    // entry's type can be the cause of a refusal.
    return "[" + first + Bools(n).substr(6);
}

std::string FreshText() {
    // The sizes follow the order of the members: getItemFlag, useItemFlag, openflags, hintflags,
    // flags.
    return RecordText(Bools(28), Bools(28), Bools(38), Bools(50), Bools(38));
}

// A record with at least one true entry in every array, including the last index of three of them
// (27, 37 and 49), so that a lost array or a short loop shows up.
SaveData SomeProgress() {
    SaveData d;
    d.getItemFlag[11] = d.getItemFlag[27] = true;
    d.useItemFlag[11] = true;
    d.openflags[37] = true;
    d.hintflags[0] = d.hintflags[49] = true;
    d.flags[1] = true;
    return d;
}

TEST(SaveDataText, FreshRecordIsCompactJsonOfFiveFalseArraysInOrder) {
    EXPECT_EQ(SaveData{}.ToJson(), FreshText());
}

TEST(SaveDataText, EntryIBelongsToValueI) {
    SaveData d;
    // One true entry per array, each at a different index, so arrays written in the wrong order or
    // entries shifted by one give a different text.
    d.getItemFlag[0] = true;
    d.useItemFlag[27] = true;
    d.openflags[28] = true;
    d.hintflags[49] = true;
    d.flags[1] = true;
    EXPECT_EQ(d.ToJson(),
              RecordText(Bools(28, 0), Bools(28, 27), Bools(38, 28), Bools(50, 49), Bools(38, 1)));
}

TEST(SaveDataText, WhatTheWriterWritesReadsBackEqual) {
    for (const SaveData& d : {SaveData{}, SomeProgress()}) {
        auto back = SaveData::FromJson(d.ToJson());
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, d);
        EXPECT_EQ(back->ToJson(), d.ToJson());
    }
    // With every entry true, no value can be right merely because it is the default.
    SaveData all;
    all.getItemFlag.fill(true);
    all.useItemFlag.fill(true);
    all.openflags.fill(true);
    all.hintflags.fill(true);
    all.flags.fill(true);
    auto back = SaveData::FromJson(all.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
}

struct BadText {
    const char* name;
    std::string text;
};

TEST(SaveDataText, ReaderRefusesAnythingTheWriterDoesNotWrite) {
    const std::string good = SomeProgress().ToJson();
    const BadText cases[] = {
        {"empty", ""},
        {"not JSON", "SAVE"},
        {"null", "null"},
        {"an array", "[" + good + "]"},
        {"a string", "\"" + std::string("x") + "\""},
        {"trailing text", good + "x"},
        {"two documents", good + good},
        {"spaced out", FreshText().insert(1, " ")},
        {"with a line break", FreshText() + "\n"},
        {"member missing", "{\"getItemFlag\":" + Bools(28) + ",\"useItemFlag\":" + Bools(28) +
                               ",\"openflags\":" + Bools(38) + ",\"hintflags\":" + Bools(50) + "}"},
        {"extra member", FreshText().substr(0, FreshText().size() - 1) + ",\"more\":[]}"},
        {"member repeated", "{\"getItemFlag\":" + Bools(28) + ",\"getItemFlag\":" + Bools(28) +
                                ",\"useItemFlag\":" + Bools(28) + ",\"openflags\":" + Bools(38) +
                                ",\"hintflags\":" + Bools(50) + ",\"flags\":" + Bools(38) + "}"},
        {"members swapped", "{\"useItemFlag\":" + Bools(28) + ",\"getItemFlag\":" + Bools(28) +
                                ",\"openflags\":" + Bools(38) + ",\"hintflags\":" + Bools(50) +
                                ",\"flags\":" + Bools(38) + "}"},
        {"member renamed", FreshText().replace(2, 11, "GetItemFlag")},
        {"short array", RecordText(Bools(27), Bools(28), Bools(38), Bools(50), Bools(38))},
        {"long array", RecordText(Bools(28), Bools(28), Bools(38), Bools(51), Bools(38))},
        {"empty array", RecordText(Bools(28), Bools(28), Bools(38), Bools(50), "[]")},
        {"number for a boolean",
         RecordText(Bools(28), Bools(28), Bools(38), Bools(50), FirstEntry(38, "0"))},
        {"string for a boolean",
         RecordText(FirstEntry(28, "\"true\""), Bools(28), Bools(38), Bools(50), Bools(38))},
        {"null entry",
         RecordText(Bools(28), FirstEntry(28, "null"), Bools(38), Bools(50), Bools(38))},
        {"object for an array", RecordText("{}", Bools(28), Bools(38), Bools(50), Bools(38))},
        {"nested array",
         RecordText(Bools(28), Bools(28), FirstEntry(38, "[]"), Bools(50), Bools(38))},
        {"escaped member name", FreshText().replace(2, 1, "\\u0067")},
        {"huge", std::string(1 << 20, ' ') + FreshText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so a reason left by an earlier case cannot satisfy the check
        // below.
        std::string reason;
        EXPECT_FALSE(SaveData::FromJson(c.text, &reason));
        EXPECT_FALSE(reason.empty());
    }
}

// The reason names the member out of place by its position, from 1, as a reader counts.
TEST(SaveDataText, AMemberOutOfPlaceIsNamedByItsPosition) {
    std::string reason;
    EXPECT_FALSE(SaveData::FromJson(FreshText().replace(2, 11, "GetItemFlag"), &reason));
    EXPECT_NE(reason.find("member 1 is \"GetItemFlag\", expected \"getItemFlag\""),
              std::string::npos)
        << reason;
    // The quotes are part of the search text, so it matches the whole member name and the
    // replacement has to bring its own.
    const std::string third = "\"openflags\"";
    std::string renamed = FreshText();
    renamed.replace(renamed.find(third), third.size(), "\"openFlags\"");
    EXPECT_FALSE(SaveData::FromJson(renamed, &reason));
    EXPECT_NE(reason.find("member 3 is \"openFlags\", expected \"openflags\""), std::string::npos)
        << reason;
    // A name twice is said as such, not as a count that looks right.
    std::string twice = FreshText();
    // There are still five members, and the third is also out of place, yet the repeated name is
    // what gets reported. The exact comparison shows too that the reason replaces the text of the
    // earlier call and is not added to it.
    twice.replace(twice.find(third), third.size(), "\"hintflags\"");
    EXPECT_FALSE(SaveData::FromJson(twice, &reason));
    EXPECT_EQ(reason, "a member name appears more than once");
}

TEST(SaveDataText, EveryTruncationOfARealRecordIsRefused) {
    const std::string good = SomeProgress().ToJson();
    // Runs from the empty text to the one that lacks just its closing brace; the full length is
    // left out because that text is valid.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(SaveData::FromJson(good.substr(0, n))) << "cut at " << n;
}

TEST(SaveDataText, ABitFlipGivesEitherARefusalOrAnotherWriterText) {
    const std::string good = SomeProgress().ToJson();
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string t = good;
            t[i] = static_cast<char>(t[i] ^ (1 << bit));
            // Reading successfully is not a failure in itself; what fails is a text that reads but
            // would be written differently. Flipping bit 5 of the first "g" gives "GetItemFlag",
            // for example, which has to be refused as a wrong name.
            if (auto d = SaveData::FromJson(t)) {
                EXPECT_EQ(d->ToJson(), t) << "byte " << i << " bit " << bit;
            }
        }
    }
}

}  // namespace
