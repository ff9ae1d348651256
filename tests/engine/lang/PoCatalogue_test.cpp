/*
 * Feeds PO text to the parser and checks which entries can be looked up afterwards, and which line
 * and reason a refusal names. Lookups go by context and English together, and a null result means
 * that the English shows. The last test covers the other half of a translated label: putting
 * values into the placeholders of whichever pattern is drawn.
 */
#include "engine/lang/PoCatalogue.h"

#include <gtest/gtest.h>

#include "platform/Tr.h"

namespace {

// In a raw string the backslashes reach the parser as they stand, so it has to decode \" and \t
// itself. The last entry follows the one before with no blank line: a msgid after a msgstr begins
// a new entry.
constexpr const char* kCatalogue = R"po(# The game's Japanese.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. Title /UI/Continue/Label: box 240x56 dp, 24 dp
msgid "Continue"
msgstr "つづきから"

msgctxt "confirm"
msgid "New game"
msgstr "はじめる"

msgid "New game"
msgstr "はじめから"

msgid ""
"A note in the chest: \"The gate answers to the birds.\""
msgstr "箱のメモ：「"
"門は鳥に答える」"

#, fuzzy
msgid "Back to the title"
msgstr "タイトルへ"

msgid "Rate the game"
msgstr ""

#~ msgid "Old text"
#~ msgstr "古い"

msgid "Reward in {seconds} s"
msgstr "あと{seconds}秒で報酬"
msgid "Tab\tand\\"
msgstr "タブ\tと\\"
)po";

TEST(PoCatalogue, ReadsTranslationsAndLeavesOutWhatGettextWouldNotUse) {
    std::string error;
    auto catalogue = PoCatalogue::Parse(kCatalogue, error);
    ASSERT_TRUE(catalogue) << error;
    struct Case {
        const char* context;
        const char* english;
        const char* translation;  // null: none, the English shows
    };
    const Case cases[] = {
        {"", "Continue", "つづきから"},
        {"confirm", "New game", "はじめる"},
        {"", "New game", "はじめから"},
        {"", "A note in the chest: \"The gate answers to the birds.\"",
         "箱のメモ：「門は鳥に答える」"},
        {"", "Back to the title", nullptr},  // fuzzy
        {"", "Rate the game", nullptr},      // untranslated
        {"", "Old text", nullptr},           // obsolete
        {"", "", nullptr},                   // the header
        {"other", "Continue", nullptr},
        {"", "Reward in {seconds} s", "あと{seconds}秒で報酬"},
        {"", "Tab\tand\\", "タブ\tと\\"},
    };
    for (const auto& c : cases) {
        const std::string* found = catalogue->Find(c.context, c.english);
        if (!c.translation) {
            EXPECT_EQ(found, nullptr) << c.english;
        } else {
            ASSERT_NE(found, nullptr) << c.english;
            EXPECT_EQ(*found, c.translation);
        }
    }
    // Six are kept: "Continue", "New game" twice (with and without a context), the note, the
    // reward and the tab entry. The header, fuzzy, untranslated and obsolete ones do not count.
    EXPECT_EQ(catalogue->Size(), 6u);
}

TEST(PoCatalogue, AFileThatIsNotACatalogueIsRefusedWithItsLine) {
    // The string cases break in turn by a missing end quote, an unknown escape, and text after the
    // end quote with and without a space. The second msgid is refused because the first has no
    // msgstr yet.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"b\n", "line 2: a broken string"},
        {"msgid \"a\"\nmsgstr \"\\q\"\n", "line 2: a broken string"},
        {"msgid \"a\"\nmsgstr \"b\" x\n", "line 2: a broken string"},
        {"msgid \"a\"\nmsgstr \"b\"x\n", "line 2: a broken string"},
        {"\"loose\"\n", "line 1: a string that continues no keyword"},
        {"msgid \"a\"\nmsgtxt \"b\"\n", "line 2: unknown keyword \"msgtxt\""},
        {"msgid \"a\"\nmsgid \"b\"\n", "line 2: msgid given twice in one entry"},
        {"\x89PNG\r\n", "line 1: unknown keyword \"\x89PNG\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PoCatalogue::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(TrText, PlaceholdersAreFilledWhereverTheTranslationPutsThem) {
    TrText t = Tr("Reward in {seconds} s").With("seconds", 4);
    EXPECT_EQ(t.English(), "Reward in 4 s");
    EXPECT_EQ(t.Fill("あと{seconds}秒"), "あと4秒");
    EXPECT_EQ(t.Fill("{seconds}{seconds}"), "44");
    // A name that was given no value and a brace that is never closed stay in the text as written.
    EXPECT_EQ(t.Fill("{other} {seconds"), "{other} {seconds");
    TrText two = Tr("{a} then {b}").With("a", "x").With("b", "y");
    EXPECT_EQ(two.Fill("{b}、{a}"), "y、x");
}

}  // namespace
