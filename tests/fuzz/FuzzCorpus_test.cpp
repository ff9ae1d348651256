// Replays the fuzz targets' corpus, so every input they once found interesting stays checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

template <class Check>
void Replay(const std::string& folder, Check check) {
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(TestsDir() + "/fuzz/corpus/" + folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        EXPECT_EQ(check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
            << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "the corpus folder is missing";
}

TEST(FuzzCorpus, ProgressRecordReader) {
    Replay("savedata", CheckSaveDataInput);
}
TEST(FuzzCorpus, PreferenceFileReader) {
    Replay("preferences", CheckPreferenceFileInput);
}

}  // namespace
