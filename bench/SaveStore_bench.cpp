// The progress record's timing goals, printed as figures and ratios in one run:
//  - one Save on the frame thread (serialise and hand to the store) within 20 us, with no disk
//    work on the frame thread;
//  - a start of a Main-like scene whose stored record has all 50 hint flags, so that the item
//    box's hint replay saves 50 times: one disk commit, and at least 50 times quicker than the
//    same start over a naive store that writes and flushes the file on every Set.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/Menu/Hint.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/FilePreferenceStore.h"
#include "engine/store/PosixFileLayer.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

// Stands in for the item box's restore at scene start: every stored hint is recorded again,
// one save each.
class HintReplayStandIn : public Behaviour {
  public:
    static const char* ClassName() { return "HintReplayStandIn"; }
    static void Describe(ClassBuilder<HintReplayStandIn>&) {}
    // Flags that read false are skipped, so a record with all 50 hints causes 50 saves and an
    // empty one causes none. SaveManager::instance is used without a check, so the scene must
    // contain a SaveManager that has set it before this runs.
    void Start() override {
        for (int h = 0; h < static_cast<int>(Hint::HintFlag::Max); ++h)
            if (SaveManager::instance->GetHintFlag(h)) SaveManager::instance->SetHintFlag(h, true);
    }
};
REGISTER_CLASS(HintReplayStandIn)

namespace {

using Clock = std::chrono::steady_clock;

// The floating-point duration keeps fractions of a microsecond: 1,500 ns becomes 1.5, where an
// integer cast would give 1.
double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The real disk, counting the calls made on the frame thread (which should be none) and all.
class CountingFiles : public PosixFileLayer {
  public:
    // The caller passes the id of the thread that will run the saves and frames. Calls made from
    // any other thread go through to the disk without raising the counter.
    explicit CountingFiles(std::thread::id frameThread) : frameThread_(frameThread) {}
    // In each override the comma operator runs Count first and then returns the base class's
    // result, so a call that fails is counted too. Reading and closing are not overridden and stay
    // out of the figure.
    int Create(const std::string& p, std::string& e) override {
        return Count(), PosixFileLayer::Create(p, e);
    }
    bool Write(int f, std::string_view d, std::string& e) override {
        return Count(), PosixFileLayer::Write(f, d, e);
    }
    bool Sync(int f, std::string& e) override { return Count(), PosixFileLayer::Sync(f, e); }
    bool Rename(const std::string& a, const std::string& b, std::string& e) override {
        return Count(), PosixFileLayer::Rename(a, b, e);
    }
    bool SyncFolder(const std::string& d, std::string& e) override {
        return Count(), PosixFileLayer::SyncFolder(d, e);
    }

    int OnFrameThread() {
        std::lock_guard<std::mutex> lock(mutex_);
        return onFrameThread_;
    }

  private:
    // This runs on whichever thread makes the disk call, the store's writer included, so the
    // counter is kept under the mutex here and in OnFrameThread.
    void Count() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (std::this_thread::get_id() == frameThread_) ++onFrameThread_;
    }
    std::thread::id frameThread_;
    std::mutex mutex_;
    int onFrameThread_ = 0;
};

// What a store without batching does: the whole file written and flushed on every Set.
class NaiveFsyncStore : public MemoryPreferenceStore {
  public:
    // Reads the same file name and encoding as FilePreferenceStore, so a record seeded by that
    // store can be loaded here. If the read does not return Ok, nothing is decoded and
    // construction still succeeds.
    explicit NaiveFsyncStore(const std::string& folder) : folder_(folder) {
        std::string text, error;
        if (files_.ReadFile(Path(), FilePreferenceStore::kMaxFileBytes, text, error) ==
            FileLayer::ReadResult::Ok)
            FilePreferenceStore::Decode(text, values_, error);
    }
    // Memory is updated before the write because Write encodes the whole of values_; in the other
    // order the file would lag one change behind.
    void Set(const std::string& key, const std::string& value) override {
        MemoryPreferenceStore::Set(key, value);
        Write();
    }
    void Delete(const std::string& key) override {
        MemoryPreferenceStore::Delete(key);
        Write();
    }
    // Set and Delete have already put their change on disk, so there is nothing left to write and
    // only the dirty mark is cleared.
    void Commit() override { dirty_ = false; }
    int Writes() const { return writes_; }

  private:
    std::string Path() const { return folder_ + "/" + FilePreferenceStore::kFileName; }
    // The full contents go to a temporary file that is flushed before the rename, so the real name
    // never points at data not yet flushed; flushing the folder afterwards makes the rename itself
    // durable. The chain stops at the first step that fails and throws its error, so writes_
    // counts only writes that went all the way through.
    void Write() {
        std::string error, temp = Path() + ".tmp";
        int f = files_.Create(temp, error);
        if (f < 0 || !files_.Write(f, FilePreferenceStore::Encode(values_), error) ||
            !files_.Sync(f, error) || !files_.Close(f, error) ||
            !files_.Rename(temp, Path(), error) || !files_.SyncFolder(folder_, error))
            throw std::runtime_error(error);
        ++writes_;
    }
    std::string folder_;
    PosixFileLayer files_;
    int writes_ = 0;
};

