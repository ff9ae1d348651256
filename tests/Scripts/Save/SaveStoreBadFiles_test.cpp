// What the game does at start with damaged or foreign saved data, run as the player would
// meet it: one error line, a playable fresh start, and the damaged data kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Save/SaveData.h"
#include "engine/store/FilePreferenceStore.h"
#include "support/NonRegularFiles.h"
#include "support/RecordText.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact, and the temporary stream closes at the end of the statement,
// so the whole file is written before a game is started on it.
void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A record such as a real game leaves: one item, one hint, and flags[1], which each save sets.
std::string Progress() {
    SaveData d;
    d.getItemFlag[11] = true;
    d.hintflags[2] = true;
    d.flags[1] = true;
    return d.ToJson();
}

// The order of the two prints fixes the checks below: prints[0] is the record and prints[1] the
// overlay.
const std::string kStart =
    "scene " + TestsDir() + "/Scripts/Save/SaveScene.json\nprint save\nprint /HowToCanvas\n";

// goodStoreStays selects the expected outcome: the progress is still read and the overlay hidden,
// instead of a fresh start. The temporary file is written only when hasTemp is set, whatever temp
// holds.
struct StoreCase {
    const char* name;
    std::string store;  // bytes of preferences.store
    std::string temp;   // bytes of a leftover preferences.store.tmp, when set
    bool hasTemp = false;
    bool goodStoreStays = false;
    // preferences.store is not a file but this (its bytes then unused)
    std::optional<NonRegularFile> special = std::nullopt;
};

TEST(SaveStoreBadFiles, DamagedStoreFilesAreKeptAsideAndTheGameStartsFresh) {
    const std::string real = FilePreferenceStore::Encode({{"SAVE_DATA", Progress()}});
    std::string flipped = real;
    flipped[real.size() / 2] ^= 0x04;
    const StoreCase cases[] = {
        {"empty", ""},
        {"truncated", real.substr(0, real.size() - 7)},
        {"one bit flipped", flipped},
        {"huge", std::string(FilePreferenceStore::kMaxFileBytes + 4096, '\0')},
        {"stale temporary file beside a good store", real, real.substr(0, 40), true, true},
        // Opening a FIFO to read would wait for a writer forever.
        {"a FIFO", "", "", false, false, NonRegularFile::Fifo},
        {"a folder", "", "", false, false, NonRegularFile::Folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = MakeTempDir();
        const std::string store = dir + "/preferences.store";
        if (c.special) {
            ASSERT_TRUE(MakeNonRegularFile(*c.special, store));
        } else {
            Write(store, c.store);
        }
        const std::string made = Fingerprint(store);
        if (c.hasTemp) Write(fs::path(dir) / "preferences.store.tmp", c.temp);

        ScriptResult r = RunScript(kStart, {dir});
        ASSERT_EQ(r.status, 0) << r.err;
        // A stale temporary file beside a good store is put right without an error: it is a
        // notice on standard error, and nothing the log's reader (or a script) must stop at.
        auto errors = r.LinesStarting("error: ");
        ASSERT_EQ(errors.size(), c.goodStoreStays ? 0u : 1u) << r.out;
        auto prints = r.LinesStarting("= ");
        ASSERT_EQ(prints.size(), 2u) << r.out;
        if (c.goodStoreStays) {
            EXPECT_EQ(prints[0], "= " + Progress());
            EXPECT_EQ(prints[1], "= /HowToCanvas active 0 collider - renderer -");
        } else {
            EXPECT_EQ(prints[0], "= none");
            EXPECT_EQ(prints[1], "= /HowToCanvas active 1 collider - renderer -");
        }
        // A bad store is kept aside as it was; a stale temporary file was never the saved
        // state and is removed.
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name == "preferences.store") continue;
            left.push_back(name);
            if (name.rfind("preferences.store.bad-", 0) == 0) {
                EXPECT_EQ(Fingerprint(e.path().string()), made) << name;
                EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
            }
        }
        if (c.hasTemp) {
            EXPECT_TRUE(left.empty()) << left[0];
            EXPECT_EQ(r.err, "notice: preferences: an interrupted save left " + dir +
                                 "/preferences.store.tmp; removed it\n");
        } else {
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].rfind("preferences.store.bad-", 0), 0u) << left[0];
        }
        fs::remove_all(dir);
    }
}

// Builds an array of n zeros, for example "[0,0,0]" for 3; n must be at least 1. With 28 the
// length is right and only the element type is wrong.
std::string Zeros(std::size_t n) {
    std::string s = "[0";
    for (std::size_t i = 1; i < n; ++i) s += ",0";
    return s + "]";
}

// Only the two arrays passed in can be wrong; the other three have their proper lengths, so a
// refusal can be traced to the one under test.
std::string Record(const std::string& get, const std::string& flags) {
    return RecordText(get, Bools(28), Bools(38), Bools(50), flags);
}

// Here the store file itself is well formed and only the text under SAVE_DATA is unusable. The
// file therefore stays in place and the text moves to another key inside it, unlike the damaged
// files above, which are set aside whole.
TEST(SaveStoreBadFiles, AnUnusableRecordGivesAFreshGameAndIsKeptUnderItsOwnKey) {
    const std::map<std::string, std::string> cases = {
        {"valid JSON of wrong types",
         "{\"getItemFlag\":\"yes\",\"useItemFlag\":{},\"openflags\":1,\"hintflags\":null,\"flags\":"
         "true}"},
        {"short array", Record(Bools(27), Bools(38))},
        {"long array", Record(Bools(29), Bools(38))},
        {"numbers for booleans", Record(Zeros(28), Bools(38))},
        {"cut short", Progress().substr(0, 100)},
        {"huge", "[" + std::string(1 << 20, ' ') + "]"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const std::string dir = MakeTempDir();
        Write(fs::path(dir) / "preferences.store",
              FilePreferenceStore::Encode({{"SAVE_DATA", text}}));

        // The setter comes after the prints, so they still show the state right after the start,
        // while the file read later contains the first save of the fresh game.
        ScriptResult r = RunScript(kStart + "call SaveManager SetFlag Ball\n", {dir});
        ASSERT_EQ(r.status, 0) << r.err;
        auto errors = r.LinesStarting("error: ");
        ASSERT_EQ(errors.size(), 1u) << r.out;
        EXPECT_NE(errors[0].find("SAVE_DATA.bad-1"), std::string::npos) << errors[0];
        EXPECT_EQ(r.LinesStarting("log: ").size(), 1u) << "only the new save is logged";
        auto prints = r.LinesStarting("= ");
        ASSERT_EQ(prints.size(), 2u);
        EXPECT_EQ(prints[0], "= none");
        EXPECT_EQ(prints[1], "= /HowToCanvas active 1 collider - renderer -");

        std::map<std::string, std::string> stored;
        std::string reason;
        // Decoding the file left on disk shows that both the kept text and the new record were
        // written out, not just held in memory.
        ASSERT_TRUE(
            FilePreferenceStore::Decode(ReadAll(dir + "/preferences.store"), stored, reason))
            << reason;
        // Indexing the map gives an empty string for a missing key, so a lost text fails the
        // comparison, as no case here is empty.
        EXPECT_EQ(stored["SAVE_DATA.bad-1"], text);
        auto fresh = SaveData::FromJson(stored["SAVE_DATA"]);
        ASSERT_TRUE(fresh);
        // Ball is item 0, so this flag proves that the record comes from the call at the end of
        // the script.
        EXPECT_TRUE(fresh->getItemFlag[0]);
        fs::remove_all(dir);
    }
}

}  // namespace
