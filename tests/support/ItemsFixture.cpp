/*
 * Runs scripts against one scene through the game binary and picks the test data out of the text
 * that comes back. The runners build a script and hand it to RunScript; the other helpers work on
 * the printed lines alone, telling answers by their "= " prefix and log output by "log: ".
 */
#include "support/ItemsFixture.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

std::string ItemsFixturePath() {
    return TestsDir() + "/Scripts/Items/ItemsFixture.json";
}

ScriptResult RunItemsScript(const std::string& script, const ScriptOptions& options) {
    // A fresh data folder is a first run, which opens on the how-to overlay; a player closes it
    // with a tap before anything else can be reached.
    const std::string closeHowTo = options.dataDir.empty() ? "tap /UI/HowTo\n" : "";
    // The scene command comes first because the closing tap and the caller's lines act on objects
    // in that scene.
    return RunScript("scene " + ItemsFixturePath() + "\n" + closeHowTo + script, options);
}

std::vector<std::string> PlayItems(const std::string& script) {
    ScriptResult r = RunItemsScript(script);
    // EXPECT rather than ASSERT: a failed run is recorded with its output, and the answers it did
    // print are still returned.
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    return r.LinesStarting("= ");
}

::testing::AssertionResult StartsWith(const std::string& answer, const std::string& prefix) {
    if (answer.rfind(prefix, 0) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << answer << "\" does not begin with \"" << prefix << "\"";
}

std::vector<int> SavedTrue(const std::string& printSaveLine, const std::string& member) {
    if (printSaveLine == "= none") return {};
    if (printSaveLine.rfind("= {", 0) != 0)
        throw std::invalid_argument("not a print save answer: " + printSaveLine);
    const auto record = nlohmann::json::parse(printSaveLine.substr(2));
    std::vector<int> out;
    const auto& flags = record.at(member);
    // Positions are zero-based, so [false,true,true] gives {1, 2}.
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i].get<bool>()) out.push_back(static_cast<int>(i));
    return out;
}

int SavedRecordLines(const std::vector<std::string>& lines) {
    int n = 0;
    // A record is known by its first member, so this depends on getItemFlag being written first.
    for (const auto& l : lines)
        if (l.rfind("log: {\"getItemFlag\"", 0) == 0) ++n;
    return n;
}

std::vector<std::vector<std::string>> SegmentsAfterAnswers(const ScriptResult& result) {
    // Starting with one segment keeps the count at answers plus one: the lines a, "= 1", b give
    // {{a}, {b}}.
    std::vector<std::vector<std::string>> segments(1);
    for (const auto& line : result.Lines()) {
        if (line.rfind("= ", 0) == 0) {
            segments.emplace_back();
        } else {
            segments.back().push_back(line);
        }
    }
    return segments;
}
