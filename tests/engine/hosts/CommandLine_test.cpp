/*
 * Argument lists go through CommandLine::Parse, and the tests compare whether it succeeded, its
 * exact error text and the option fields it filled. Parse below builds the argv and hands those
 * three back together in a Parsed. Messages are compared whole, so rewording one in the parser
 * means changing the expected text here too.
 */
#include "engine/hosts/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct Parsed {
    bool ok = false;
    CommandLine options;
    std::string error;
};

// The list is taken by value because the program name goes in front and argv needs writable
// characters. The insert must come before the pointers are gathered: it moves the strings, and
// argv points into them until the parser returns.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "hearthside");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    p.ok = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), p.options, p.error);
    return p;
}

// Each number is taken up to its bound and refused one past it, with a message saying what
// the option takes.
TEST(CommandLineParse, NumbersAreTakenUpToTheirBoundsAndRefusedPastThem) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // "" when taken
    };
    // Seed's top is 2^32 - 1, so 4294967296 is the first value past it. Malformed text is refused
    // as well: "7x" is not read as 7, and the gap in "0,,0,0" is not read as a zero.
    const Case cases[] = {
        {{"--seed", "0"}, ""},
        {{"--seed", "4294967295"}, ""},
        {{"--seed", "4294967296"}, "--seed takes a number from 0 to 4294967295, got 4294967296"},
        {{"--seed", "-1"}, "--seed takes a number from 0 to 4294967295, got -1"},
        {{"--seed", "7x"}, "--seed takes a number from 0 to 4294967295, got 7x"},
        {{"--frames", "0"}, ""},
        {{"--frames", "100000000"}, ""},
        {{"--frames", "100000001"}, "--frames takes a count, got 100000001"},
        {{"--size", "16x8192"}, ""},
        {{"--size", "15x844"}, "--size takes WxH (16 to 8192 each), got 15x844"},
        {{"--size", "390x8193"}, "--size takes WxH (16 to 8192 each), got 390x8193"},
        {{"--size", "390"}, "--size takes WxH (16 to 8192 each), got 390"},
        {{"--insets", "0,47,0,34"}, ""},
        {{"--insets", "0,47,0"}, "--insets takes L,T,R,B (0 to 4096 dp each), got 0,47,0"},
        {{"--insets", "0,47,0,34,1"},
         "--insets takes L,T,R,B (0 to 4096 dp each), got 0,47,0,34,1"},
        {{"--insets", "-1,0,0,0"}, "--insets takes L,T,R,B (0 to 4096 dp each), got -1,0,0,0"},
        {{"--insets", "0,,0,0"}, "--insets takes L,T,R,B (0 to 4096 dp each), got 0,,0,0"},
        {{"--ads", "fail"}, ""},
        {{"--ads", "often"}, "--ads is none, fill or fail, got often"},
        {{"--review", "fail"}, ""},
        {{"--check"}, "--check needs at least one file"},
    };
    for (const Case& c : cases) {
        // The --check row has one argument, so the second is read only where there is one.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        Parsed p = Parse(c.args);
        // An empty expected error stands for success, so a parse that succeeds must also leave its
        // error empty.
        EXPECT_EQ(p.ok, c.error.empty());
        EXPECT_EQ(p.error, c.error);
    }
}

// An option that takes a value and is given none, last on the line, is refused by name.
TEST(CommandLineParse, AnOptionGivenNoValueIsRefusedByName) {
    // --check is not in this list: with nothing after it, its message asks for a file, as the
    // table above expects.
    for (const char* option :
         {"--data", "--seed", "--ads", "--review", "--script", "--size", "--insets", "--assets",
          "--lang", "--system-languages", "--scene", "--scenes", "--frames"}) {
        Parsed p = Parse({option});
        EXPECT_FALSE(p.ok) << option;
        EXPECT_EQ(p.error, std::string(option) + " needs a value");
    }
}

TEST(CommandLineParse, ValuesLandInTheirOptions) {
    Parsed p =
        Parse({"--headless", "--seed",  "4294967295", "--frames",  "12",     "--size",   "16x8192",
               "--ads",      "fill",    "--review",   "fail",      "--data", "/d",       "--script",
               "s",          "--scene", "Main",       "--scenes",  "a",      "--scenes", "b",
               "--assets",   "/as",     "--insets",   "44,0,47,21"});
    ASSERT_TRUE(p.ok) << p.error;
    const CommandLine& o = p.options;
    EXPECT_EQ(o.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.width, 16);
    EXPECT_EQ(o.height, 8192);
    // Left, top, right, bottom: the four numbers differ, so a swapped pair would show.
    EXPECT_EQ(o.insets, (std::array<int, 4>{44, 0, 47, 21}));
    EXPECT_EQ(o.ads, "fill");
    EXPECT_EQ(o.review, "fail");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.script, "s");
    EXPECT_EQ(o.scene, "Main");
    // A repeated --scenes adds a folder, in the order given, and does not replace the one before.
    EXPECT_EQ(o.firstSceneFolders, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o.assetsDir, "/as");

    // --check takes both names up to the next option, and --size after them is still read.
    Parsed check = Parse({"--check", "a.json", "b.json", "--size", "20x20"});
    ASSERT_TRUE(check.ok) << check.error;
    EXPECT_EQ(check.options.mode, CommandLine::Mode::Check);
    EXPECT_EQ(check.options.checkFiles, (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(check.options.width, 20);
    // Help wins over the mode asked for before it.
    EXPECT_EQ(Parse({"--headless", "--help"}).options.mode, CommandLine::Mode::Help);
}

}  // namespace
