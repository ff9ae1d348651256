/*
 * Tests a key and value store that is kept whole in one file: its format, its commits, and what it
 * does at start with damaged or left-over files. Most tests run on PowerLossFileLayer, whose
 * failIf hook sees the disk operations by name and can make one fail. The usual order is Set,
 * Commit, WaitForDisk and then a look at the files, the logs or a second store opened over what is
 * left. The wait is needed because the disk work is done on another thread, and the logs and hook
 * variables are read without a lock once it is over.
 */
#include "engine/store/FilePreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Scripts/Save/SaveData.h"
#include "engine/store/PosixFileLayer.h"
#include "support/PowerLossFileLayer.h"
#include "support/ScriptRun.h"

namespace {

const std::string kFolder = "/data";
const std::string kPath = kFolder + "/preferences.store";
// A commit writes here first and renames the result to kPath, so after a finished or failed commit
// this name should be gone.
const std::string kTemp = kPath + ".tmp";

// The store is declared last and so destroyed first, while the disk and the two lists it logs into
// still exist.
struct Opened {
    std::shared_ptr<PowerLossFileLayer> disk;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    std::unique_ptr<FilePreferenceStore> store;
};

// A store opened over these files, logging into `errors`; failIf is in place before it opens.
std::unique_ptr<Opened> OpenOver(const std::map<std::string, std::string>& files,
                                 decltype(PowerLossFileLayer::failIf) failIf = {}) {
    auto o = std::make_unique<Opened>();
    o->disk = std::make_shared<PowerLossFileLayer>(files);
    // Opening already renames a bad file and removes a left-over one, so a hook set after the
    // constructor would come too late for those.
    o->disk->failIf = std::move(failIf);
    // The log callbacks keep this plain pointer. It stays good when the result is handed on,
    // because the Opened lives on the heap and only the unique_ptr moves.
    Opened* raw = o.get();
    o->store = std::make_unique<FilePreferenceStore>(
        kFolder, o->disk,
        [raw](LogLevel, std::string_view text) { raw->errors.emplace_back(text); },
        [raw](std::string_view text) { raw->notices.emplace_back(text); });
    return o;
}

// Gives a copy, so a commit made afterwards does not change what a test has in hand.
std::map<std::string, std::string> Files(const Opened& o) {
    return o.disk->Files();
}

// Names beside the store file that start with the store's name and this kind.
std::vector<std::string> KeptAside(const std::map<std::string, std::string>& files,
                                   const std::string& kind) {
    // rfind with position 0 can match at the start alone, which makes it a test for a prefix.
    std::vector<std::string> out;
    for (const auto& [name, data] : files)
        if (name.rfind(kPath + "." + kind + "-", 0) == 0) out.push_back(name);
    return out;
}

TEST(FilePreferenceStoreFormat, EncodeDecodeRoundTripsAnyBytes) {
    // Lengths, not separators, must mark where an entry ends: the value "12 34\n" looks like a
    // length line itself. The strings with a zero byte are given their length, 7 and 3, because a
    // plain literal would be cut at that byte.
    const std::map<std::string, std::string> cases[] = {
        {},
        {{"SAVE_DATA", "{\"a\":[true]}"}},
        {{"", ""},
         {"line\nbreaks", "a\nb\n\n"},
         {std::string("nul\0key", 7), std::string("\xff\xfe\0", 3)}},
        {{"big", std::string(100000, 'x')}, {"k 2", "12 34\n"}},
    };
    for (const auto& values : cases) {
        std::map<std::string, std::string> back;
        std::string reason;
        ASSERT_TRUE(FilePreferenceStore::Decode(FilePreferenceStore::Encode(values), back, reason))
            << reason;
        EXPECT_EQ(back, values);
    }
}

// A store file as this version wrote it, kept byte for byte: every later version must read it
// (on disk and in the browser alike) and write the same entries the same way, or the players'
// saved games are lost at the update.
TEST(FilePreferenceStoreFormat, AStoreFileThisVersionWroteStillReadsAndIsWrittenAlike) {
    const std::map<std::string, std::string> written = {
        {"", ""},
        {"SAVE_DATA", "{\"flags\":[false,true]}"},
        {"SAVE_DATA.bad-1", "torn {"},
        {"k 2", "12 34\n"},
        {"line\nbreak", "a\nb\n\n"},
        {std::string("nul\0key", 7), std::string("\xff\xfe\0", 3)},
    };
    const std::string kept = ReadAll(TestsDir() + "/engine/store/kept/odd-entries.store");
    // An absent or empty file would otherwise look like a failure of the decoder.
    ASSERT_FALSE(kept.empty());
    std::map<std::string, std::string> back;
    std::string reason;
    ASSERT_TRUE(FilePreferenceStore::Decode(kept, back, reason)) << reason;
    EXPECT_EQ(back, written);
    // Checked in both directions: reading alone would not notice a writer that had changed its
    // form.
    EXPECT_EQ(FilePreferenceStore::Encode(written), kept);

    auto o = OpenOver({{kPath, kept}});
    EXPECT_EQ(o->store->Values(), written);
    EXPECT_TRUE(o->errors.empty()) << o->errors[0];
    EXPECT_EQ(Files(*o).at(kPath), kept) << "a good file is left as it is";
}

// Decoding gives the file's entries and only them, whatever the map held before.
TEST(FilePreferenceStoreFormat, DecodingReplacesWhatTheMapHeld) {
    std::map<std::string, std::string> values = {{"stale", "1"}, {"SAVE_DATA", "old"}};
    std::string reason;
    ASSERT_TRUE(FilePreferenceStore::Decode(FilePreferenceStore::Encode({{"SAVE_DATA", "new"}}),
                                            values, reason))
        << reason;
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"SAVE_DATA", "new"}}));
    // A failed decode leaves the map empty too, so a caller cannot mistake old entries for the
    // file's.
    EXPECT_FALSE(FilePreferenceStore::Decode("torn", values, reason));
    EXPECT_TRUE(values.empty());
}

