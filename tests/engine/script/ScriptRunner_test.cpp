/*
 * Runs small scripts through the headless game and the built binary and compares exit status,
 * error stream and answers word for word. A test joins script text, hands it to RunScript and
 * reads back the lines that start with "= ", which is how print and refused taps answer. Tokenize,
 * the frame lengths and the command table are tested directly, without RunScript. The last test
 * adds clashing names to the static command table and does not take them out again, so a
 * HostServices opened later in the same process would refuse to open too.
 */
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/hosts/HostServices.h"
#include "engine/hosts/headless/HeadlessHost.h"
#include "platform/ScriptLanguage.h"
#include "support/ScriptRun.h"

namespace {

// This takes up the first line of a script, so the command under test sits on the second and its
// error reads "script:2:".
const std::string kDemo = "scene Demo\n";

// An error ends the script with status 2 and one message that gives the script's name, the line
// and the cause.
TEST(ScriptRunner, ErrorsExitWithStatusTwoAndNameTheLine) {
    struct Case {
        const char* name;
        std::string script;
        std::string message;
    };
    // Comments and blank lines count towards the line number: "fly away" comes after one of each
    // and is reported at 3. Positions start at 0, so with 4 Clickables the last is #3 and #4 is
    // refused, and with 10 slots the last is 9 and slot 10 is refused.
    const Case cases[] = {
        {"unknown command", "# a comment\n\nfly away\n", "script:3: unknown command fly"},
        {"unknown selector", kDemo + "tap /UI/Nowhere\n", "script:2: no object at /UI/Nowhere"},
        {"unknown class", kDemo + "call Kettle Boil\n", "script:2: unknown class Kettle"},
        {"ambiguous class", kDemo + "print Clickable\n",
         "script:2: Clickable names 4 objects; use Clickable#N"},
        {"index past the end", kDemo + "print Clickable#4\n",
         "script:2: Clickable#4: there are only 4 of Clickable"},
        {"unknown operation", kDemo + "call DemoPanel Fly\n",
         "script:2: no operation Fly on DemoPanel"},
        {"bad argument", kDemo + "call DemoPanel Press two\n", "script:2: Press takes an integer"},
        {"missing argument", kDemo + "call DemoPanel Press\n", "script:2: Press takes an integer"},
        {"argument where none is taken", kDemo + "call DemoPanel StartShow 1\n",
         "script:2: StartShow takes no argument"},
        {"bad frame count", "frame -1\n", "script:1: frame takes a count of frames, got -1"},
        {"bad wait", "wait soon\n", "script:1: wait takes seconds, got soon"},
        {"unknown scene", "scene Nowhere\n",
         "script:1: " HEARTHSIDE_ASSETS_DIR "/scenes/Nowhere.json: no such scene file"},
        {"unterminated quote", "call DemoPanel Press \"3\n", "script:1: unterminated quote"},
        {"unknown key", "key enter\n", "script:1: unknown key enter (space, back or f11)"},
        {"the full-screen key with no window", "key f11\n",
         "script:1: f11 is the window's full-screen key; there is no window here"},
        {"a resize with no window", "window 400x600\n", "script:1: window runs with a window only"},
        {"a resize that is no size", "window 400\n", "script:1: window takes WxH in dp, got 400"},
        {"selector with an open bracket", kDemo + "print Clickable[name\n",
         "script:2: expected Class[field=value], got Clickable[name"},
        {"selector with an empty field", kDemo + "print Clickable[=x]\n",
         "script:2: expected Class[field=value], got Clickable[=x]"},
        {"a slot past the item box", "scene Main\nslot 10\n",
         "script:2: the item box has 10 slots"},
        {"a slot that is no number", "scene Main\nslot first\n",
         "script:2: slot takes a slot position, got first"},
        {"wrong count of words", "print\n",
         "script:1: print takes one argument (print NAME | SELECTOR)"},
    };
    for (const auto& c : cases) {
        // The added print is a probe: had the runner gone on after the error, a "= scene" line
        // would show up in the output.
        ScriptResult r = RunScript(c.script + "print scene\n");
        EXPECT_EQ(r.status, 2) << c.name;
        // The whole error stream is compared, so a second message or a stray warning fails the
        // case as well.
        EXPECT_EQ(r.err, c.message + "\n") << c.name;
        EXPECT_TRUE(r.LinesStarting("= scene").empty())
            << c.name << ": nothing after the error runs";
    }
}

// A line is words split at blanks; a quoted word keeps its blanks, a '#' and its escaped
// quotes, and is a word even when empty; an unquoted '#' starts a comment.
TEST(ScriptRunner, LinesSplitIntoTheWordsTheyWrite) {
    // The C++ escapes hide the script text a little: the fifth case is a quoted word in which \"
    // stands for a quote mark, and it gives a "b" # c as one word. A trailing carriage return
    // counts as a blank, so a script saved with Windows line ends gives the same words.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"print scene", {"print", "scene"}},
        {"print \"scene\"", {"print", "scene"}},
        {"\ttap  /UI/Box\r", {"tap", "/UI/Box"}},
        {"call /Sign SetText \"two words\" x", {"call", "/Sign", "SetText", "two words", "x"}},
        {"call /Sign SetText \"a \\\"b\\\" # c\"", {"call", "/Sign", "SetText", "a \"b\" # c"}},
        {"call /Sign SetText \"\"", {"call", "/Sign", "SetText", ""}},
        {"frame 2 # and a comment", {"frame", "2"}},
        {"# only a comment", {}},
    };
    for (const auto& [line, words] : cases) {
        std::vector<std::string> got;
        std::string error;
        EXPECT_TRUE(ScriptRunner::Tokenize(line, got, error)) << line << ": " << error;
        EXPECT_EQ(got, words) << line;
    }
    std::vector<std::string> got;
    std::string error;
    // Tokenize reports the bare cause. The "script:1: " in front of the same message in the error
    // table is added by the runner, which knows the line.
    EXPECT_FALSE(ScriptRunner::Tokenize("print \"scene", got, error));
    EXPECT_EQ(error, "unterminated quote");