// Anything left under this name by an earlier run is removed first, so a measurement never starts
// from an old record.
std::string MakeFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("hearthside-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// --- one Save -------------------------------------------------------------------------------

void MeasureSave() {
    const std::string folder = MakeFolder("save");
    auto files = std::make_shared<CountingFiles>(std::this_thread::get_id());
    // Declared before the engine, which is given a pointer to it, so that it is destroyed after
    // the engine.
    FilePreferenceStore store(folder, files, {});
    Engine::Services services;
    services.prefs = &store;
    Engine engine(services);
    auto root = std::make_unique<GameObject>("Game");
    GameObject* canvas = root->AddChild(std::make_unique<GameObject>("HowToCanvas"));
    auto* manager = root->AddComponent<SaveManager>();
    // No scene file is loaded here, so the reference is filled in by hand, before Awaken.
    manager->HowToCanvas = canvas;
    engine.AddRoot(std::move(root));
    engine.Awaken({manager});

    constexpr int kSaves = 20000;
    std::vector<double> times;
    times.reserve(kSaves);
    // An untimed warm-up. Each pass of 50 switches all hints on or off in turn: i = 0 to 49 on, 50
    // to 99 off. The 20 passes end with all of them off.
    for (int i = 0; i < 1000; ++i) manager->SetHintFlag(i % 50, (i / 50) % 2 == 0);
    for (int i = 0; i < kSaves; ++i) {
        // The flag is changed directly, outside the timed span, so only Save is measured. Because
        // the warm-up ended with every hint off and this loop begins with an "on" pass, each step
        // flips one flag and no save repeats the record before it.
        manager->saveData.hintflags[static_cast<std::size_t>(i % 50)] = (i / 50) % 2 == 0;
        auto t0 = Clock::now();
        manager->Save();
        times.push_back(Micros(Clock::now() - t0));
    }
    // The frame ends: the commit takes its snapshot; the writer thread does the disk work.
    std::vector<double> commits;
    for (int i = 0; i < 200; ++i) {
        manager->SetHintFlag(i % 50, true);
        auto t0 = Clock::now();
        engine.RunFrame(0.0);
        commits.push_back(Micros(Clock::now() - t0));
        // Waiting outside the timed span lets each sample begin with the previous commit's disk
        // work finished.
        store.WaitForDisk();
    }
    std::sort(times.begin(), times.end());
    std::sort(commits.begin(), commits.end());
    double mean = 0;
    for (double t : times) mean += t;
    mean /= static_cast<double>(times.size());
    // Both are indexes into the sorted times: with 20,000 samples the median is element 10,000 and
    // p99 is element 19,800. The goal below is judged on the mean, not on these.
    const double median = times[times.size() / 2], p99 = times[times.size() * 99 / 100];
    std::printf("Save (serialise + hand to the store) on the frame thread, %d saves:\n", kSaves);
    std::printf("  mean %.2f us, median %.2f us, p99 %.2f us   goal <= 20 us: %s\n", mean, median,
                p99, mean <= 20.0 ? "met" : "NOT MET");
    std::printf("  frame end with a commit (snapshot + hand to the writer): median %.2f us\n",
                commits[commits.size() / 2]);
    std::printf("  disk calls on the frame thread: %d   (the writer made %d commits)\n",
                files->OnFrameThread(), store.DiskCommits());
    std::filesystem::remove_all(folder);
}

// --- a start with 50 stored hints ---------------------------------------------------------

struct StartResult {
    double frameThreadMicros = 0;  // until the first frame has ended
    double onDiskMicros = 0;       // until what that frame committed is on disk
    int saves = 0;
    int diskWrites = 0;
};

// Times one complete start over whichever store makeStore builds. The clock starts before the
// store is made, so opening it and reading the record count as part of the start. The two stores
// name their counters differently, hence the diskWrites callback.
template <class MakeStore, class DiskWrites>
StartResult Start(AssetDatabase& assets, const std::string& scene, MakeStore makeStore,
                  DiskWrites diskWrites) {
    StartResult r;
    auto t0 = Clock::now();
    auto store = makeStore();
    {
        Engine::Services services;
        services.prefs = store.get();
        services.assets = &assets;
        // Saves are counted from the log: an Info line beginning with the record's first key is a
        // serialised record. Calling rfind with position 0 tests only the start of the text.
        // Loading logs one such line as well, so 51 lines mean 50 saves, and a change to the
        // record's first key would break the count.
        services.log = [&r](LogLevel level, std::string_view text) {
            if (level == LogLevel::Info && text.rfind("{\"getItemFlag\"", 0) == 0) ++r.saves;
        };
        Engine engine(services);
        std::string error;
        if (!engine.LoadScene(scene, error)) throw std::runtime_error(error);
        engine.RunFrame(0.0);
        // Taken before WaitForDisk, so a batched store's writer thread is not waited for, while
        // the naive store's flushes have already happened inside Set and are included.
        r.frameThreadMicros = Micros(Clock::now() - t0);
        store->WaitForDisk();
        r.onDiskMicros = Micros(Clock::now() - t0);
    }
    r.saves -= 1;  // the load's own line
    // Read after the engine has gone out of scope but while the store is still alive.
    r.diskWrites = diskWrites(*store);
    return r;
}

// Returns one whole run, the middle one by frame-thread time (index 3 of 7), so its figures belong
// together; onDiskMicros is that run's value and not a median of its own. At least one run is
// needed.
template <class F>
StartResult Median(int runs, F start) {
    std::vector<StartResult> all;
    for (int i = 0; i < runs; ++i) all.push_back(start());
    std::sort(all.begin(), all.end(), [](const StartResult& a, const StartResult& b) {
        return a.frameThreadMicros < b.frameThreadMicros;
    });
    return all[all.size() / 2];
}

// The batched start's milliseconds to the end of its first frame.
double MeasureStart(AssetDatabase& assets, const std::string& title, const std::string& scene,
                    bool goal) {
    SaveData allHints;
    allHints.hintflags.fill(true);
    allHints.flags[1] = true;
    const std::string folder = MakeFolder("start");
    {
        // The seeding store is closed at the end of this block, before a measured start opens the
        // same folder.
        FilePreferenceStore seed(folder, std::make_shared<PosixFileLayer>(), {});
        seed.Set(SaveManager::SAVE_KEY, allHints.ToJson());
        seed.Commit();
    }

    constexpr int kRuns = 7;
    StartResult batched = Median(kRuns, [&] {
        return Start(
            assets, scene,
            [&] {
                return std::make_unique<FilePreferenceStore>(
                    folder, std::make_shared<PosixFileLayer>(), LogSink{});
            },
            [](FilePreferenceStore& s) { return s.DiskCommits(); });
    });
    StartResult naive = Median(kRuns, [&] {
        return Start(
            assets, scene, [&] { return std::make_unique<NaiveFsyncStore>(folder); },
            [](NaiveFsyncStore& s) { return s.Writes(); });
    });
    // Compares frame-thread time only: 100 ms naive against 2 ms batched gives 50, which just
    // meets the goal.
    const double ratio = naive.frameThreadMicros / batched.frameThreadMicros;
    std::printf("Start of %s, stored record with all 50 hints (median of %d starts):\n",
                title.c_str(), kRuns);
    std::printf(
        "  batched store: %.2f ms to the end of the first frame, %d saves, %d disk commit"
        " (on disk %.2f ms after the start)\n",
        batched.frameThreadMicros / 1000, batched.saves, batched.diskWrites,
        batched.onDiskMicros / 1000);
    std::printf(
        "  naive store:   %.2f ms to the end of the first frame, %d saves, %d disk writes"
        " (write + fsync on every Set)\n",
        naive.frameThreadMicros / 1000, naive.saves, naive.diskWrites);
    // Without a goal the ratio is printed with no verdict, and the single-commit check is left out
    // as well.
    if (goal) {
        std::printf("  ratio naive / batched: %.1fx   goal >= 50x: %s;  one commit: %s\n", ratio,
                    ratio >= 50.0 ? "met" : "NOT MET", batched.diskWrites == 1 ? "met" : "NOT MET");
    } else {
        std::printf(
            "  ratio naive / batched: %.1fx  (for information: loading this larger scene"
            " dominates the batched start)\n",
            ratio);
    }
    std::printf("  until on disk, naive / batched: %.1fx\n",
                naive.onDiskMicros / batched.onDiskMicros);
    std::filesystem::remove_all(folder);
    return batched.frameThreadMicros / 1000;
}

}  // namespace

// A missed goal is only printed and the exit code stays 0; an exception ends the run with 1.
int main() {
    try {
        MeasureSave();
        // Loaded once and shared by all the starts, so reading the assets is not part of any
        // start's time.
        AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
        std::string error;
        if (!assets.Load(error)) throw std::runtime_error(error);
        MeasureStart(assets, "a small Main-like scene (hint replay by a stand-in)",
                     std::string(HEARTHSIDE_BENCH_DIR) + "/scenes/MainStart.json", true);
        const std::string fixture =
            std::string(HEARTHSIDE_BENCH_DIR) + "/../tests/Scripts/Items/ItemsFixture.json";
        // The fixture is optional: if the file is absent, this measurement is passed over and the
        // run goes on to the lodge.
        if (std::filesystem::exists(fixture))
            MeasureStart(assets, "the items fixture (the real item box replaying through Hint)",
                         fixture, false);
        const double lodge = MeasureStart(assets, "the lodge's Main scene",
                                          std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json",
                                          true);
        std::printf("  the lodge's start: %.2f ms   goal <= 10 ms: %s\n", lodge,
                    lodge <= 10.0 ? "met" : "NOT MET");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SaveStore_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
