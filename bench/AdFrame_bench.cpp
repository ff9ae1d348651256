// The game's logic for one frame headless with every kind of advertisement on screen at once:
// both banners, the native panel filled, and a rewarded advertisement playing over the main
// scene's fixture (menus, hint tracker, music switch). Goal: 20 us or less a frame.
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "engine/ads/HouseAdNetwork.h"
#include "engine/hosts/headless/HeadlessHost.h"
#include "engine/script/ScriptRunner.h"

namespace {

void Play(HeadlessHost& host, const std::string& script) {
    std::ostringstream out, err;
    ScriptRunner runner(host, out, err);
    std::istringstream in(script);
    if (runner.Run(in) != 0) throw std::runtime_error(err.str());
}

void BM_FrameWithEveryAdvertisement(benchmark::State& state) {
    CommandLine options;
    options.mode = CommandLine::Mode::Headless;
    options.dataDir = "/tmp/hearthside-adframe-bench";
    options.ads = "fill";
    options.seed = 1;
    options.firstSceneFolders.push_back(HEARTHSIDE_BENCH_DIR "/../tests/Scripts/Flow");
    std::ostringstream sink;
    HeadlessHost host(options, sink);
    std::string error;
    if (!host.Start(error)) throw std::runtime_error(error);
    Play(host,
         "scene Main\ntap /UI/HowTo/Close\nwait 0.6\n"
         "tap /UI/MenuLayer/MenuButton\ntap /UI/MenuLayer/MenuBG/MenuPanel/Hint\n"
         "tap /UI/MenuLayer/HintPanel/Watch\n");
    HouseAdNetwork& ads = host.services().Ads();
    if (ads.OnScreen() != "rewarded" || ads.BannersOnScreen() != 2 ||
        !host.engine().FindObject("/UI/NativePanel")->ActiveSelf())
        throw std::runtime_error("the scene does not hold every advertisement:\n" + sink.str());
    for (auto _ : state) {
        host.RunFrame(1.0 / 60.0);
        sink.str("");
    }
    if (ads.OnScreen() != "rewarded") throw std::runtime_error("the advertisement left the screen");
}
BENCHMARK(BM_FrameWithEveryAdvertisement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