// Set and Delete work on memory alone; the commit then writes what is left of them as one file, so
// two sets and a delete cost one disk commit.
TEST(FilePreferenceStore, SetAndDeleteChangeMemoryAtOnceAndCommitWritesTheWholeStore) {
    auto o = OpenOver({});
    EXPECT_FALSE(o->store->Dirty());
    o->store->Set("a", "1");
    o->store->Set("b", "2");
    EXPECT_EQ(o->store->Get("a"), "1");
    EXPECT_TRUE(o->store->Dirty());
    EXPECT_EQ(o->disk->Steps(), 0) << "nothing touches the disk before the commit";
    o->store->Delete("a");
    EXPECT_FALSE(o->store->Has("a"));
    o->store->Commit();
    o->store->WaitForDisk();
    EXPECT_FALSE(o->store->Dirty());
    EXPECT_EQ(o->store->DiskCommits(), 1);
    // The harshest outcome: data not flushed is lost and so are names not flushed. That "b" is
    // still there shows that both the file and the folder were flushed.
    auto reopened = OpenOver(o->disk->AfterPowerLoss(PowerLossFileLayer::Unflushed::Lost, false));
    EXPECT_EQ(reopened->store->Values(), (std::map<std::string, std::string>{{"b", "2"}}));
    EXPECT_TRUE(reopened->errors.empty());
    EXPECT_EQ(Files(*o).count(kTemp), 0u);
}

