/*
 * Checks that labels are drawn in the chosen language while their own text stays English, and that
 * English takes over when a translation, a catalogue or a pack is lacking. The language is set
 * through static calls, so it outlives a test, and the fixtures reset it in TearDown. In the pack
 * tests a fake fetcher holds each request until the test answers it, so both sides of the wait can
 * be checked. The option tests run the game itself and read its answers.
 */
#include "engine/lang/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/lang/LanguagePacks.h"
#include "engine/lang/PoCatalogue.h"
#include "platform/Text.h"
#include "support/ScriptRun.h"

namespace {

// A parse error fails the test through EXPECT and yields an empty catalogue, because ASSERT cannot
// be used in a function that returns a value.
PoCatalogue Catalogue(const char* po) {
    std::string error;
    auto catalogue = PoCatalogue::Parse(po, error);
    EXPECT_TRUE(catalogue) << error;
    return catalogue ? std::move(*catalogue) : PoCatalogue{};
}

class LanguageTest : public ::testing::Test {
  protected:
    void TearDown() override { Language::UseEnglish(); }
};

TEST_F(LanguageTest, ALabelDrawsItsTranslationAndKeepsItsEnglish) {
    Language::Use("ja", Catalogue(R"(
msgid "New game"
msgstr "はじめから"

msgctxt "confirm"
msgid "New game"
msgstr "はじめる"

msgid "Reward in {seconds} s"
msgstr "あと{seconds}秒"
)"));
    struct Case {
        const char* name;
        std::string text, context;
        std::optional<TrText> built;
        std::string drawn;
    };
    const Case cases[] = {
        {"as it stands", "New game", "", {}, "はじめから"},
        {"with a context", "New game", "confirm", {}, "はじめる"},
        {"not in the catalogue: English", "Cancel", "", {}, "Cancel"},
        {"an unknown context: English", "New game", "other", {}, "New game"},
        {"built from a pattern", "", "", Tr("Reward in {seconds} s").With("seconds", 3), "あと3秒"},
    };
    for (const auto& c : cases) {
        Text label;
        label.text = c.text;
        label.context = c.context;
        // Set comes after the plain fields: a built case starts with an empty text, and Set fills
        // it with the English "Reward in 3 s", which must stay there while the Japanese is drawn.
        if (c.built) label.Set(*c.built);
        EXPECT_EQ(Language::Drawn(label), c.drawn) << c.name;
        if (c.built) {
            EXPECT_EQ(label.text, "Reward in 3 s") << c.name;
        }
    }
    // A label built from a pattern and then given a text as it stands draws that text.
    Text label;
    label.Set(Tr("Reward in {seconds} s").With("seconds", 3));
    // Writing the field directly goes past Set, so the pattern given just before must no longer
    // decide what is drawn. The context is empty, so the entry without msgctxt is the one found.
    label.text = "New game";
    EXPECT_EQ(Language::Drawn(label), "はじめから");

    Language::UseEnglish();
    label.Set(Tr("Reward in {seconds} s").With("seconds", 3));
    EXPECT_EQ(Language::Drawn(label), "Reward in 3 s");
}

TEST_F(LanguageTest, EverySwitchIsANewGenerationAndABrokenCatalogueLeavesEnglish) {
    const unsigned before = Language::Generation();
    Language::Use("ja", Catalogue("msgid \"Back\"\nmsgstr \"戻る\"\n"));
    EXPECT_NE(Language::Generation(), before);
    EXPECT_EQ(Language::Code(), "ja");

    const std::string dir = MakeTempDir();
    std::filesystem::create_directories(dir + "/lang");
    std::ofstream(dir + "/lang/ja.po") << "msgid \"Back\"\nmsgstr \"戻る\n";
    std::string error;
    // Japanese is in use from the catalogue above, so a failed load must drop that one too:
    // otherwise "Back" would still give its Japanese.
    EXPECT_FALSE(Language::Use("ja", dir, error));
    EXPECT_EQ(error,
              "language: " + dir + "/lang/ja.po: line 2: a broken string; playing in English");
    EXPECT_EQ(Language::Code(), "en");
    EXPECT_EQ(Language::Translate("", "Back"), "Back");

    EXPECT_FALSE(Language::Use("fr", dir, error));
    EXPECT_NE(error.find(dir + "/lang/fr.po"), std::string::npos) << error;
    // The broken ja.po is still listed, so its presence counts here and not whether it parses;
    // "en" is listed with no file at all.
    EXPECT_EQ(Language::Shipped(dir), (std::vector<std::string>{"en", "ja"}));
}

// Japanese as a pack of its own (the web's): nothing of it is in the assets folder until the
// fetch the test answers has put its catalogue there.
class FetchedPacks final : public LanguagePacks {
  public:
    explicit FetchedPacks(std::string dir) : dir_(std::move(dir)) {}
    std::vector<std::string> Offered() const override { return {"ja"}; }
    bool Mounted(const std::string& code) const override {
        return std::filesystem::exists(dir_ + "/lang/" + code + ".po");
    }
    // Nothing is answered here: the callback is kept until the test calls Answer, which leaves the
    // time between asking and arrival open for checks.
    void Fetch(const std::string& code, Done done) override {
        asked.push_back(code);
        waiting.push_back(std::move(done));
    }
    // The pack comes (its catalogue laid out) or fails, for every fetch still waiting.
    void Answer(const std::string& error) {
        if (error.empty())
            std::ofstream(dir_ + "/lang/ja.po") << "msgid \"Back\"\nmsgstr \"戻る\"\n";
        // The callbacks are moved out first, since one that calls Fetch again would add to the
        // list being walked. The clear is needed because a moved-from vector has no promised
        // contents.
        auto now = std::move(waiting);
        waiting.clear();
        for (auto& done : now) done(error);
    }
    std::vector<std::string> asked;

  private:
    std::string dir_;
    std::vector<Done> waiting;
};

class LanguagePackTest : public LanguageTest {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir + "/lang");
        Language::SetAssetsFolder(dir);
        Language::SetPacks(&packs);
    }
    void TearDown() override {
        // Language was given the address of a member of this fixture, so it is taken back before
        // the fixture is destroyed.
        Language::SetPacks(nullptr);
        Language::SetAssetsFolder("");
        LanguageTest::TearDown();
    }
    // Switches, keeping what the switch was told.
    void Switch(const std::string& code) {
        Language::Switch(code, [this](const Language::Switched& r) { told.push_back(r); });
    }
    // Declared before packs, which is built from it: members are initialised in the order of their
    // declaration.
    const std::string dir = MakeTempDir();
    FetchedPacks packs{dir};
    std::vector<Language::Switched> told;
};