    // And a script's quoted word is the word: the same answer as without the quotes.
    ScriptResult r = RunScript(kDemo + "print \"scene\"\nprint \"/Lamp\"\nprint /Lamp\n");
    // These two checks stop the test, because the lines below index into answers and need three of
    // them.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto answers = r.LinesStarting("= ");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], "= scene Demo");
    // The object's state is not spelled out here; it is enough that the quoted path and the plain
    // path give the same answer.
    EXPECT_EQ(answers[1], answers[2]);
}

// A headless game that notes the length of every frame it runs.
class FrameNoting final : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    // The length is noted before the base class runs the frame. The call has to be passed on, or
    // the game under the script would stand still.
    void RunFrame(double dt) override {
        frames.push_back(dt);
        HeadlessHost::RunFrame(dt);
    }
    std::vector<double> frames;
};

// frame N and wait S run their frames of a sixtieth of a second and nothing more, so 0 runs
// none; every other command runs one frame of its own in which no time passes.
TEST(ScriptRunner, EachCommandRunsTheFramesItSays) {
    // The lengths are compared as exact doubles, so this must be the same division the runner's
    // step comes from; a rounded 0.0167 would fail.
    const double f = 1.0 / 60.0;
    // wait 0.05 gives three frames because 0.05 * 60 = 3. drag 4 0 expects one frame of a full
    // sixtieth, where print and tap expect one frame of length 0.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"frame 0", {}},          {"wait 0", {}},    {"frame", {f}},       {"frame 3", {f, f, f}},
        {"wait 0.05", {f, f, f}}, {"drag 4 0", {f}}, {"print scene", {0}}, {"tap /Box", {0}},
    };
    // The cases share one data folder, but each starts a host of its own, so the list of frames
    // begins empty for each case.
    const std::string data = MakeTempDir();
    for (const auto& [line, frames] : cases) {
        CommandLine options;
        options.mode = CommandLine::Mode::Headless;
        options.dataDir = data;
        options.sceneFolders.push_back(HEARTHSIDE_DEMO_DIR);
        std::ostringstream out, err;
        // The host is built by hand, not through RunScript, because the test has to read the
        // frames from it afterwards.
        FrameNoting host(options, out);
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        std::istringstream script("scene Demo\n" + std::string(line) + "\n");
        ASSERT_EQ(ScriptRunner(host, out, err).Run(script, "frames.script"), 0) << err.str();
        std::vector<double> expected = {0};  // the scene command's own frame
        // For "frame 3" the whole list is {0, f, f, f}: the scene command's frame, then the three
        // asked for.
        expected.insert(expected.end(), frames.begin(), frames.end());
        EXPECT_EQ(host.frames, expected) << line;
    }
    std::filesystem::remove_all(data);
}