TEST(FilePreferenceStore, CommitGoesTempFileFlushRenameFlushFolder) {
    auto o = OpenOver({});
    std::vector<std::string> ops;
    // The hook serves as a recorder here: it notes the operation and returns false, so nothing
    // fails. Write, sync and close come with an empty path and are noted by name alone.
    o->disk->failIf = [&ops](const std::string& op, const std::string& path) {
        ops.push_back(op + (path.empty() ? "" : " " + path));
        return false;
    };
    o->store->Set("k", "v");
    o->store->Commit();
    o->store->WaitForDisk();
    // The order is what makes a commit hold. The data is flushed before the rename, so the store's
    // name never leads to bytes that are not on disk yet, and the folder is flushed after it so
    // that the new name lasts too. A rename is reported under the name it starts from.
    EXPECT_EQ(ops, (std::vector<std::string>{"create " + kTemp, "write", "sync", "close",
                                             "rename " + kTemp, "syncfolder " + kFolder}));
}

TEST(FilePreferenceStore, TheDiskWorkIsNeverOnTheCommittingThread) {
    auto o = OpenOver({});
    std::vector<std::thread::id> threads;
    o->disk->failIf = [&threads](const std::string&, const std::string&) {
        // The hook is called by whichever thread does the disk step, so its id is the one to
        // compare with the test's own.
        threads.push_back(std::this_thread::get_id());
        return false;
    };
    o->store->Set("k", "v");
    o->store->Commit();
    o->store->WaitForDisk();
    // With no step recorded the loop below would pass without checking anything.
    ASSERT_FALSE(threads.empty());
    for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(FilePreferenceStore, ABurstOfCommitsWhileTheDiskIsBusyCostsOneMoreWrite) {
    auto o = OpenOver({});
    std::mutex gate;
    // Held before the first commit, so the disk thread is sure to stop inside its first create.
    std::unique_lock<std::mutex> held(gate);
    std::atomic<bool> busy{false};
    o->disk->failIf = [&](const std::string& op, const std::string&) {
        // busy lets the first create alone wait at the gate; the create of the second write goes
        // straight through.
        if (op == "create" && !busy) {
            busy = true;
            std::lock_guard<std::mutex> wait(gate);  // the disk is slow this time
        }
        return false;
    };
    o->store->Set("n", "0");
    o->store->Commit();
    while (!busy) std::this_thread::yield();
    // The fifty commits find a write under way and are folded into one that follows it. That gives
    // two disk commits in all: "0", then the latest value, "50".
    for (int i = 1; i <= 50; ++i) {
        o->store->Set("n", std::to_string(i));
        o->store->Commit();
    }
    // The gate must open before the wait, or the test and the disk thread would wait for each
    // other.
    held.unlock();
    o->store->WaitForDisk();
    EXPECT_EQ(o->store->DiskCommits(), 2);
    auto reopened = OpenOver(o->disk->AfterPowerLoss(PowerLossFileLayer::Unflushed::Lost, false));
    EXPECT_EQ(reopened->store->Get("n"), "50");
}

// Power lost before each step of one commit, with every way the unflushed state may land.
TEST(FilePreferenceStorePowerLoss, OnlyTheOldOrTheNewStoreEverLoads) {
    SaveData oldRecord, newRecord;
    oldRecord.getItemFlag[0] = oldRecord.flags[1] = true;
    newRecord = oldRecord;
    newRecord.hintflags[0] = true;
    const std::map<std::string, std::string> oldValues{{"SAVE_DATA", oldRecord.ToJson()}};
    // The commit changes one key and adds another, so a mixture of the old and the new store would
    // equal neither map.
    const std::map<std::string, std::string> newValues{{"SAVE_DATA", newRecord.ToJson()},
                                                       {"other", "x"}};
    const std::map<std::string, std::string> before{
        {kPath, FilePreferenceStore::Encode(oldValues)}};

    // How many steps one commit takes.
    int steps = 0;
    {
        // A first run without a crash counts the steps, so the loop below follows the commit if
        // its number of steps changes.
        auto o = OpenOver(before);
        o->store->Set("SAVE_DATA", newRecord.ToJson());
        o->store->Set("other", "x");
        o->store->Commit();
        o->store->WaitForDisk();
        steps = o->disk->Steps();
        ASSERT_GE(steps, 4);
    }
    using U = PowerLossFileLayer::Unflushed;
    // Crash 0 cuts the power before anything is done. The last round, crash == steps, lies past
    // the final step, so the commit finishes and Crashed() is false.
    for (int crash = 0; crash <= steps; ++crash) {
        auto o = OpenOver(before);
        o->store->Set("SAVE_DATA", newRecord.ToJson());
        o->store->Set("other", "x");
        o->disk->CrashBeforeStep(crash);
        o->store->Commit();
        o->store->WaitForDisk();
        EXPECT_EQ(o->disk->Crashed(), crash < steps);
        for (U data : {U::Lost, U::Torn, U::Kept}) {
            for (bool namesKept : {false, true}) {
                SCOPED_TRACE("crash before step " + std::to_string(crash) + ", unflushed data " +
                             std::to_string(static_cast<int>(data)) + ", names kept " +
                             std::to_string(namesKept));
                // Each crash is replayed in 3 * 2 = 6 ways: unflushed data lost, torn or kept,
                // with unflushed names kept or not.
                auto after = OpenOver(o->disk->AfterPowerLoss(data, namesKept));
                const auto& loaded = after->store->Values();
                EXPECT_TRUE(loaded == oldValues || loaded == newValues)
                    << "loaded " << loaded.size() << " values";
                // The record must also parse, not merely be there.
                EXPECT_TRUE(loaded.count("SAVE_DATA") &&
                            SaveData::FromJson(loaded.at("SAVE_DATA")));
                // Before the last round either store is right: a rename that was done but not
                // flushed may or may not have reached the disk.
                if (crash == steps) {
                    EXPECT_EQ(loaded, newValues) << "a finished commit is durable";
                }
                EXPECT_TRUE(KeptAside(after->disk->Files(), "bad").empty())
                    << "the store file itself is never damaged";
                EXPECT_LE(after->errors.size(), 1u);
            }
        }
    }
}

TEST(FilePreferenceStoreErrors, AFailedCommitIsLoggedOnceKeepsEverythingAndRetries) {
    auto o = OpenOver({});
    bool readOnly = true;
    o->disk->failIf = [&readOnly](const std::string& op, const std::string&) {
        // Only creating the temporary file fails, so no step after it is reached while readOnly is
        // set.
        return readOnly && op == "create";
    };
    o->store->Set("SAVE_DATA", "1");
    o->store->Commit();
    o->store->WaitForDisk();
    o->store->Set("SAVE_DATA", "2");
    o->store->Commit();
    o->store->WaitForDisk();
    // A commit with no new Set still tries again, because the failed one left the store dirty.
    o->store->Commit();
    o->store->WaitForDisk();
    // Three commits failed in a row, but a run of failures is told once. DiskCommits counts the
    // ones that succeeded, so it is still 0.
    EXPECT_EQ(o->errors.size(), 1u);
    EXPECT_NE(o->errors[0].find("will retry"), std::string::npos) << o->errors[0];
    EXPECT_TRUE(o->store->Dirty());
    EXPECT_EQ(o->store->Get("SAVE_DATA"), "2");
    EXPECT_EQ(o->store->DiskCommits(), 0);

    // No value is set again: the retry writes "2" from memory, the last value given while the disk
    // refused.
    readOnly = false;
    o->store->Commit();
    o->store->WaitForDisk();
    EXPECT_FALSE(o->store->Dirty());
    auto reopened = OpenOver(o->disk->AfterPowerLoss(PowerLossFileLayer::Unflushed::Lost, false));
    EXPECT_EQ(reopened->store->Get("SAVE_DATA"), "2");

    // Once it works again, a new failure is news again.
    readOnly = true;
    o->store->Set("SAVE_DATA", "3");
    o->store->Commit();
    o->store->WaitForDisk();
    EXPECT_EQ(o->errors.size(), 2u);
}

TEST(FilePreferenceStoreErrors, AFailureAtAnyStepLeavesTheOldFileAndIsRetried) {
    for (const char* failing : {"create", "write", "sync", "close", "rename", "syncfolder"}) {
        SCOPED_TRACE(failing);
        auto o = OpenOver({{kPath, FilePreferenceStore::Encode({{"k", "old"}})}});
        bool fail = true;
        // The hook reads fail by reference, so the same disk refuses one step now and works again
        // once the flag is cleared.
        o->disk->failIf = [&](const std::string& op, const std::string&) {
            return fail && op == failing;
        };
        o->store->Set("k", "new");
        o->store->Commit();
        o->store->WaitForDisk();
        // This holds for syncfolder as well. There the rename has been done, but the commit is not
        // known to last, so the store stays dirty and tries again.
        EXPECT_TRUE(o->store->Dirty());
        EXPECT_EQ(o->errors.size(), 1u);
        EXPECT_EQ(Files(*o).count(kTemp), 0u) << "a failed write removes its temporary file";
        EXPECT_TRUE(OpenOver(Files(*o))->errors.empty()) << "nothing for a next start to report";
        fail = false;
        o->store->Commit();
        o->store->WaitForDisk();
        EXPECT_FALSE(o->store->Dirty());
        auto reopened =
            OpenOver(o->disk->AfterPowerLoss(PowerLossFileLayer::Unflushed::Lost, false));
        EXPECT_EQ(reopened->store->Get("k"), "new");
    }
}

// CommitAtQuit makes a last try and returns whether everything is saved. When it fails it writes a
// line even if the same trouble was logged during the game.
TEST(FilePreferenceStoreErrors, ACommitStillFailingAtQuitIsSaidInOneLine) {
    struct QuitCase {
        const char* name;
        bool failsBefore;  // the commits of the game failed
        bool failsAtQuit;  // the last try, at quit, fails
    };
    const QuitCase cases[] = {
        {"the disk was full and still is", true, true},
        {"the disk was full and has room again", true, false},
        {"the disk fills at the last commit", false, true},
        {"nothing went wrong", false, false},
    };
    // syncfolder is left out because it comes after the rename, when the new file is already in
    // place, and the values expected at the end would not fit.
    for (const char* failing : {"create", "write", "sync", "close", "rename"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", failing at " + failing);
            auto o = OpenOver({{kPath, FilePreferenceStore::Encode({{"k", "old"}})}});
            bool fail = c.failsBefore;
            o->disk->failIf = [&](const std::string& op, const std::string&) {
                return fail && op == failing;
            };
            o->store->Set("k", "new");
            o->store->Commit();
            o->store->WaitForDisk();
            const std::size_t before = o->errors.size();
            EXPECT_EQ(before, c.failsBefore ? 1u : 0u);

            fail = c.failsAtQuit;
            // In this case the earlier commit succeeded and nothing is waiting to be written. A
            // new change gives the last commit something to fail on.
            if (c.failsAtQuit && !c.failsBefore) o->store->Set("k", "newer");
            EXPECT_EQ(o->store->CommitAtQuit(), !c.failsAtQuit);
            ASSERT_EQ(o->errors.size(), before + (c.failsAtQuit ? 1u : 0u));
            if (c.failsAtQuit) {
                const std::string& line = o->errors.back();
                const std::string start = "preferences: quitting without the last changes: ";
                // The message must begin with this text and the path, and give the system's reason
                // after it.
                EXPECT_EQ(line.rfind(start + "cannot save to " + kPath + " (", 0), 0u) << line;
                EXPECT_NE(line.find("input/output error"), std::string::npos) << line;
            }
            EXPECT_EQ(Files(*o).count(kTemp), 0u);
            auto reopened = OpenOver(Files(*o));
            // "old" is left only when both tries failed. When just the last one failed, the file
            // holds "new" from the earlier commit and "newer" is what was lost.
            EXPECT_EQ(reopened->store->Get("k"), c.failsAtQuit && c.failsBefore ? "old" : "new");
            EXPECT_TRUE(reopened->errors.empty());
        }
    }
}

