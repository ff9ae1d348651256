// A script's tap is a player's: it lands where the object is seen, and only if the finger's
// pick there finds the object itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScriptRun.h"

namespace {

const std::string kScene = "scene " + TestsDir() + "/engine/input/TapReach.json\n";

TEST(TapReach, ATapLandsOnlyWhereThePlayerSeesTheObjectUncovered) {
    struct Case {
        const char* tap;
        const char* object;   // what the row then prints
        const char* refusal;  // the answer when the tap does not land, or null
        bool lands;
    };
    const Case cases[] = {
        {"/Open", "/Open", nullptr, true},
        {"/Near", "/Near", nullptr, true},
        {"/Far", "/Far", "= not tappable: covered by /Near", false},
        {"/Behind", "/Behind", "= not tappable: not in view", false},
        {"/Aside", "/Aside", "= not tappable: not in view", false},
        {"/Low", "/Low", "= not tappable: covered by /UI/Sheet", false},
        {"/Mid", "/Mid", nullptr, true},    // under a picture that lets taps through
        {"/Card", "/Card", nullptr, true},  // no depth: the ray meets it at one point
        {"/UI/Button", "/UI/Button", "= not tappable: covered by /UI/Popup", false},
        {"195 197", "/Open", nullptr, true},  // a screen point: Open's centre
        {"195 647", "/Low", nullptr,
         false},  // Low's centre, on the sheet: nothing runs, nothing said
    };
    for (const auto& c : cases) {
        ScriptResult r = RunScript(kScene + "tap " + c.tap + "\nprint " + c.object + "\n");
        ASSERT_EQ(r.status, 0) << c.tap << ": " << r.err;
        std::vector<std::string> answers = r.LinesStarting("= ");
        std::vector<std::string> expected;
        if (c.refusal) expected.push_back(c.refusal);
        expected.push_back(std::string("= ") + c.object + " active " + (c.lands ? "0" : "1"));
        ASSERT_EQ(answers.size(), expected.size()) << c.tap << ": " << r.out;
        EXPECT_EQ(answers[0].substr(0, expected[0].size()), expected[0]) << c.tap;
        EXPECT_EQ(answers.back().substr(0, expected.back().size()), expected.back()) << c.tap;
    }
}

// With no camera to look through, nothing in the world is in view, whatever the interface
// draws where a finger would aim.
TEST(TapReach, WithNoCameraNoWorldObjectIsInView) {
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/dark.json") << R"({"objects": [
      {"name": "Box", "components": [{"class": "BoxCollider"}, {"class": "Clickable"}]},
      {"name": "UI", "components": [{"class": "Canvas"}], "children": [
        {"name": "Corner", "components": [
          {"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [100, 100]},
          {"class": "Image"}, {"class": "Clickable"}]}]}]})";
    ScriptResult r = RunScript("scene " + dir + "/dark.json\ntap /Box\n");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "), std::vector<std::string>{"= not tappable: not in view"})
        << r.out;
}

}  // namespace
