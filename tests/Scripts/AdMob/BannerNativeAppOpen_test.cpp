/*
 * Plays short scripts against a scene and checks the banners, the native panel and the app-open
 * advertisement in the ad modes none, fill and fail. Most tests open a FlowSession, play script
 * lines and read the returned text, where "= " starts an answer and "log: " a logged event. State
 * carries over between Play calls on one session, so the order of steps matters: a load is
 * answered during a wait, and only after that can a foreground bring the advertisement up. The
 * last test drives the age rule through RunScript instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/ads/HouseAdNetwork.h"
#include "engine/input/UiLayout.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "support/FlowSession.h"
#include "support/ScriptRun.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

// Matches only the start of the answer, so whatever is printed after the active flag does not
// matter. No answer at all counts as not active.
bool Active(FlowSession& s, const std::string& path) {
    auto a = Answers(s.Play("print " + path + "\n"));
    return !a.empty() && a[0].rfind("= " + path + " active 1", 0) == 0;
}

// The at(0) throws when the script gave no answer, so the test fails there instead of reading past
// the end.
std::string Ad(FlowSession& s) {
    return Answers(s.Play("print ad\n")).at(0);
}

TEST(Banners, FilledBannersStandInStripsTheGameLayoutLeavesFree) {
    for (const char* ads : {"none", "fill", "fail"}) {
        SCOPED_TRACE(ads);
        FlowSession s(ads);
        s.Play("scene Title\nwait 0.6\n");
        const bool filled = std::string(ads) == "fill";
        EXPECT_EQ(s.engine().FindObject("/TopBanner/Banner") != nullptr, filled);
        EXPECT_EQ(s.engine().FindObject("/BottomBanner/Banner") != nullptr, filled);
        // With no banner the strip is zero, and the same two checks below then only ask that
        // elements stay within the screen's height.
        const float strip = filled ? HouseAdNetwork::kBannerHeight : 0.0f;
        for (const UiElement& e : LayoutUi(s.engine(), {390.0f, 844.0f})) {
            // Full-screen canvases and these three objects are exempt from the strip rule;
            // whatever else the layout returns has to keep clear of the banners.
            if (e.canvas->fullScreen || e.object->name == "UI" || e.object->name == "Backdrop" ||
                e.object->name == "NewGamePanel")
                continue;
            // Here rect.y is the top edge and rect.w the height: an element at y 100 with height
            // 50 ends at 150, which may not pass 844 minus the strip. The 0.01 absorbs float
            // rounding.
            EXPECT_GE(e.rect.y, strip - 0.01f) << e.object->Path();
            EXPECT_LE(e.rect.y + e.rect.w, 844.0f - strip + 0.01f) << e.object->Path();
        }
        // The game's buttons are still where a finger finds them.
        EXPECT_EQ(Answers(s.Play("tap /UI/LinkNightTrain\n")).size(), 0u);
    }
}

// A tap on a house banner opens its title's store page, as a banner's tap would.
TEST(Banners, ATapOnABannerOpensItsStorePage) {
    FlowSession s("fill");
    s.Play("scene Title\nwait 0.6\n");
    for (const char* banner : {"/TopBanner/Banner", "/BottomBanner/Banner"}) {
        SCOPED_TRACE(banner);
        const std::string out = s.Play(std::string("tap ") + banner + "\n");
        // The open line has to come first in the output. The package id after "id=" is left open,
        // so another advertised title does not break the test.
        EXPECT_EQ(out.rfind("log: open https://play.google.com/store/apps/details?id=", 0), 0u)
            << out;
        // Cuts out the first output line and counts it in the whole output: one tap may open the
        // page just once.
        EXPECT_EQ(CountLine(out, out.substr(0, out.find('\n'))), 1);
    }
}

TEST(Banners, ABannerGoesWithTheSceneThatAskedForItAndTheStripsWithIt) {
    FlowSession s("fill");
    s.Play("scene Title\nwait 0.6\nscene Clear\nframe\n");
    // Looks for the parent object, not its Banner child, so an empty holder left behind fails as
    // well.
    EXPECT_EQ(s.engine().FindObject("/TopBanner"), nullptr);
    EXPECT_EQ(s.engine().UiInsets(), glm::vec2(0.0f, 0.0f));
}

TEST(NativeAd, AnArrivingAdvertisementFillsThePanelInTheNextFrameStep) {
    FlowSession s("fill");
    s.Play("scene Main\ntap /UI/HowTo/Close\n");
    EXPECT_FALSE(Active(s, "/UI/NativePanel"));
    // The load is logged within this wait, but the panel is only required to be up after the
    // separate frame that follows.
    std::string out = s.Play("wait 0.5\n");
    EXPECT_EQ(CountLine(out, "log: Native ad loaded."), 1);
    s.Play("frame\n");
    EXPECT_TRUE(Active(s, "/UI/NativePanel"));
    auto a =
        Answers(s.Play("print /UI/NativePanel/Icon\nprint /UI/NativePanel/Choices\n"
                       "print /UI/NativePanel/Headline\nprint /UI/NativePanel/Advertiser\n"
                       "print /UI/NativePanel/Action/CallToAction\n"));
    // Has to stop the test on a mismatch, because the lines below index all five answers.
    ASSERT_EQ(a.size(), 5u);
    EXPECT_NE(a[0].find("picture HouseAdIcon"), std::string::npos) << a[0];
    EXPECT_NE(a[1].find("picture HouseAdChoices"), std::string::npos) << a[1];
    // Any headline passes as long as it is not empty; the advertiser and the button text are
    // compared exactly.
    EXPECT_EQ(a[2].find("text \"\""), std::string::npos) << a[2];
    EXPECT_NE(a[3].find("text \"Kindling Works\""), std::string::npos) << a[3];
    EXPECT_NE(a[4].find("text \"Install\""), std::string::npos) << a[4];
    // Registered: a tap on any of its parts opens the advertised title's store page.
    for (const char* part : {"Icon", "Headline", "Advertiser", "Action/CallToAction"}) {
        out = s.Play(std::string("tap /UI/NativePanel/") + part + "\n");
        EXPECT_EQ(out.find("= not tappable"), std::string::npos) << part << ": " << out;
        EXPECT_NE(
            out.find("log: open https://play.google.com/store/apps/details?id=com.kindlingworks."),
            std::string::npos)
            << part << ": " << out;
    }
}

TEST(NativeAd, WithoutAnAdvertisementThePanelStaysHidden) {
    for (const char* ads : {"none", "fail"}) {
        SCOPED_TRACE(ads);
        FlowSession s(ads);
        // Two seconds is well beyond the half second in which a filled load is answered, so a late
        // panel would be noticed.
        std::string out = s.Play("scene Main\nwait 2\n");
        EXPECT_FALSE(Active(s, "/UI/NativePanel"));
        // The two modes differ only in the log: fail reports its error once, none does not report
        // it.
        EXPECT_EQ(
            CountLine(out, "log: Native ad failed to load: Network error: the request failed"),
            std::string(ads) == "fail" ? 1 : 0);
    }
}

// Title holds MainScene: the app-open advertisement is asked for once the SDK has started.
struct AppOpenCase {
    const char* name;
    // Added to the session's clock between background and foreground; an empty value means no time
    // passes.
    std::chrono::system_clock::duration away;
    bool shows;
};

TEST(AppOpen, OnForegroundAnAdvertisementUnderFourHoursOldShowsAndAnOlderOneDoesNot) {
    // The cases close in on the limit from both sides: 3 h 59 min still shows, exactly 4 h no
    // longer does, so the age has to be strictly less than four hours.
    const AppOpenCase cases[] = {{"at once", {}, true},
                                 {"3 h 59 min later", hours(3) + minutes(59), true},
                                 {"4 h later", hours(4), false},
                                 {"a day later", hours(24), false}};
    for (const AppOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlowSession s("fill");
        std::string out = s.Play("scene Title\nwait 0.6\n");
        EXPECT_EQ(CountLine(out, "log: App open ad loaded."), 1);
        s.Play("app background\n");
        // Moves the calendar clock directly, so a day can pass without playing the frames of a
        // day.
        s.clock += c.away;
        // The print comes before the frame, so its answer is the state right at the foreground,
        // while the log line is counted over the whole step.
        out = s.Play("app foreground\nprint ad\nframe\n");
        EXPECT_EQ(Answers(out).at(0), c.shows ? "= ad appopen" : "= ad none");
        EXPECT_EQ(CountLine(out, "log: App open ad presented."), c.shows ? 1 : 0);
    }
}

// What the app-open flow says of each answer the network gives: a load that fails says why, once,
// and a foreground then shows nothing; one shown says it was presented, counted and earned
// nothing (house advertisements pay nothing).
TEST(AppOpen, EachAnswerOfTheNetworkIsLoggedOnce) {
    const struct {
        const char* ads;
        // Compared as a whole list, so a missing, repeated, extra or reordered line fails. The
        // fill case never closes its advertisement; a dismissal would load a replacement and add a
        // second loaded line.
        std::vector<std::string> lines;
        const char* shown;
    } cases[] = {
        {"fail",
         {"log: App open ad failed to load: Network error: the request failed"},
         "= ad none"},
        {"none", {}, "= ad none"},
        {"fill",
         {"log: App open ad loaded.", "log: App open ad presented.",
          "log: App open ad recorded an impression.", "log: App open ad paid 0 micros USD."},
         "= ad appopen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        FlowSession s(c.ads);
        const std::string out =
            s.Play("scene Title\nwait 0.6\napp background\napp foreground\nframe\nwait 1\n");
        std::vector<std::string> said;
        // The prefix keeps log lines of the scene's other advertisements out of the comparison.
        for (const std::string& line : OutputLines(out))
            if (line.rfind("log: App open ad", 0) == 0) said.push_back(line);
        EXPECT_EQ(said, c.lines);
        EXPECT_EQ(Ad(s), c.shown);
    }
}

TEST(AppOpen, ADismissedAdvertisementIsReplacedAtOnceAndAForegroundWhileOneShowsAddsNone) {
    FlowSession s("fill");
    s.Play("scene Title\nwait 0.6\napp background\napp foreground\n");
    ASSERT_EQ(Ad(s), "= ad appopen");
    // The advertisement is still open here, so this foreground must neither present a second one
    // nor log a failed attempt.
    std::string out = s.Play("app background\napp foreground\nframe\n");
    EXPECT_FALSE(HasLine(out,
                         "log: App open ad failed to present: the advertisement was already "
                         "shown"));
    EXPECT_EQ(CountLine(out, "log: App open ad presented."), 0);
    out = s.Play("tap /HouseAd/Close\n");
    EXPECT_TRUE(HasLine(out, "log: App open ad dismissed.")) << out;
    EXPECT_EQ(Ad(s), "= ad none");
    // No other step lies between the close and this wait, so a load within 0.55 s shows that the
    // dismissal itself asked for the replacement.
    EXPECT_EQ(CountLine(s.Play("wait 0.55\n"), "log: App open ad loaded."), 1);
    s.Play("app background\napp foreground\n");
    EXPECT_EQ(Ad(s), "= ad appopen");
}

TEST(AppOpen, NotWhileAnotherAdvertisementShows) {
    FlowSession s("fill");
    s.Play("scene Title\nwait 0.6\ntap /UI/Continue\n");
    ASSERT_EQ(Ad(s), "= ad interstitial");
    std::string out = s.Play("app background\napp foreground\nframe\n");
    EXPECT_TRUE(HasLine(out,
                        "log: App open ad failed to present: another full-screen advertisement "
                        "(interstitial) is on screen"))
        << out;
    EXPECT_EQ(Ad(s), "= ad interstitial");
    // Dropped and asked for again.
    EXPECT_EQ(CountLine(s.Play("wait 0.55\n"), "log: App open ad loaded."), 1);
}

TEST(AppOpen, ASceneWithoutMainSceneHearsNoForegroundOnceItsMainSceneIsGone) {
    FlowSession s("fill");
    s.Play("scene Title\nwait 0.6\nscene Clear\nwait 0.3\n");
    // An advertisement was loaded on the title before the scene changed, so an empty screen here
    // is not for want of one.
    s.Play("tap /RatingDialog/Panel/NotNow\napp background\napp foreground\n");
    EXPECT_EQ(Ad(s), "= ad none");
    // Each MainScene that lives subscribes once: back on the title, one foreground shows one.
    std::string out = s.Play(
        "scene Title\nscene Main\nwait 0.6\napp background\napp foreground\nprint ad\nframe\n");
    EXPECT_EQ(Answers(out).at(0), "= ad appopen");
    // Title is left for Main within the same script; a subscription that outlived its scene would
    // answer this foreground too, which is why presentations are counted.
    EXPECT_EQ(CountLine(out, "log: App open ad presented."), 1);
}

// A script reaches the four-hour rule itself: clock advance moves the calendar clock.
TEST(AppOpen, AScriptsClockAdvanceAgesTheAdvertisement) {
    const struct {
        // Kept as text because it is pasted into the script: "3.9" is 3 h 54 min and still shows,
        // "4" is already too old.
        const char* hours;
        const char* answer;
    } cases[] = {
        {"0", "= ad appopen"}, {"3.9", "= ad appopen"}, {"4", "= ad none"}, {"30", "= ad none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        ScriptResult r =
            RunScript(std::string("scene Title\nwait 0.6\napp background\nclock advance ") +
                          c.hours + "\napp foreground\nprint ad\n",
                      {.extraArgs = {"--ads", "fill", "--scenes", TestsDir() + "/Scripts/Flow"}});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.LinesStarting("= "), std::vector<std::string>{c.answer});
    }
    // A century of leap years is as far as the clock goes.
    EXPECT_EQ(RunScript("clock advance 878400\n").status, 0);
    // The limit is 100 × 366 × 24 = 878400 hours and is itself accepted; half an hour more is
    // refused, like a negative number, a word or an unknown direction.
    for (const char* bad :
         {"clock advance -1", "clock advance soon", "clock back 1", "clock advance 878400.5"}) {
        ScriptResult r = RunScript(std::string(bad) + "\n");
        EXPECT_EQ(r.status, 2) << bad;
        // The command is the script's first line, hence the 1. Only the start of the message is
        // compared.
        EXPECT_EQ(r.err.rfind("script:1: clock takes advance HOURS", 0), 0u) << r.err;
    }
}

}  // namespace