struct BadFile {
    std::string name;
    std::string bytes;
};

// A store file with `from` replaced by `to` and its checksum made right again: a file only a
// writer of another kind could have written.
std::string Resealed(const std::string& file, const std::string& from, const std::string& to) {
    // Cuts at the last "crc32 ", since an entry could hold the same text, and leaves the part that
    // the checksum covers.
    std::string body = file.substr(0, file.rfind("crc32 "));
    // If the text to replace is not found, the case would not test the damage it is named for.
    const std::size_t at = body.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    body.replace(at, from.size(), to);
    std::uint32_t c = 0xFFFFFFFFu;  // CRC-32, bit by bit
    for (unsigned char b : body) {
        c ^= b;
        // Eight shifts for each byte, low bit first, worked out here so that the check does not
        // lean on the store's own sum.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    // Eight hex digits and the closing zero; %08x keeps the leading zeros, so the field has a
    // fixed width.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", c ^ 0xFFFFFFFFu);
    return body + "crc32 " + hex + "\n";
}

// Every bad store file: an empty store, one error line, the file kept byte for byte.
void ExpectBadFileKept(const BadFile& c) {
    // A failed ASSERT below leaves this helper and not the test that calls it, so the remaining
    // cases still run and the trace tells which one failed.
    SCOPED_TRACE(c.name);
    auto o = OpenOver({{kPath, c.bytes}});
    EXPECT_TRUE(o->store->Values().empty());
    ASSERT_EQ(o->errors.size(), 1u);
    EXPECT_NE(o->errors[0].find("unreadable"), std::string::npos) << o->errors[0];
    auto files = Files(*o);
    auto kept = KeptAside(files, "bad");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(files[kept[0]], c.bytes);
    // The bad file is moved and not copied: its old name is free for the next save.
    EXPECT_EQ(files.count(kPath), 0u);
    EXPECT_NE(o->errors[0].find(kept[0]), std::string::npos) << "the line names the kept file";

    // The game goes on with an empty store and saves normally, leaving the kept file alone.
    o->store->Set("SAVE_DATA", "fresh");
    o->store->Commit();
    o->store->WaitForDisk();
    // Files gave a copy, so it has to be taken again to see the commit.
    files = Files(*o);
    EXPECT_EQ(files[kept[0]], c.bytes);
    std::map<std::string, std::string> saved;
    std::string reason;
    EXPECT_TRUE(FilePreferenceStore::Decode(files[kPath], saved, reason)) << reason;
    EXPECT_EQ(o->errors.size(), 1u);
}

TEST(FilePreferenceStoreBadFiles, EveryKindOfDamageIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string real = FilePreferenceStore::Encode(
        {{"SAVE_DATA", "{\"getItemFlag\":[true,false]}"}, {"SAVE_DATA.bad-1", "x\ny"}});
    // The resealed cases have a right checksum, so the parser itself must turn them down; the
    // others can also be caught by size or sum. "1 01" means the same as "1 1" and is still
    // refused, which leaves one way to write an entry. The noise literal is split after \x7f
    // because the E that follows would be read as another hex digit.
    const BadFile cases[] = {
        {"empty", ""},
        {"some other file", "{\"SAVE_DATA\":\"{}\"}"},
        {"binary noise", std::string("\x7f"
                                     "ELF\0\0\x01",
                                     7)},
        {"huge", std::string(FilePreferenceStore::kMaxFileBytes + 1, 'a')},
        {"good file with bytes after it", real + "x"},
        {"two files in one", real + real},
        {"a length changed", FilePreferenceStore::Encode({{"k", "v"}}).replace(28, 1, "2")},
        // The writer writes keys sorted, so no file of its own has them in another order.
        {"keys out of order", Resealed(FilePreferenceStore::Encode({{"a", "1"}, {"b", "2"}}),
                                       "1 1\na\n1\n1 1\nb\n2\n", "1 1\nb\n2\n1 1\na\n1\n")},
        {"a length with a letter in it",
         Resealed(FilePreferenceStore::Encode({{"a", "1"}}), "1 1\na\n", "1 1x\na\n")},
        {"the last value short of its newline",
         Resealed(FilePreferenceStore::Encode({{"a", "1"}}), "a\n1\n", "a\n1")},
        {"a length with a leading zero",
         Resealed(FilePreferenceStore::Encode({{"a", "1"}}), "1 1\na\n", "1 01\na\n")},
        {"a key twice", Resealed(FilePreferenceStore::Encode({{"a", "1"}, {"b", "2"}}),
                                 "1 1\nb\n2\n", "1 1\na\n2\n")},
    };
    for (const auto& c : cases) ExpectBadFileKept(c);
}

TEST(FilePreferenceStoreBadFiles, EveryTruncationIsKeptAside) {
    const std::string real =
        FilePreferenceStore::Encode({{"SAVE_DATA", "{\"flags\":[false,true]}"}});
    // Runs from an empty file at n = 0 to one that lacks just its last byte; the whole file, which
    // is good, is left out.
    for (std::size_t n = 0; n < real.size(); ++n)
        ExpectBadFileKept({"cut at " + std::to_string(n), real.substr(0, n)});
}

TEST(FilePreferenceStoreBadFiles, EverySingleBitFlipIsKeptAside) {
    const std::string real =
        FilePreferenceStore::Encode({{"SAVE_DATA", "{\"flags\":[false,true]}"}});
    // The flips reach the checksum line too. Flipping bit 5 of a hex letter turns 'a' (0x61) into
    // 'A' (0x41), the same number in another case, so the reader may accept small letters alone.
    for (std::size_t i = 0; i < real.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = real;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            ExpectBadFileKept(
                {"byte " + std::to_string(i) + " bit " + std::to_string(bit), flipped});
        }
    }
}