TEST(ScriptRunner, SelectorsNameObjectsByPathClassIndexAndField) {
    ScriptResult r = RunScript(kDemo +
                               "print /UI/Panel/Total\n"
                               "print DemoPanel\n"
                               "print Clickable#0\n"
                               "print Clickable#1\n"
                               "print Camera[isMain=true]\n"
                               "print MeshRenderer[color=x]\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(
        r.LinesStarting("= "),
        (std::vector<std::string>{"= /UI/Panel/Total active 1 collider - renderer 1 text \"0\"",
                                  "= /UI/Panel active 1 collider - renderer 1 picture Paper",
                                  "= /Box active 1 collider 1 renderer 1",
                                  "= /UI/Panel/One active 1 collider 1 renderer 1 picture Button",
                                  "= /Camera active 1 collider - renderer -"}));
    EXPECT_EQ(r.err, "script:7: MeshRenderer[color=x] names nothing\n");
}

// A tap that cannot land is an answer and not an error, so the status stays 0 and the script goes
// on. The total starts at "0" and ends at 2 + 5 = 7, which also shows that the tap on the
// switched-off One added nothing. Taps that do land print no "= " line of their own.
TEST(ScriptRunner, TapsReachOnlyActiveObjectsWithAnEnabledColliderOrButton) {
    ScriptResult r = RunScript(kDemo +
                               "tap /Floor\n"  // no collider
                               "tap /Lamp\n"   // inactive
                               "call /UI/Panel/One SetActive 0\n"
                               "tap /UI/Panel/One\n"  // inactive now
                               "tap /UI/Panel/Two\n"  // runs: +2
                               "tap /Box\n"           // runs: +5
                               "print /UI/Panel/Total\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.LinesStarting("= "),
        (std::vector<std::string>{"= not tappable: no collider", "= not tappable: inactive",
                                  "= not tappable: inactive",
                                  "= /UI/Panel/Total active 1 collider - renderer 1 text \"7\""}));
}

