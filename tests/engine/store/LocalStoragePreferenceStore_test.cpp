/*
 * Tests a preference store that keeps all its values as one encoded text under a single storage
 * key. A fake storage with a quota and a write counter stands in for the browser's, and stays in
 * place while stores over it are closed and reopened, as on a page reload. Tests seed or change
 * its map directly, let a store open and commit over it, then compare the raw text, the log lines
 * and the dirty state. The cases cover unreadable text, a full quota, a second tab's save and a
 * storage that claims each name is taken.
 */
#include "engine/store/LocalStoragePreferenceStore.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/PreferenceStoreFormat.h"
#include "support/ScriptRun.h"

namespace {

// The key comes from the class, but the expected log lines below spell out "preferences.store", so
// renaming the key means changing those texts too.
constexpr const char* kKey = LocalStoragePreferenceStore::kKey;

// localStorage as a browser keeps it: a quota over keys and values together, and writes that
// fail whole when they do not fit.
class FakeStorage : public StorageArea {
  public:
    // Public so that tests can seed and damage it. Such direct changes skip both the quota and the
    // write counter.
    std::map<std::string, std::string> values;
    std::size_t quota = 1 << 20;
    // Counts attempts, not successes: a refused write adds one, and so does the write inside Move.
    int writes = 0;

    std::optional<std::string> Read(const std::string& key) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool Has(const std::string& key) const override { return values.count(key) != 0; }
    // The size check comes before the map is touched, so a refused write leaves the old value
    // whole. A total exactly equal to the quota still fits.
    bool Write(const std::string& key, const std::string& bytes, std::string& error) override {
        ++writes;
        if (UsedWithout(key) + key.size() + bytes.size() > quota) {
            error = "QuotaExceededError: the quota has been exceeded.";
            return false;
        }
        values[key] = bytes;
        return true;
    }
    // The copy is written before the source is erased, so a refused write loses nothing. The price
    // is that both copies must fit in the quota at once. The source key must exist, as at() throws
    // otherwise.
    bool Move(const std::string& from, const std::string& to, std::string& error) override {
        const std::string text = values.at(from);
        if (!Write(to, text, error)) return false;
        values.erase(from);
        return true;
    }

    // Keys come back in the map's name order, which need not be the order in which they were set
    // aside.
    std::vector<std::string> KeysAside() const {
        std::vector<std::string> out;
        for (const auto& [key, value] : values)
            if (key.rfind(std::string(kKey) + ".bad-", 0) == 0) out.push_back(key);
        return out;
    }

  private:
    // The key's present entry is left out because a write replaces it: putting 300 characters over
    // 200 is charged as 300, not 500.
    std::size_t UsedWithout(const std::string& key) const {
        std::size_t used = 0;
        for (const auto& [k, v] : values)
            if (k != key) used += k.size() + v.size();
        return used;
    }
};

// One page's state. The storage and the log lines outlast each store, so errors adds up over
// reopenings.
struct Opened {
    std::shared_ptr<FakeStorage> storage;
    std::vector<std::string> errors;
    // Declared last so that it is destroyed first, while the storage and the errors its log
    // callback appends to still exist.
    std::unique_ptr<LocalStoragePreferenceStore> store;

