// `print tappable` is a script author's eyes: each target once, with the rectangle it is drawn
// in, so that a tap at the centre of any rectangle listed runs the object it names.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "support/ScriptRun.h"

namespace {

const std::string kScene = "scene " + TestsDir() + "/engine/input/TargetSight.json\n";

TEST(TapTargets, EachTargetIsListedOnceAndATapAtItsRectanglesCentreRunsIt) {
    for (const char* size : {"390x844", "600x400"}) {
        ScriptResult listed =
            RunScript(kScene + "print tappable\n", {.extraArgs = {"--size", size}});
        ASSERT_EQ(listed.status, 0) << listed.err;
        const std::regex line(R"(= (\S+) (-?\d+),(-?\d+) (\d+)x(\d+) (ui|world))");
        std::map<std::string, int> times;
        for (const std::string& l : listed.LinesStarting("= /")) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(l, m, line)) << l;
            ++times[m[1]];
            const int x = std::stoi(m[2]) + std::stoi(m[4]) / 2;
            const int y = std::stoi(m[3]) + std::stoi(m[5]) / 2;
            ScriptResult tapped = RunScript(kScene + "tap " + std::to_string(x) + " " +
                                                std::to_string(y) + "\nprint " + m[1].str() + "\n",
                                            {.extraArgs = {"--size", size}});
            EXPECT_EQ(tapped.LinesStarting("= ").at(0).rfind("= " + m[1].str() + " active 0", 0),
                      0u)
                << size << ": a tap at the centre of " << l << " ran something else";
        }
        // The key is a scene object under the camera's canvas: listed once, as the world's.
        for (const auto& [path, n] : times) {
            EXPECT_EQ(n, 1) << size << ": " << path;
        }
        if (std::string(size) == "390x844") {
            EXPECT_EQ(times.size(), 5u) << listed.out;
        }
    }
}

}  // namespace