// The lamp comes on half a second after StartShow. wait 0.49 is 29.4 frames' worth, and the lamp
// is still off after it; the single frame that follows brings the clock to 30 frames, 0.5 s, and
// turns it on. The prints in between run frames of length 0 and so do not move the clock.
TEST(ScriptRunner, WaitsRunOnSimulatedTimeAndLogLinesKeepTheirOrder) {
    ScriptResult r = RunScript(
        kDemo + "call DemoPanel StartShow\nwait 0.49\nprint /Lamp\nframe\nprint /Lamp\nwait 8\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = r.Lines();
    // A line that is not there gets the index lines.size(), beyond any real line, so it fails when
    // it is expected to come before another.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("= /Lamp active 0 collider - renderer 1"), at("log: demo: lamp on"));
    EXPECT_LT(at("log: demo: lamp on"), at("log: demo: lamp first active"));
    EXPECT_LT(at("log: demo: lamp first active"), at("= /Lamp active 1 collider - renderer 1"));
    EXPECT_LT(at("log: demo: curtain fades"), at("log: demo: curtain gone"));
    // Nothing is expected after this line, so it is compared with the size itself to prove that it
    // was printed at all.
    EXPECT_LT(at("log: demo: curtain gone"), static_cast<long>(lines.size()));
}

// A routine's wait ends on the frame its time comes: the lamp is on after exactly half a second.
TEST(ScriptRunner, ARoutineWakesOnTheFrameItsTimeComes) {
    // Half a second is 30 frames. Thirty sixtieths added up in floating point can land a hair off
    // 0.5, and a routine that missed its moment for that would wake on frame 31, after the print.
    ScriptResult r = RunScript(kDemo + "call DemoPanel StartShow\nwait 0.5\nprint /Lamp\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = r.Lines();
    const auto on = std::find(lines.begin(), lines.end(), "log: demo: lamp on");
    const auto shown =
        std::find(lines.begin(), lines.end(), "= /Lamp active 1 collider - renderer 1");
    // Both lines must be found before their order means anything: a missing second line would be
    // end(), and the first would still count as earlier.
    EXPECT_NE(on, lines.end());
    EXPECT_NE(shown, lines.end()) << r.out;
    EXPECT_LT(on, shown);
}

// print sounds tells what has played since the last time it was asked, and asking empties the
// list: the click of the tap shows in the second answer and is gone from the third. In a fresh
// game print save answers "= none".
TEST(ScriptRunner, PrintsSceneSaveAndSounds) {
    ScriptResult r = RunScript(
        kDemo + "print scene\nprint save\nprint sounds\ntap /Box\nprint sounds\nprint sounds\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (std::vector<std::string>{"= scene Demo", "= none", "= sounds",
                                        "= sounds /UI/Panel:click", "= sounds"}));
}

// A newcomer learns the names to tap from the game: every target a tap lands on, UI on top
// first, and nothing a tap would miss.
TEST(FindingYourWay, PrintTappableListsWhatATapReachesNearestFirst) {
    // The answers add up to nine: a count and four targets, then, with Two and the box switched
    // off, a count and two targets, then the camera line.
    ScriptResult r = RunScript(kDemo +
                               "print tappable\n"
                               "call /UI/Panel/Two SetActive 0\n"
                               "call /Box SetActive 0\n"
                               "print tappable\n"
                               "print camera\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 9u) << r.out;
    EXPECT_EQ(a[0], "= tappable 4");
    // Cuts the path out of an answer: it starts after the two characters "= " and ends at the next
    // blank. In "= /Box 1,2" that blank is at 6, so the length is 6 - 2 = 4.
    auto path = [](const std::string& line) { return line.substr(2, line.find(' ', 2) - 2); };
    EXPECT_EQ(
        (std::vector<std::string>{path(a[1]), path(a[2]), path(a[3]), path(a[4])}),
        (std::vector<std::string>{"/UI/Panel/Show", "/UI/Panel/Two", "/UI/Panel/One", "/Box"}));
    // Entries 1 to 3 are the UI buttons; a[0] is the count and a[4] is the box in the world, which
    // has its own ending.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NE(a[i].find(" 96x56 ui"), std::string::npos) << a[i];  // the scene's size
        EXPECT_EQ(a[i].substr(a[i].size() - 3), " ui");
    }
    EXPECT_EQ(a[4].substr(a[4].size() - 6), " world");
    EXPECT_EQ(a[5], "= tappable 2");
    EXPECT_EQ((std::vector<std::string>{path(a[6]), path(a[7])}),
              (std::vector<std::string>{"/UI/Panel/Show", "/UI/Panel/One"}));
    EXPECT_EQ(a[8], "= camera none");  // the demo has no camera manager
}