    void Reopen() {
        // Closes the old store before the new one opens; assignment alone would build the new one
        // while the old still lived.
        store.reset();
        store = std::make_unique<LocalStoragePreferenceStore>(
            storage, [this](LogLevel, std::string_view text) { errors.emplace_back(text); });
    }
};

std::unique_ptr<Opened> OpenOver(std::map<std::string, std::string> values,
                                 std::size_t quota = 1 << 20) {
    // Held by pointer because the log callback captures the address of this object, which must not
    // move when it is returned.
    auto o = std::make_unique<Opened>();
    o->storage = std::make_shared<FakeStorage>();
    o->storage->values = std::move(values);
    o->storage->quota = quota;
    // Opening comes last, since the store reads the storage as it is constructed.
    o->Reopen();
    return o;
}

std::map<std::string, std::string> Decoded(const std::string& text) {
    std::map<std::string, std::string> values;
    std::string reason;
    EXPECT_TRUE(PreferenceStoreFormat::Decode(text, values, reason)) << reason;
    return values;
}

TEST(LocalStoragePreferenceStore, EachCommitWritesTheWholeStoreInTheFileFormat) {
    auto o = OpenOver({});
    o->store->Set("SAVE_DATA", "{\"flags\":[false,true]}");
    o->store->Set("music", "on");
    o->store->Commit();
    o->store->Delete("music");
    o->store->Commit();
    // Compared with a fresh encoding of the one remaining value, so the deleted key must leave no
    // trace in the text.
    EXPECT_EQ(o->storage->values.at(kKey),
              PreferenceStoreFormat::Encode({{"SAVE_DATA", "{\"flags\":[false,true]}"}}));
    EXPECT_EQ(o->store->StorageCommits(), 2);
    EXPECT_FALSE(o->store->Dirty());

    o->Reopen();  // the page reloaded
    EXPECT_EQ(o->store->Get("SAVE_DATA"), "{\"flags\":[false,true]}");
    EXPECT_FALSE(o->store->Has("music"));
    EXPECT_TRUE(o->errors.empty());
}

// The page reads what this version wrote, as the file store does.
TEST(LocalStoragePreferenceStore, AValueThisVersionWroteStillReads) {
    const std::string kept = ReadAll(TestsDir() + "/Scripts/Save/kept/preferences.store");
    // An empty text would count as unreadable, so this stops the test before it blames the store
    // for a bad fixture.
    ASSERT_FALSE(kept.empty());
    auto o = OpenOver({{kKey, kept}});
    EXPECT_TRUE(o->errors.empty()) << o->errors[0];
    EXPECT_EQ(o->store->Values(), Decoded(kept));
    EXPECT_NE(o->store->Get("SAVE_DATA").value_or("").find("\"getItemFlag\":[true,"),
              std::string::npos);
    // Opening alone must not rewrite the value, even in an equivalent form.
    EXPECT_EQ(o->storage->values.at(kKey), kept);
}

TEST(LocalStoragePreferenceStore, UnreadableTextIsMovedAsideWithOneErrorAndTheStoreStartsEmpty) {
    const std::string good = PreferenceStoreFormat::Encode({{"SAVE_DATA", "progress"}});
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"foreign", "{\"SAVE_DATA\":1}", "not a preference store"},
        {"torn", good.substr(0, good.size() - 5),
         "the checksum does not match (the file is torn or damaged)"},
        {"flipped", std::string(good).replace(30, 1, "Q"),
         "the checksum does not match (the file is torn or damaged)"},
    };
    for (const auto& c : cases) {
        auto o = OpenOver({{kKey, c.text}, {"other", "kept"}});
        EXPECT_TRUE(o->store->Values().empty()) << c.name;
        const auto aside = o->storage->KeysAside();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(o->storage->values.at(aside[0]), c.text) << c.name << ": kept exactly";
        EXPECT_FALSE(o->storage->Has(kKey)) << c.name;
        EXPECT_EQ(o->storage->values.at("other"), "kept") << c.name;
        ASSERT_EQ(o->errors.size(), 1u) << c.name;
        EXPECT_EQ(o->errors[0], "preferences: localStorage \"preferences.store\" is unreadable (" +
                                    std::string(c.reason) + "); kept as localStorage \"" +
                                    aside[0] + "\", starting empty")
            << c.name;

        // Play goes on: the next commit is a fresh store, and what was kept aside stays.
        o->store->Set("SAVE_DATA", "new");
        o->store->Commit();
        EXPECT_EQ(Decoded(o->storage->values.at(kKey)).at("SAVE_DATA"), "new") << c.name;
        EXPECT_EQ(o->storage->values.at(aside[0]), c.text) << c.name;
        EXPECT_EQ(o->errors.size(), 1u) << c.name;
    }
}