TEST(FilePreferenceStoreBadFiles, AStaleTemporaryFileIsRemovedWithANoticeAndTheGoodStoreLoads) {
    const std::string good = FilePreferenceStore::Encode({{"SAVE_DATA", "committed"}});
    const std::string stale = FilePreferenceStore::Encode({{"SAVE_DATA", "never committed"}});
    // A whole file, its first 10 bytes and an empty one. Even the whole one, which would decode,
    // is thrown away: without its rename the commit never finished.
    for (const std::string& temp : {stale, stale.substr(0, 10), std::string()}) {
        auto o = OpenOver({{kPath, good}, {kTemp, temp}});
        EXPECT_EQ(o->store->Get("SAVE_DATA"), "committed");
        // Nothing is wrong with the store: no error line, one notice.
        EXPECT_TRUE(o->errors.empty()) << o->errors[0];
        EXPECT_EQ(o->notices, std::vector<std::string>{"preferences: an interrupted save left " +
                                                       kTemp + "; removed it"});
        // Nothing is kept of it: a crash after every save must not leave a file each time.
        EXPECT_EQ(Files(*o), (std::map<std::string, std::string>{{kPath, good}}));
    }
}

TEST(FilePreferenceStoreBadFiles, AStaleTemporaryFileThatCannotBeRemovedIsSaidAndWrittenOver) {
    bool stuck = true;
    // The hook goes in through OpenOver because the removal is tried while the store opens. It
    // refuses that step alone, so saving works.
    auto o = OpenOver({{kTemp, "stale"}}, [&stuck](const std::string& op, const std::string&) {
        return stuck && op == "remove";
    });
    ASSERT_EQ(o->errors.size(), 1u);
    EXPECT_NE(o->errors[0].find("cannot be removed"), std::string::npos) << o->errors[0];
    stuck = false;
    // The commit writes over the stale file and then renames it into place, which is why no
    // temporary name is left.
    o->store->Set("SAVE_DATA", "fresh");
    o->store->Commit();
    o->store->WaitForDisk();
    EXPECT_EQ(o->store->DiskCommits(), 1);
    EXPECT_EQ(Files(*o).count(kTemp), 0u);
    EXPECT_EQ(o->errors.size(), 1u);
}

