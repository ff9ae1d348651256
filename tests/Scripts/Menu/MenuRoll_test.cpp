#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/AudioSource.h"
#include "support/FlowSession.h"
#include "support/ScriptRun.h"

namespace {

int Plays(const std::string& sounds, const std::string& cue) {
    int n = 0;
    for (std::size_t at = sounds.find(" " + cue); at != std::string::npos;
         at = sounds.find(" " + cue, at + 1))
        ++n;
    return n;
}

// Taps the menu button and closes the menu again, n times, as a player does.
std::string TapMenu(FlowSession& s, int n) {
    std::string script;
    for (int i = 0; i < n; ++i)
        script += "tap /UI/MenuLayer/MenuButton\ntap /UI/MenuLayer/MenuBG/MenuPanel/Close\n";
    return s.Play(script);
}

TEST(MenuRoll, EveryTapLogsItsRollAndOneInSixStandsTheAdvertisementInFront) {
    constexpr int kTaps = 6000;
    FlowSession s("none", 20261223);
    s.Play("scene Main\ntap /UI/HowTo/Close\n");
    s.AllSounds();
    std::array<int, 6> rolls{};
    int logged = 0;
    for (const auto& line : OutputLines(TapMenu(s, kTaps))) {
        if (line.size() == 6 && line.rfind("log: ", 0) == 0 && line[5] >= '0' && line[5] <= '9') {
            ++logged;
            int r = line[5] - '0';
            ASSERT_LT(r, 6) << line;
            ++rolls[static_cast<std::size_t>(r)];
        }
    }
    EXPECT_EQ(logged, kTaps);
    // A fair roll gives each number 1000 times, give or take 29 (one standard deviation); 4.5 of
    // them either way fails a roll of 0 to 4 or 0 to 6 (857 or 1200 each) but not a fair one.
    const double expected = kTaps / 6.0;
    const double bound = 4.5 * std::sqrt(kTaps * (1.0 / 6.0) * (5.0 / 6.0));
    for (int r = 0; r < 6; ++r)
        EXPECT_LE(std::abs(rolls[static_cast<std::size_t>(r)] - expected), bound) << "roll " << r;
    // A roll of 3 plays no button sound (the menu opens through the advertisement flow); every
    // other roll plays it, and each close plays it.
    const int clicks = Plays(s.AllSounds(), "/Services:click");
    EXPECT_EQ(clicks, (kTaps - rolls[3]) + kTaps);
}

TEST(MenuRoll, TheSameSeedRollsTheSameNumbers) {
    std::string first, second;
    for (std::string* out : {&first, &second}) {
        FlowSession s("none", 7);
        s.Play("scene Main\ntap /UI/HowTo/Close\n");
        *out = TapMenu(s, 40);
    }
    EXPECT_EQ(first, second);
}

TEST(Menu, PanelsOpenAndCloseAndTheMenuComesBackWithItsPanel) {
    FlowSession s("none", 1);  // seed 1: the first rolls are not 3
    s.Play("scene Main\n");
    auto start = Answers(s.Play(
        "print /UI/MenuLayer/MenuBG\nprint /UI/MenuLayer/HomePanel\nprint /UI/MenuLayer/HintPanel\n"
        "print /UI/MenuLayer/SettingPanel\nprint /UI/MenuLayer/HintMessage\nprint /UI/HowTo\n"));
    ASSERT_EQ(start.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(start[i].find(" active 0 "), std::string::npos) << start[i];
    EXPECT_NE(start[5].find(" active 1 "), std::string::npos);  // a first run shows how to play
    auto a =
        Answers(s.Play("tap /UI/HowTo/Close\n"
                       "tap /UI/MenuLayer/MenuButton\n"
                       "tap /UI/MenuLayer/MenuBG/MenuPanel/Close\n"
                       "tap /UI/MenuLayer/MenuButton\n"
                       "print /UI/MenuLayer/MenuBG/MenuPanel\n"
                       "tap /UI/MenuLayer/MenuBG/MenuPanel/Home\n"
                       "print /UI/MenuLayer/HomePanel\n"
                       "tap /UI/MenuLayer/HomePanel/Back\n"
                       "tap /UI/MenuLayer/MenuBG/MenuPanel/HowTo\n"
                       "print /UI/HowTo\n"
                       "tap /UI/HowTo/Close\n"
                       "print /UI/HowTo\n"));
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NE(a[0].find(" active 1 "), std::string::npos) << a[0];
    EXPECT_NE(a[1].find(" active 1 "), std::string::npos) << a[1];
    EXPECT_NE(a[2].find(" active 1 "), std::string::npos) << a[2];
    EXPECT_NE(a[3].find(" active 0 "), std::string::npos) << a[3];
}

TEST(SettingMusic, TheSwitchStopsAndRestartsTheMusicAndALoadStartsWithItOn) {
    FlowSession s("none", 1);
    s.Play(
        "scene Main\ntap /UI/HowTo/Close\ntap /UI/MenuLayer/MenuButton\n"
        "tap /UI/MenuLayer/MenuBG/MenuPanel/Setting\n");
    AudioSource* music = s.engine().FindObject("/Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    s.Play("tap /UI/MenuLayer/SettingPanel/MusicOn\n");
    EXPECT_FALSE(music->IsPlaying());
    // Off twice: still off, the off switch shown.
    s.Play("call SettingMusic OffMusic\n");
    EXPECT_FALSE(music->IsPlaying());
    auto a = Answers(s.Play("print /UI/MenuLayer/SettingPanel/MusicOff\n"));
    EXPECT_NE(a.at(0).find(" active 1 "), std::string::npos);
    s.Play("tap /UI/MenuLayer/SettingPanel/MusicOff\n");
    EXPECT_TRUE(music->IsPlaying());
    s.Play("tap /UI/MenuLayer/SettingPanel/MusicOn\nscene Main\n");
    music = s.engine().FindObject("/Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    a = Answers(s.Play(
        "print /UI/MenuLayer/SettingPanel/MusicOn\nprint /UI/MenuLayer/SettingPanel/MusicOff\n"));
    EXPECT_NE(a.at(0).find("/MusicOn active 0 "), std::string::npos);  // the panel is hidden...
    EXPECT_TRUE(s.engine().FindObject("/UI/MenuLayer/SettingPanel/MusicOn")->ActiveSelf());
    EXPECT_FALSE(s.engine().FindObject("/UI/MenuLayer/SettingPanel/MusicOff")->ActiveSelf());
}

// The settings panel shows exactly one switch, the one that does the opposite of the state.
TEST(SettingMusic, EachSwitchShowsOnlyTheOtherOne) {
    FlowSession s("none", 1);
    s.Play(
        "scene Main\ntap /UI/HowTo/Close\ntap /UI/MenuLayer/MenuButton\n"
        "tap /UI/MenuLayer/MenuBG/MenuPanel/Setting\n");
    const std::string shown =
        "print /UI/MenuLayer/SettingPanel/MusicOn\nprint /UI/MenuLayer/SettingPanel/MusicOff\n";
    auto active = [&](const std::string& script) {
        std::vector<std::string> a = Answers(s.Play(script + shown));
        std::string flags;
        for (const auto& line : a)
            flags += line.find(" active 1 ") != std::string::npos ? '1' : '0';
        return flags;
    };
    EXPECT_EQ(active(""), "10");
    EXPECT_EQ(active("tap /UI/MenuLayer/SettingPanel/MusicOn\n"), "01");
    EXPECT_EQ(active("tap /UI/MenuLayer/SettingPanel/MusicOff\n"), "10");
    EXPECT_EQ(active("call SettingMusic OffMusic\ncall SettingMusic OffMusic\n"), "01");
    EXPECT_EQ(active("call SettingMusic OnMusic\ncall SettingMusic OnMusic\n"), "10");
}

// Whatever the scene file shows, the settings open with the music on: its off switch shown
// and the on switch hidden.
TEST(SettingMusic, TheFirstActivationShowsTheOffSwitchWhateverTheFileSays) {
    std::string scene = ReadAll(TestsDir() + "/Scripts/Flow/Main.json");
    // The file as a careless edit leaves it: the on switch hidden, the off switch shown.
    const std::size_t on = scene.find("\"name\": \"MusicOn\",");
    ASSERT_NE(on, std::string::npos);
    scene.insert(on, "\"active\": false, ");
    const std::size_t off = scene.find("\"active\": false", scene.find("\"name\": \"MusicOff\","));
    ASSERT_NE(off, std::string::npos);
    scene.replace(off, 15, "\"active\": true");
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/Main.json") << scene;
    ScriptResult r = RunScript(
        "scene Main\ntap /UI/HowTo/Close\ntap /UI/MenuLayer/MenuButton\n"
        "tap /UI/MenuLayer/MenuBG/MenuPanel/Setting\n"
        "print /UI/MenuLayer/SettingPanel/MusicOn\nprint /UI/MenuLayer/SettingPanel/MusicOff\n",
        {.extraArgs = {"--scenes", dir, "--scenes", TestsDir() + "/Scripts/Flow"}});
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> a = r.LinesStarting("= /UI/MenuLayer/SettingPanel/Music");
    ASSERT_EQ(a.size(), 2u) << r.out;
    EXPECT_NE(a[0].find("/MusicOn active 1 "), std::string::npos) << a[0];
    EXPECT_NE(a[1].find("/MusicOff active 0 "), std::string::npos) << a[1];
}

TEST(TitleMenu, TheConfirmationStartsHiddenAndOpensAndClosesWithTheButtonSound) {
    FlowSession s;
    s.Play("scene Title\n");
    s.AllSounds();
    EXPECT_FALSE(s.engine().FindObject("/UI/NewGamePanel")->ActiveSelf());  // shown in the file
    s.Play("tap /UI/NewGame\n");
    EXPECT_TRUE(s.engine().FindObject("/UI/NewGamePanel")->ActiveSelf());
    s.Play("tap /UI/NewGamePanel/Box/No\n");
    EXPECT_FALSE(s.engine().FindObject("/UI/NewGamePanel")->ActiveSelf());
    EXPECT_EQ(Plays(s.AllSounds(), "/Services:click"), 2);
}

}  // namespace