TEST(LocalStoragePreferenceStore, ASecondBadValueIsKeptBesideTheFirst) {
    auto o = OpenOver({{kKey, "junk one"}});
    const std::string first = o->storage->KeysAside().at(0);
    o->storage->values[kKey] = "junk two";
    o->Reopen();
    const auto aside = o->storage->KeysAside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(o->storage->values.at(first), "junk one");
    // The two names may sort either way, so the new one is picked as whichever is not the first.
    EXPECT_EQ(o->storage->values.at(aside[0] == first ? aside[1] : aside[0]), "junk two");
}

TEST(LocalStoragePreferenceStore, ABadValueThatCannotBeMovedIsNeverWrittenOver) {
    const std::string junk(600, '#');
    // The junk and its 17-character key take 617 of 1000, and a second copy needs over 600 more,
    // so the move is refused.
    auto o = OpenOver({{kKey, junk}}, 1000);  // no room for a second copy
    EXPECT_EQ(o->storage->values.at(kKey), junk);
    ASSERT_EQ(o->errors.size(), 1u);
    EXPECT_NE(o->errors[0].find("cannot be moved aside (QuotaExceededError"), std::string::npos)
        << o->errors[0];
    EXPECT_NE(o->errors[0].find("starting empty, nothing is saved"), std::string::npos);

    o->store->Set("SAVE_DATA", "progress");
    o->store->Commit();
    o->store->Commit();
    EXPECT_EQ(o->storage->values.at(kKey), junk);
    EXPECT_TRUE(o->store->Dirty());
    EXPECT_EQ(o->errors.size(), 1u) << "the opening line said it";

    // With room again, the bad value is moved aside first, then the store is written.
    o->storage->quota = 1 << 20;
    // No new Set is needed: the value from the failed commits is still in memory and dirty.
    o->store->Commit();
    ASSERT_EQ(o->storage->KeysAside().size(), 1u);
    EXPECT_EQ(o->storage->values.at(o->storage->KeysAside()[0]), junk);
    EXPECT_EQ(Decoded(o->storage->values.at(kKey)).at("SAVE_DATA"), "progress");
    EXPECT_FALSE(o->store->Dirty());
}

// Two tabs share one storage; the one that finds the other's save there writes no more.
TEST(LocalStoragePreferenceStore, AValueAnotherTabSavedIsNeverWrittenOver) {
    auto storage = std::make_shared<FakeStorage>();
    std::vector<std::string> lines;
    int displaced = 0;
    auto log = [&](LogLevel, std::string_view text) { lines.emplace_back(text); };
    // Both a and b open on an empty storage, so neither has seen a saved value when a commits.
    LocalStoragePreferenceStore a(storage, log, [&] { ++displaced; });
    LocalStoragePreferenceStore b(storage, log);
    a.Set("SAVE_DATA", "key");
    a.Commit();
    b.Set("SAVE_DATA", "cutter");
    b.Commit();  // b never saw a's value: it must not write over it either
    const std::string aSaved = PreferenceStoreFormat::Encode({{"SAVE_DATA", "key"}});
    EXPECT_EQ(storage->values.at(kKey), aSaved);
    EXPECT_TRUE(b.Stopped());
    // Its value was never saved, yet a stopped store is not dirty, so nothing goes on asking it to
    // retry.
    EXPECT_FALSE(b.Dirty());

    LocalStoragePreferenceStore c(storage, log, [&] { ++displaced; });  // a third, opened now
    c.Set("SAVE_DATA", "key and cutter");
    c.Commit();
    const std::string cSaved = PreferenceStoreFormat::Encode({{"SAVE_DATA", "key and cutter"}});
    EXPECT_EQ(storage->values.at(kKey), cSaved);
    EXPECT_EQ(displaced, 0);
    a.Set("SAVE_DATA", "key and more");
    a.Commit();
    a.Commit();
    EXPECT_EQ(storage->values.at(kKey), cSaved);
    // The second commit of a adds neither a call nor a line: being displaced is reported once.
    EXPECT_EQ(displaced, 1);
    // One line is from b and one from a.
    EXPECT_EQ(lines, std::vector<std::string>(
                         2, "preferences: another tab has saved since; this one saves no more"));
    // The first commits of a and c. The refused commits never reached Write, so the check for
    // another tab's value comes before it.
    EXPECT_EQ(storage->writes, 2);

    // Told to stop (the page handed over), a store writes nothing, and nothing is left dirty.
    c.StopSaving();
    c.Set("SAVE_DATA", "later");
    EXPECT_FALSE(c.Dirty());
    c.Commit();
    EXPECT_EQ(storage->values.at(kKey), cSaved);
}

