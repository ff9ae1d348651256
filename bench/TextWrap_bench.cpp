// Laying out one label: a single long word (text written without spaces breaks anywhere) and
// the same length in short words, at 16k and 64k characters. The layout should grow in step
// with the text: 4 times the characters, about 4 times the time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextWrap.h"

namespace {

// A label 300 dp wide with 16 dp letters on a 2x screen.
constexpr float kPixelHeight = 32.0f;
constexpr float kWidthPx = 600.0f;

std::u32string LongWord(std::size_t length) {
    std::u32string s;
    for (std::size_t i = 0; s.size() < length; ++i) s.push_back(U"Hearthside"[i % 10]);
    return s;
}

std::u32string ShortWords(std::size_t length) {
    std::u32string s;
    while (s.size() < length) s += U"lodge key ";
    s.resize(length);
    return s;
}

void Wrap(benchmark::State& state, const std::u32string& text) {
    const Font* font = Font::Regular();
    if (!font) {
        state.SkipWithError("DejaVuSans.ttf is missing");
        return;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        auto wrapped = WrapLines(*font, text, kPixelHeight, kWidthPx);
        lines = wrapped.size();
        benchmark::DoNotOptimize(wrapped.data());
    }
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_WrapOneLongWord(benchmark::State& state) {
    Wrap(state, LongWord(static_cast<std::size_t>(state.range(0))));
}
void BM_WrapShortWords(benchmark::State& state) {
    Wrap(state, ShortWords(static_cast<std::size_t>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_WrapOneLongWord)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapShortWords)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