TEST_F(LanguagePackTest, ALanguageInAPackIsSpokenOnceItsPackHasComeAndEnglishUntilThen) {
    // No ja.po exists yet, so ja is listed because the packs offer it.
    EXPECT_EQ(Language::Shipped(dir), (std::vector<std::string>{"en", "ja"}));
    bool settled = false;
    Switch("ja");
    Language::WhenSettled([&] { settled = true; });
    EXPECT_EQ(packs.asked, std::vector<std::string>{"ja"});
    EXPECT_EQ(Language::Code(), "en");
    EXPECT_EQ(Language::Translate("", "Back"), "Back");
    EXPECT_FALSE(settled);
    EXPECT_TRUE(told.empty());

    packs.Answer("");
    EXPECT_EQ(Language::Code(), "ja");
    EXPECT_EQ(Language::Translate("", "Back"), "戻る");
    EXPECT_TRUE(settled);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].ok) << told[0].why;

    // Here now, it is switched to at once, with no fetch.
    Switch("en");
    Switch("ja");
    EXPECT_EQ(Language::Code(), "ja");
    EXPECT_EQ(packs.asked.size(), 1u);
}

TEST_F(LanguagePackTest, APackThatDoesNotComeIsAWarningAndTheGameSpeaksOn) {
    Switch("ja");
    packs.Answer("Failed to fetch");
    EXPECT_EQ(Language::Code(), "en");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].ok);
    EXPECT_TRUE(told[0].warning);
    EXPECT_EQ(told[0].why,
              "language: the pack of \"ja\" did not come (Failed to fetch); playing on in English");
    bool settled = false;
    // After the failure no pack is awaited, so a callback given now runs within the call instead
    // of waiting for good.
    Language::WhenSettled([&] { settled = true; });
    EXPECT_TRUE(settled);
}

