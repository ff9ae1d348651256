/*
 * Feeds short scripts to the window's script reader and checks the steps that come out. A script
 * is read whole from a stream first, and NextFrame then gives the steps of one frame at a time
 * until Finished says none are left. A bad line is refused during the reading, with its line
 * number in the error.
 */
#include "engine/hosts/desktop/WindowScript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Kind = WindowScript::Step::Kind;

// Keeps only the step kinds, one inner list to a frame, so an empty list is a frame in which
// nothing happens.
std::vector<std::vector<Kind>> Frames(const std::string& text) {
    WindowScript script;
    std::istringstream in(text);
    std::string error;
    EXPECT_TRUE(script.Read(in, error)) << error;
    std::vector<std::vector<Kind>> out;
    while (!script.Finished()) {
        std::vector<Kind> kinds;
        for (const auto& step : script.NextFrame()) kinds.push_back(step.kind);
        out.push_back(kinds);
    }
    return out;
}

TEST(WindowScript, CommandsBecomeEventsSpreadOverFrames) {
    // A tap presses in one frame and releases in the next, so the game sees a held pointer.
    EXPECT_EQ(Frames("tap 10 20\n"),
              (std::vector<std::vector<Kind>>{{Kind::Move, Kind::Press}, {Kind::Release}}));
    EXPECT_EQ(Frames("frame 2 # two empty frames\nkey space\n"),
              (std::vector<std::vector<Kind>>{{}, {}, {Kind::SpaceDown}, {Kind::SpaceUp}}));
    auto drag = Frames("drag 40 0\n");
    // A wrong count stops the test here, since front and back of an empty vector are undefined.
    ASSERT_EQ(drag.size(), 6u);
    EXPECT_EQ(drag.front(), std::vector<Kind>{Kind::Press});
    EXPECT_EQ(drag.back(), std::vector<Kind>{Kind::Release});
}

TEST(WindowScript, ADragStartsWhereTheLastTapWas) {
    WindowScript script;
    std::istringstream in("tap 100 200\ndrag 40 -20\n");
    std::string error;
    ASSERT_TRUE(script.Read(in, error)) << error;
    // The tap fills two frames, press and release, so the third is the drag's first.
    script.NextFrame();
    script.NextFrame();
    EXPECT_EQ(script.NextFrame().at(0).point, glm::vec2(100, 200));  // the press
    // Ends as the last step's point: (100, 200) plus (40, -20) is (140, 180).
    glm::vec2 last{0.0f};
    while (!script.Finished())
        for (const auto& step : script.NextFrame()) last = step.point;
    EXPECT_EQ(last, glm::vec2(140, 180));
}

TEST(WindowScript, BadLinesAreErrorsWithTheirLineNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"frame 1\nhop 1 2\n", "script:2: unknown command hop"},
        {"tap 10\n", "script:1: tap takes X Y"},
        {"key enter\n", "script:1: key takes space"},
        {"frame -3\n", "script:1: frame takes a count"},
        {"capture\n", "script:1: capture takes a file"},
        {"tap 1 2 3\n", "script:1: too many arguments to tap"},
    };
    for (const auto& [text, message] : cases) {
        WindowScript script;
        std::istringstream in(text);
        std::string error;
        EXPECT_FALSE(script.Read(in, error)) << text;
        // Looks for the message anywhere in the error.
        EXPECT_NE(error.find(message), std::string::npos) << text << " gave " << error;
    }
}

}  // namespace