// A tap at the centre of a listed rectangle does what a tap on the object by name does.
TEST(FindingYourWay, ATappableRectangleIsWhereATapLands) {
    ScriptResult list = RunScript(kDemo + "print tappable\n");
    ASSERT_EQ(list.status, 0) << list.err;
    std::vector<std::string> a = list.LinesStarting("= ");
    ASSERT_GE(a.size(), 2u);
    // Starts at 1 because a[0] is the count and not a target.
    for (std::size_t i = 1; i < a.size(); ++i) {
        SCOPED_TRACE(a[i]);
        float x = 0, y = 0, w = 0, h = 0;
        // The index of the first number, just past the blank that ends the path. The path itself
        // then has at - 3 characters: two for "= " and one for that blank are taken off.
        const std::size_t at = a[i].find(' ', 2) + 1;
        ASSERT_EQ(std::sscanf(a[i].c_str() + at, "%f,%f %fx%f", &x, &y, &w, &h), 4);
        char tap[64];
        // The answer gives a corner and a size, so the centre is half the size further on: a 96x56
        // rectangle at 100,200 is tapped at 148.0 228.0.
        std::snprintf(tap, sizeof tap, "tap %.1f %.1f\n", x + w / 2, y + h / 2);
        // The same ending for all three runs. The wait gives routines time to act, and the prints
        // show the sounds, the total and the lamp, where the effect of a tap can be seen.
        const std::string after = "wait 1\nprint sounds\nprint /UI/Panel/Total\nprint /Lamp\n";
        ScriptResult byPoint = RunScript(kDemo + tap + after);
        ScriptResult byName = RunScript(kDemo + "tap " + a[i].substr(2, at - 3) + "\n" + after);
        EXPECT_EQ(byPoint.out, byName.out);
        // Two taps that both did nothing would give equal output too, so the run without a tap has
        // to differ.
        EXPECT_NE(byPoint.out, RunScript(kDemo + after).out) << "the tap did something";
    }
}

// The log holds the game's own lines; the script's word that an ad command found no ad goes
// to the error stream, and the run goes on.
TEST(ScriptRunner, AnAdCommandWithNoAdOnScreenWarnsOnTheErrorStream) {
    // No advertisement is up, so both commands have nothing to act on. Unlike an error, a warning
    // carries no script line and leaves the status at 0, and the print after it still answers.
    ScriptResult r = RunScript(kDemo + "ad watch\nad close\nprint scene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "warning: ad watch: no advertisement on screen\n"
              "warning: ad close: no advertisement on screen\n");
    EXPECT_EQ(r.out.find("advertisement"), std::string::npos) << r.out;
    EXPECT_EQ(r.LinesStarting("= "), std::vector<std::string>{"= scene Demo"});
}

// call on an object reaches the first of its components that has the operation, in file
// order: here the Animation's Play (no argument), not the Animator's Play (a state's name).
TEST(ScriptRunner, CallOnAnObjectTakesTheFirstComponentWithTheOperation) {
    const std::string dir = MakeTempDir();
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete before the script loads it.
    std::ofstream(dir + "/Both.json") << R"({
      "clips": {"Lift": {"tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]}},
      "objects": [{"name": "Chest", "components": [{"class": "Animation", "clip": "Lift"},
        {"class": "Animator", "states": [{"name": "Up", "clip": "Lift"}]}]}]})";
    // After half a second the Animation stands at 0.5 in Lift, a clip one second long, while
    // "state -" shows that the Animator was not started. The scene is given by its path because it
    // lies in no scene folder.
    ScriptResult r =
        RunScript("scene " + dir + "/Both.json\ncall /Chest Play\nwait 0.5\nprint /Chest\n");
    // The folder goes before the checks, since the result already holds all the output.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.LinesStarting("= "),
        std::vector<std::string>{"= /Chest active 1 collider - renderer - anim Lift 0.5 state -"});
}