// A storage that says every key is in use (a broken shim, or one that answers for any name):
// the page must still start. It stops answering yes only after far more questions than any
// search for a free name should ask, so that a search without a limit ends here too.
class EveryKeyTaken : public FakeStorage {
  public:
    static constexpr int kPatience = 1000000;
    mutable int asked = 0;
    // Read is inherited unchanged, so the store still finds the junk and has to look for a free
    // name.
    bool Has(const std::string&) const override { return ++asked < kPatience; }
};

TEST(LocalStoragePreferenceStore, AStorageThatHasEveryKeyStillStartsAndNeverWritesOverTheBadValue) {
    auto storage = std::make_shared<EveryKeyTaken>();
    storage->values[kKey] = "junk";
    std::vector<std::string> errors;
    LocalStoragePreferenceStore store(
        storage, [&](LogLevel, std::string_view text) { errors.emplace_back(text); });
    EXPECT_LE(storage->asked, 1000) << "the search for a free name has no limit";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot be moved aside (every name to keep it under is taken)"),
              std::string::npos)
        << errors[0];
    store.Set("SAVE_DATA", "progress");
    store.Commit();
    // Neither a copy nor the new value was written: while the bad value cannot be moved, the
    // commit is held back and the store stays dirty.
    EXPECT_EQ(storage->values, (std::map<std::string, std::string>{{kKey, "junk"}}));
    EXPECT_TRUE(store.Dirty());
    // The count runs on from opening, so a commit that searches again must be bounded too.
    EXPECT_LE(storage->asked, 2000);
}

TEST(LocalStoragePreferenceStore, AFullQuotaIsLoggedOnceAndEveryCommitRetriesWithMemoryIntact) {
    auto o = OpenOver({{"filler", std::string(900, 'x')}}, 1000);
    // The filler takes 906 of 1000, so 200 more characters cannot fit, whatever the encoding adds.
    o->store->Set("SAVE_DATA", std::string(200, 'a'));
    o->store->Commit();
    EXPECT_TRUE(o->store->Dirty()) << "the next frame tries again";
    for (int frame = 0; frame < 5; ++frame) o->store->Commit();
    // The first commit and the five in the loop each tried a write, though just one line was
    // logged.
    EXPECT_EQ(o->storage->writes, 6);
    ASSERT_EQ(o->errors.size(), 1u);
    EXPECT_EQ(o->errors[0],
              "preferences: cannot save to localStorage \"preferences.store\" "
              "(QuotaExceededError: the quota has been exceeded.); will retry");
    EXPECT_EQ(o->store->Get("SAVE_DATA"), std::string(200, 'a'));
    EXPECT_FALSE(o->store->CommitAtQuit());

    o->storage->values.erase("filler");
    o->store->Commit();
    EXPECT_FALSE(o->store->Dirty());
    EXPECT_TRUE(o->store->CommitAtQuit());
    EXPECT_EQ(Decoded(o->storage->values.at(kKey)).at("SAVE_DATA"), std::string(200, 'a'));

    // A new run of failures is said again.
    o->storage->values["filler"] = std::string(900, 'x');
    // The filler is back, and 300 characters on top of its 906 are refused again. The successful
    // save in between is what lets the same failure be logged a second time.
    o->store->Set("SAVE_DATA", std::string(300, 'b'));
    o->store->Commit();
    EXPECT_EQ(o->errors.size(), 2u);
}

}  // namespace
