/*
 * Runs scripts on one headless host that lives as long as the object, so each script continues
 * from the state the last one left, and audits that same engine's layout.
 */
#include "support/FilledGame.h"

#include <gtest/gtest.h>

#include "engine/hosts/headless/HeadlessHost.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "support/FlowSession.h"
#include "support/LayoutAudit.h"
#include "support/ScriptRun.h"

FilledGame::FilledGame() {
    CommandLine options;
    options.mode = CommandLine::Mode::Headless;
    options.dataDir = MakeTempDir();
    options.ads = "fill";
    host_ = std::make_unique<HeadlessHost>(options, sink_);
    std::string error;
    // A failed start is recorded as a test failure, but construction still completes.
    if (!host_->Start(error)) ADD_FAILURE() << error;
}

FilledGame::~FilledGame() = default;

std::vector<std::string> FilledGame::Play(const std::string& script) {
    // Host and runner share this sink, so emptying it keeps earlier scripts' answers out of this
    // result.
    sink_.str("");
    std::ostringstream err;
    ScriptRunner runner(*host_, sink_, err);
    std::istringstream in(script);
    EXPECT_EQ(runner.Run(in), 0) << err.str();
    return Answers(sink_.str());
}

void FilledGame::Audit(const std::string& state, std::vector<std::string>& faults) {
    for (const std::string& f : AuditEverywhere(engine(), state)) faults.push_back(f);
}

Engine& FilledGame::engine() {
    return host_->engine();
}
