// The progress record as a headless run sees it: the scene file places SaveManager with its
// overlay, bindings reach its setters, and a restart reads the record back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptRun.h"

namespace {

std::string Scene() {
    return TestsDir() + "/Scripts/Save/SaveScene.json";
}

// The output is sorted by prefix: "= " lines answer the print commands and "log: " lines come from
// saving and loading. The two getter calls after the restart add to neither count, so five of each
// are expected.
TEST(SaveManagerScript, ProgressSurvivesARestartAndHidesTheOverlay) {
    ScriptResult r = RunScript("scene " + Scene() + R"(
print /HowToCanvas
print save
call SaveManager SetFlag Knife
call SaveManager SetUsedFlag Knife
call SaveManager SetGimmickFlag FirePlaceGimmick
call SaveManager SetHintFlag 35
print save
restart
print /HowToCanvas
call SaveManager GetItemFlag Knife
call SaveManager GetHintFlag 36
print save
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto prints = r.LinesStarting("= ");
    const auto logs = r.LinesStarting("log: ");
    ASSERT_EQ(prints.size(), 5u) << r.out;
    EXPECT_EQ(prints[0], "= /HowToCanvas active 1 collider - renderer -");
    EXPECT_EQ(prints[1], "= none");
    // Four saves, then the load after the restart; the getters log nothing.
    ASSERT_EQ(logs.size(), 5u) << r.out;
    // Dropping the two characters of "= " leaves the bare JSON. The fourth save already holds the
    // effect of all four setters, so it must equal both this print and the text logged by the load
    // after the restart.
    const std::string stored = prints[2].substr(2);
    EXPECT_EQ(logs[3], "log: " + stored);
    EXPECT_EQ(logs[4], "log: " + stored);
    EXPECT_EQ(prints[3], "= /HowToCanvas active 0 collider - renderer -");
    EXPECT_EQ(prints[4], prints[2]);
    EXPECT_TRUE(r.LinesStarting("error: ").empty());

    const std::string f = "false,", t = "true,";
    auto run = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Lengths and positions are written out by hand, so a changed layout fails here. For the
    // items, 11 + 1 + 15 + 1 = 28 entries with Knife at index 11; for the hints, 35 + 1 + 13 + 1 =
    // 50. flags[1] is true although no command names it, because saving sets it.
    EXPECT_EQ(stored, "{\"getItemFlag\":[" + run(f, 11) + t + run(f, 15) + "false]," +
                          "\"useItemFlag\":[" + run(f, 11) + t + run(f, 15) + "false]," +
                          "\"openflags\":[" + run(f, 37) + "true]," + "\"hintflags\":[" +
                          run(f, 35) + t + run(f, 13) + "false]," + "\"flags\":[false,true," +
                          run(f, 35) + "false]}");
}

TEST(SaveManagerScript, EachSaveLogsTheTextItStores) {
    ScriptResult r = RunScript("scene " + Scene() + R"(
call SaveManager SetHintFlag 0
print save
call SaveManager SetHintFlag 0
print save
call SaveManager Save
print save
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto prints = r.LinesStarting("= ");
    const auto logs = r.LinesStarting("log: ");
    ASSERT_EQ(prints.size(), 3u);
    ASSERT_EQ(logs.size(), 3u) << "an unchanged value is written all the same";
    // The prefixes differ in length, "log: " being five characters and "= " two, so each is cut
    // before the JSON is compared.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(logs[i].substr(5), prints[i].substr(2));
}

// A name the enum lacks must end the run with status 2 and say which name failed.
TEST(SaveManagerScript, SetterArgumentsAreMemberNames) {
    ScriptResult r = RunScript("scene " + Scene() + "\ncall SaveManager SetFlag Max\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Max is not a member of Item.Type"), std::string::npos) << r.err;
}

}  // namespace
