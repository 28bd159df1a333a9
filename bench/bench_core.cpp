// Timing of the whole-image operations: validation and acceptance (File Open,
// end of DATA LOAD), serialisation (Save As, DATA DUMP) and change detection
// (File New / Open, DATA LOAD).
#include "data/Module1.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<varlox::Module1> AcceptedDefaults() {
    auto m = std::make_unique<varlox::Module1>();
    m->InitialLoad();
    m->ArrangeData();
    return m;
}

void BM_CheckInputArrangeData(benchmark::State &state) {
    auto m = AcceptedDefaults();
    m->MakeOutputFile();
    const std::vector<std::uint8_t> image(m->OutBuffer.begin(), m->OutBuffer.end());
    for (auto _ : state) {
        bool ok = m->AcceptIncoming(image);
        benchmark::DoNotOptimize(ok);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CheckInputArrangeData)->Unit(benchmark::kMicrosecond);

void BM_MakeOutputFile(benchmark::State &state) {
    auto m = AcceptedDefaults();
    for (auto _ : state) {
        m->MakeOutputFile();
        benchmark::DoNotOptimize(m->OutBuffer.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MakeOutputFile)->Unit(benchmark::kMicrosecond);

void BM_SysExChange(benchmark::State &state) {
    auto m = AcceptedDefaults();
    m->SysExBuffer[511][127] = 1; // a difference only at the very end
    for (auto _ : state) {
        m->SysExChange();
        benchmark::DoNotOptimize(m->ChangeCheck);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SysExChange)->Unit(benchmark::kMicrosecond);

void BM_InitialLoad(benchmark::State &state) {
    auto m = std::make_unique<varlox::Module1>();
    for (auto _ : state) {
        m->InitialLoad();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InitialLoad)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
