// A player's saved game as this version of the game wrote it, kept byte for byte: the
// walkthrough's first eight steps (tools/lodge/play.py --data DIR --steps 0-7). Every later
// version must read it and go on from where that player stopped, and write it the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>

#include "Scripts/Items/Item.h"
#include "Scripts/Save/SaveData.h"
#include "engine/store/FilePreferenceStore.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

const std::string kKept = TestsDir() + "/Scripts/Save/kept/preferences.store";

// What that player had done by then.
SaveData PlayedSoFar() {
    SaveData d;
    using T = Item::Type;
    for (T t : {T::Ball, T::Cutter, T::CutterKnife, T::iPhone, T::Knife, T::SmartPhoneCharger})
        d.getItemFlag[static_cast<std::size_t>(t)] = true;
    for (T t : {T::Ball, T::Cutter, T::CutterKnife, T::Knife, T::SmartPhoneCharger})
        d.useItemFlag[static_cast<std::size_t>(t)] = true;
    for (std::size_t i = 0; i < 8; ++i) d.hintflags[i] = true;
    d.flags[1] = true;  // saved
    return d;
}

TEST(KeptProgress, TheStoreFileReadsAsTheRecordItWasWrittenFrom) {
    const std::string kept = ReadAll(kKept);
    ASSERT_FALSE(kept.empty()) << kKept;
    std::map<std::string, std::string> values;
    std::string reason;
    ASSERT_TRUE(FilePreferenceStore::Decode(kept, values, reason)) << reason;
    ASSERT_EQ(values.size(), 1u);
    const std::string& text = values["SAVE_DATA"];
    std::string why;
    auto record = SaveData::FromJson(text, &why);
    ASSERT_TRUE(record) << why;
    EXPECT_EQ(*record, PlayedSoFar());
    // Written again, the record and the file come out byte for byte as they were.
    EXPECT_EQ(record->ToJson(), text);
    EXPECT_EQ(FilePreferenceStore::Encode(values), kept);
}

TEST(KeptProgress, TheGameStartedOverItGoesOnFromThere) {
    const std::string dir = MakeTempDir();
    fs::copy_file(kKept, dir + "/preferences.store");
    ScriptResult r = RunScript("scene Main\nprint save\nprint slots\nprint /Menu/HowTo\n", {dir});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.LinesStarting("error: ").empty()) << r.out;
    EXPECT_EQ(r.LinesStarting("= "),
              (std::vector<std::string>{
                  "= " + PlayedSoFar().ToJson(),
                  "= slots iPhone - - - - - - - - - selected none shown none",
                  "= /Menu/HowTo active 0 collider - renderer 1 picture Panel",
              }));
    // Nothing was played, so the kept file is still there as it was.
    EXPECT_EQ(ReadAll(dir + "/preferences.store"), ReadAll(kKept));
    fs::remove_all(dir);
}

}  // namespace