// Asking for help is a success with status 0 and the text on standard output. A value that an
// option cannot take ends the run with status 2.
TEST(CommandLine, HelpListsEveryOptionAndBadOptionsAreRefused) {
    ScriptResult help = RunBinary({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--check", "--data", "--seed", "--ads", "--script",
                               "--size", "--assets", "--scene", "--frames", "--review", "--help"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    EXPECT_EQ(RunBinary({"--ads", "sometimes"}).status, 2);
    EXPECT_EQ(RunBinary({"--size", "390by844"}).status, 2);
    EXPECT_EQ(RunBinary({"--bogus"}).err, "hearthside: unknown option --bogus (see --help)\n");
}

// The help is made from the command table; walking the table (the game's additions among
// it) finds each command and print answer in what --help prints.
TEST(CommandLine, HelpTeachesEveryCommandAndPrintAnswerOfTheTable) {
    ScriptResult help = RunBinary({"--help"});
    ASSERT_EQ(help.status, 0);
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_FALSE(ScriptLanguage::Commands().empty());
    // Lines wrap where they will, so words are compared with runs of blanks made one space.
    std::string flat;
    // Each run of blanks, line breaks included, becomes one space, so "a \n  b" is kept as "a b".
    // The cast is needed because std::isspace is undefined for a negative char.
    for (char ch : help.out)
        if (!(std::isspace(static_cast<unsigned char>(ch)) && !flat.empty() && flat.back() == ' '))
            flat += std::isspace(static_cast<unsigned char>(ch)) ? ' ' : ch;
    for (const ScriptCommand& c : ScriptLanguage::Commands()) {
        // A command without arguments is searched for by its name alone, or a second space would
        // slip in and the text would not be found.
        const std::string usage = c.name + (c.arguments.empty() ? "" : " " + c.arguments);
        // The leading space keeps a short name from matching the tail of a longer word.
        EXPECT_NE(flat.find(" " + usage + " " + c.help), std::string::npos) << usage;
    }
    for (const PrintView& v : ScriptLanguage::PrintViews())
        EXPECT_NE(flat.find(" print " + v.name + " " + v.answer), std::string::npos) << v.name;
    // These are looked up in the text as printed, not in flat, because each must start a line of
    // its own, two blanks in.
    for (const char* game :
         {"slot N", "print slots", "print save", "print hint", "print tappable", "print camera"})
        EXPECT_NE(help.out.find(std::string("\n  ") + game + " "), std::string::npos) << game;
    for (const char* form : {"Class#N", "Class[field=value]", "not in view", "covered by PATH",
                             "anim NAME T", "state NAME", "= camera none"})
        EXPECT_NE(flat.find(form), std::string::npos) << form;
    // It reads in a terminal of 100 columns: long entries wrap under their text.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
}

TEST(ScriptLanguage, ANameAddedTwiceIsAConflictAndTheFirstStays) {
    const ScriptCommand* first = ScriptLanguage::FindCommand("frame");
    ASSERT_NE(first, nullptr);
    // The text is copied and the command looked up again after the additions, so nothing rests on
    // a pointer into the table staying valid while it grows.
    const std::string help = first->help;
    // The first entry stays in place, so the null handler given here is not the one that
    // FindCommand hands out.
    ScriptLanguage::AddCommand({"frame", "", "another frame", 0, 0, nullptr});
    ScriptLanguage::AddPrintView({"scene", "= another", nullptr});
    EXPECT_EQ(ScriptLanguage::FindCommand("frame")->help, help);
    EXPECT_EQ(ScriptLanguage::Conflicts(),
              (std::vector<std::string>{"script command frame is added twice",
                                        "print view scene is added twice"}));
    // No host starts on a table like that.
    HostServices services(CommandLine{}, {});
    std::string error;
    // Open joins the conflicts into one message, a line for each in the order they were added,
    // with no newline at the end.
    EXPECT_FALSE(services.Open(error));
    EXPECT_EQ(error,
              "hearthside: script command frame is added twice\n"
              "hearthside: print view scene is added twice");
}

}  // namespace
