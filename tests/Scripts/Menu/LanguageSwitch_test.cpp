#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/ScriptRun.h"

namespace {

using Answers = std::vector<std::string>;

bool Has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

// The environment of the game the tests start: no language of the system's but the one set.
class SystemLanguage {
  public:
    explicit SystemLanguage(const char* lang) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
            unsetenv(name);
        }
        if (lang) setenv("LANG", lang, 1);
    }
    ~SystemLanguage() {
        unsetenv("LANG");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

  private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

// The title's button names the next language in its own words and switches to it at once;
// the choice is the player's from then on, a new game and a restart included, and it is kept
// outside the progress record.
TEST(LanguageSwitch, TheTitleButtonSwitchesAtOnceAndTheChoiceOutlivesANewGame) {
    SystemLanguage english("en_GB.UTF-8");
    ScriptResult r = RunScript(
        "scene Title\nprint /UI/Language/Label\ntap /UI/Language\nprint language\n"
        "print /UI/Continue/Label\nprint /UI/Language/Label\n"
        "tap /UI/NewGame\ntap /UI/NewGamePanel/Box/Yes\nwait 2\nprint scene\nprint language\n"
        "restart\nprint language\nprint save\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Answers a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 8u) << r.out;
    EXPECT_TRUE(Has(a[0], "text \"日本語\"")) << a[0];
    EXPECT_EQ(a[1], "= language ja");
    EXPECT_TRUE(Has(a[2], "text \"Continue\" drawn \"つづきから\"")) << a[2];
    EXPECT_TRUE(Has(a[3], "text \"English\"")) << a[3];
    EXPECT_EQ(a[4], "= scene Main");
    EXPECT_EQ(a[5], "= language ja");
    EXPECT_EQ(a[6], "= language ja");
    EXPECT_FALSE(Has(a[7], "ja")) << "the progress record holds no language: " << a[7];
}

// The settings' row: a button per language, the one in use marked.
TEST(LanguageSwitch, TheSettingsRowSwitchesAndMarksTheLanguageInUse) {
    SystemLanguage english("en_US.UTF-8");
    const std::string row = "/Menu/SettingPanel/Box/Language";
    ScriptResult r = RunScript("scene Main\ntap /Menu/HowTo/Close\ntap /Menu/MenuButton\n"
                               "tap /Menu/MenuBG/MenuPanel/Setting\n"
                               "print " + row + "/en/Chosen\ntap " + row + "/ja\nprint language\n"
                               "print " + row + "/en/Chosen\nprint " + row + "/ja/Chosen\n"
                               "tap " + row + "/en\nprint language\nprint " + row + "/ja/Chosen\n",
                               {.extraArgs = {"--seed", "1"}});
    ASSERT_EQ(r.status, 0) << r.err;
    const Answers a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 6u) << r.out;
    EXPECT_TRUE(Has(a[0], "/en/Chosen active 1")) << a[0];
    EXPECT_EQ(a[1], "= language ja");
    EXPECT_TRUE(Has(a[2], "/en/Chosen active 0")) << a[2];
    EXPECT_TRUE(Has(a[3], "/ja/Chosen active 1")) << a[3];
    EXPECT_EQ(a[4], "= language en");
    EXPECT_TRUE(Has(a[5], "/ja/Chosen active 0")) << a[5];
}

// The order, played through the game: --lang, then the stored choice, then the system's.
TEST(LanguageSwitch, AskedBeatsStoredBeatsTheSystem) {
    const std::string data = MakeTempDir();
    auto language = [&](std::vector<std::string> args) {
        ScriptResult r = RunScript("scene Title\nprint language\n", {data, args});
        EXPECT_EQ(r.status, 0) << r.err;
        return r.LinesStarting("= ").at(0);
    };
    {
        SystemLanguage japanese("ja_JP.UTF-8");
        EXPECT_EQ(language({}), "= language ja");
        EXPECT_EQ(language({"--lang", "en"}), "= language en");
        EXPECT_EQ(language({"--system-languages", "fr:en"}), "= language en");
        RunScript("scene Title\ntap /UI/Language\n", {data});  // the player picks English
        EXPECT_EQ(language({}), "= language en");
        EXPECT_EQ(language({"--lang", "ja"}), "= language ja");
    }
    SystemLanguage none(nullptr);
    EXPECT_EQ(language({}), "= language en");
}

}  // namespace