// The player who picks English while Japanese is on its way gets English, and keeps it.
TEST_F(LanguagePackTest, ALaterSwitchOvertakesOneWaitingForItsPack) {
    bool settled = false;
    Switch("ja");
    Language::WhenSettled([&] { settled = true; });
    Switch("en");
    EXPECT_TRUE(settled);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].ok);
    // The late pack still lays out its catalogue and its callback runs, but English stands and
    // told keeps its one record.
    packs.Answer("");
    EXPECT_EQ(Language::Code(), "en");
    EXPECT_EQ(told.size(), 1u) << "the overtaken switch was still told";
}

// The game drawn in Japanese: scripts read the English they always did, and what is drawn.
// A game starting in English has no pack on its way: what waits for the language runs at once.
// Seen in a fresh process, where no earlier test has switched.
TEST(LanguageStart, BeforeAnySwitchNothingWaitsForAPack) {
    // This style runs the test binary anew for the child, where a plain fork would inherit the
    // language state that earlier tests left.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool ran = false;
            Language::WhenSettled([&] { ran = true; });
            std::exit(ran ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LanguageOption, LangJaDrawsJapaneseWhileScriptsKeepTheirEnglish) {
    ScriptResult r = RunScript("scene Title\nprint language\nprint /UI/Continue/Label\n",
                               {.extraArgs = {"--lang", "ja"}});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto answers = r.LinesStarting("= ");
    ASSERT_EQ(answers.size(), 2u) << r.out;
    EXPECT_EQ(answers[0], "= language ja");
    EXPECT_NE(answers[1].find(" text \"Continue\" drawn \"つづきから\""), std::string::npos)
        << answers[1];

    // Without --lang the answer has no "drawn" part. With no answer at all, at(0) throws and fails
    // the test instead of reading past the end.
    ScriptResult english = RunScript("scene Title\nprint /UI/Continue/Label\n");
    EXPECT_EQ(english.LinesStarting("= ").at(0).find("drawn"), std::string::npos);
}

TEST(LanguageOption, AnUnknownLanguageIsAUsageErrorListingTheLanguagesThereAre) {
    ScriptResult r = RunBinary({"--headless", "--lang", "fr"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "hearthside: --lang is one of en, ja, got fr\n");
}

// The game's own assets with a Japanese catalogue that cannot be read: the game says which file
// and plays on in English.
TEST(LanguageOption, ACatalogueThatCannotBeReadIsNamedAndTheGamePlaysInEnglish) {
    namespace fs = std::filesystem;
    // The folder gets links to the shipped assets except lang. Were lang linked too, writing ja.po
    // below would go through the link into the shipped folder.
    const std::string dir = MakeTempDir();
    for (const auto& entry : fs::directory_iterator(HEARTHSIDE_ASSETS_DIR))
        if (entry.path().filename() != "lang")
            fs::create_directory_symlink(entry.path(),
                                         dir + "/" + entry.path().filename().string());
    fs::create_directories(dir + "/lang");
    std::ofstream(dir + "/lang/ja.po") << "msgid \"Continue\"\nmsgstr \"つづき\n";
    ScriptResult r = RunScript("scene Title\nprint language\nprint /UI/Continue/Label\n",
                               {.extraArgs = {"--assets", dir, "--lang", "ja"}});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto errors = r.LinesStarting("error: ");
    ASSERT_EQ(errors.size(), 1u) << r.out;
    EXPECT_EQ(errors[0], "error: language: " + dir +
                             "/lang/ja.po: line 2: a broken string; playing in English");
    EXPECT_EQ(r.LinesStarting("= ").at(0), "= language en");
}

}  // namespace
