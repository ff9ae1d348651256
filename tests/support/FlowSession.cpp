/*
 * Keeps one headless game alive across several scripts, so a test can play some lines, move the
 * clock or inspect the engine, and play more. The host and each script runner write to the same
 * sink, which Play empties first and returns afterwards. The free functions below split such
 * output into lines and pick out answers.
 */
#include "support/FlowSession.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/script/ScriptRunner.h"
#include "platform/UrlOpener.h"
#include "support/ScriptRun.h"

FlowSession::FlowSession(const std::string& ads, std::uint32_t seed,
                         std::unique_ptr<UrlOpener> opener)
    : clock(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1)) {
    CommandLine options;
    options.mode = CommandLine::Mode::Headless;
    options.dataDir = MakeTempDir();
    options.ads = ads;
    options.seed = seed;
    options.firstSceneFolders.push_back(TestsDir() + "/Scripts/Flow");
    host_ = std::make_unique<HeadlessHost>(options, sink_);
    // Services are replaced between building the host and starting it, so that the game starts
    // with them. The callback reads the member on each call, so a test that changes clock is seen
    // at once.
    host_->services().utcClock = [this] { return clock; };
    if (opener) host_->services().urlOpener = std::move(opener);
    std::string error;
    if (!host_->Start(error)) ADD_FAILURE() << error;
}

FlowSession::~FlowSession() = default;

std::string FlowSession::Play(const std::string& script) {
    sink_.str("");
    std::ostringstream err;
    ScriptRunner runner(*host_, sink_, err);
    std::istringstream in(script);
    int status = runner.Run(in);
    // A failed script marks the test as failed, and its partial output is still returned.
    EXPECT_EQ(status, 0) << err.str() << "\n" << sink_.str();
    return sink_.str();
}

std::string FlowSession::AllSounds() {
    // Asking clears the game's list, so the cues are gathered in sounds_. A test that plays "print
    // sounds" itself takes those cues away from this total. An answer "= sounds a b" adds " a b".
    for (const auto& answer : Answers(Play("print sounds\n")))
        sounds_ += answer.substr(std::string("= sounds").size());
    return sounds_;
}

std::vector<std::string> OutputLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // A final newline makes no extra empty line: "a\nb\n" gives two lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Answers(const std::string& out) {
    std::vector<std::string> answers;
    for (const auto& line : OutputLines(out))
        if (line.rfind("= ", 0) == 0) answers.push_back(line);
    return answers;
}

int CountLine(const std::string& out, const std::string& line) {
    auto lines = OutputLines(out);
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool HasLine(const std::string& out, const std::string& line) {
    return CountLine(out, line) > 0;
}