TEST(FilePreferenceStoreBadFiles, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    bool stuck = true;
    // This refuses every rename, both the one that would move the junk aside and the one that
    // would end a commit.
    auto o = OpenOver({{kPath, "junk"}}, [&stuck](const std::string& op, const std::string&) {
        return stuck && op == "rename";
    });
    EXPECT_TRUE(o->store->Values().empty());
    o->store->Set("SAVE_DATA", "fresh");
    o->store->Commit();
    o->store->WaitForDisk();
    // The second commit tries again with the junk still in place; the one error line stands for
    // the failed start and both commits.
    o->store->Commit();
    o->store->WaitForDisk();
    EXPECT_EQ(Files(*o)[kPath], "junk");
    EXPECT_EQ(o->errors.size(), 1u);
    stuck = false;
    // With renames working, this one commit first moves the junk aside and then saves, so the
    // store is clean in the end.
    o->store->Commit();
    o->store->WaitForDisk();
    auto files = Files(*o);
    auto kept = KeptAside(files, "bad");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(files[kept[0]], "junk");
    EXPECT_FALSE(o->store->Dirty());
}

// The same store on the real disk.
TEST(FilePreferenceStoreOnDisk, CommitsAnOwnerOnlyFileAndKeepsBadFilesAside) {
    const std::string dir = MakeTempDir();
    std::vector<std::string> errors;
    // Opening, committing and reopening all log into this one list, so its size tells whether any
    // of the stores complained.
    auto log = [&errors](LogLevel, std::string_view t) { errors.emplace_back(t); };
    {
        // The inner block closes the store before the file is looked at or opened again.
        FilePreferenceStore store(dir, std::make_shared<PosixFileLayer>(), log);
        store.Set("SAVE_DATA", "on disk");
        store.Commit();
        store.WaitForDisk();
        EXPECT_EQ(store.DiskCommits(), 1);
    }
    // The word struct is needed because stat is also the name of the function called below.
    struct stat st {};
    ASSERT_EQ(::stat((dir + "/preferences.store").c_str(), &st), 0);
    // The mask keeps the permission bits: 0600 lets the owner read and write and gives nobody else
    // access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        FilePreferenceStore store(dir, std::make_shared<PosixFileLayer>(), log);
        EXPECT_EQ(store.Get("SAVE_DATA"), "on disk");
    }
    EXPECT_TRUE(errors.empty());

    // The temporary stream closes at the end of the statement, so the next store finds the four
    // bytes on disk.
    std::ofstream(dir + "/preferences.store", std::ios::binary | std::ios::trunc) << "torn";
    {
        FilePreferenceStore store(dir, std::make_shared<PosixFileLayer>(), log);
        EXPECT_FALSE(store.Has("SAVE_DATA"));
    }
    ASSERT_EQ(errors.size(), 1u);
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        // The rest of the name is a stamp that the test cannot know, so files are picked by how
        // their names begin.
        if (e.path().filename().string().rfind("preferences.store.bad-", 0) != 0) continue;
        EXPECT_EQ(ReadAll(e.path().string()), "torn");
        ++kept;
    }
    // One copy and no more: the damaged file was kept once, with its bytes unchanged.
    EXPECT_EQ(kept, 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
