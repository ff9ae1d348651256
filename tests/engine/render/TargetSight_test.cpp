// `print seen`: an id pass of the view tells, for each target a tap reaches, whether the
// player sees it where a finger goes for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptRun.h"

namespace {

const std::string kScene = "scene " + TestsDir() + "/engine/input/TargetSight.json\n";

TEST(TargetSight, AnIdPassShowsWhichTargetsThePlayerSeesWhereTheyAreTapped) {
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"as the scene starts",
         "print seen\n",
         {"= seen 5", "= /UI/Button seen picks /UI/Button drawn /UI/Button covers 100%",
          // A plate that draws nothing stands for the cupboard behind it.
          "= /Plate seen picks /Plate drawn - covers 0% area",
          "= /Box seen picks /Box drawn /Box covers 97%",
          "= /Zoom/Key seen picks /Zoom/Key drawn /Zoom/Key covers 97%",
          // Its collider takes the tap, but the wall is what the player sees there.
          "= /Hidden unseen picks /Hidden drawn - covers 0%"}},
        {"the wall gone",
         "call /Wall SetActive 0\nprint seen\n",
         {"= seen 5", "= /UI/Button seen picks /UI/Button drawn /UI/Button covers 100%",
          "= /Plate seen picks /Plate drawn - covers 0% area",
          "= /Box seen picks /Box drawn /Box covers 97%",
          "= /Zoom/Key seen picks /Zoom/Key drawn /Zoom/Key covers 97%",
          "= /Hidden seen picks /Hidden drawn /Hidden covers 97%"}},
        {"with only the button left",
         "call /Box SetActive 0\n"
         "call /Hidden SetActive 0\ncall /Plate SetActive 0\n"
         "call /Zoom/Key SetActive 0\nprint seen\n",
         {"= seen 1", "= /UI/Button seen picks /UI/Button drawn /UI/Button covers 100%"}},
    };
    for (const Case& c : cases) {
        ScriptResult r = RunScript(kScene + c.script);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_EQ(r.LinesStarting("= "), c.answers) << c.name;
    }
}

}  // namespace
