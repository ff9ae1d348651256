// Replays the fuzz targets' corpus, so every input they once found interesting stays checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "fuzz/SceneFileChecks.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// Takes any callable that maps bytes and a size to a fault text, empty for a pass. A failing input
// is reported with its path and the rest still run.
template <class Check>
void Replay(const std::string& folder, Check check) {
    // Without this count an empty folder would pass with nothing checked. A folder that does not
    // exist throws from the iterator instead.
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(TestsDir() + "/fuzz/corpus/" + folder)) {
        const std::string bytes = ReadAll(entry.path().string());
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
TEST(FuzzCorpus, SceneFileReaderAndLoader) {
    Replay("scenefile", CheckSceneFileInput);
}

}  // namespace
