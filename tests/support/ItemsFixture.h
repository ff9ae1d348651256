#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptRun.h"

// The items fixture scene (tests/Scripts/Items/ItemsFixture.json) and what scripts played on it
// need to read back.
std::string ItemsFixturePath();

// Runs "scene FIXTURE" followed by the script's lines.
ScriptResult RunItemsScript(const std::string& script, const ScriptOptions& options = {});

// Plays the script on the fixture, expecting it to run to its end; the "= " answers.
std::vector<std::string> PlayItems(const std::string& script);

// For EXPECT_TRUE: whether an answer begins with the prefix; the failure shows the answer.
::testing::AssertionResult StartsWith(const std::string& answer, const std::string& prefix);

// The positions set to true in one array of the stored progress record, read from a
// `print save` answer ("= {...}"); empty for "= none".
std::vector<int> SavedTrue(const std::string& printSaveLine, const std::string& member);

// How many times the progress record was written to the log in a stretch of output lines.
int SavedRecordLines(const std::vector<std::string>& lines);

// Output lines split at each "= " answer: element 0 holds the lines before the first answer,
// element i the lines after answer i (1-based) up to the next one.
std::vector<std::vector<std::string>> SegmentsAfterAnswers(const ScriptResult& result);
