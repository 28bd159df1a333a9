// Timing of the Update Firmware command's split of a 10 MB firmware file
// into its messages (in memory, and read from a file). The split must stay
// under 50 ms, since the command runs it on the GUI thread before the dialog
// opens.
//
// The split writes about 10 MB of rows. Repeated in one process, those come
// from memory the allocator keeps; the first update of a run gets fresh pages
// from the system, whose first touch can cost more than the split itself. The
// FreshMemory variant hands freed memory back to the system before each run.
#include "transfers/core/FirmwareSplitter.h"

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = 10'000'000;

// Full-size messages of random 7-bit data, two stray bytes before every
// 16th of them, and the end message last.
std::vector<std::uint8_t> TenMegabyteFirmware() {
    std::vector<std::uint8_t> file;
    file.reserve(kFileBytes + 200);
    std::mt19937 gen(1);
    const std::size_t length = transfers::kFirmwareMaxMessageBytes;
    for (std::size_t n = 0; file.size() + length + 2 < kFileBytes; ++n) {
        if (n % 16 == 0) file.insert(file.end(), {0x0D, 0x0A});
        file.push_back(0xF0);
        for (std::size_t i = 1; i + 1 < length; ++i)
            file.push_back(i == 13 ? 0x00 : static_cast<std::uint8_t>(gen() & 0x7F)); // no early end message
        file.push_back(0xF7);
    }
    std::vector<std::uint8_t> end(20, 0x11);
    end.front() = 0xF0;
    end[13] = '0';
    end[14] = '1';
    end.back() = 0xF7;
    file.insert(file.end(), end.begin(), end.end());
    return file;
}

// The whole file must have been split, up to the end message.
void CheckWhole(benchmark::State &state, const transfers::FirmwareSplit &r) {
    if (!r.ok() || !r.endMessage) state.SkipWithError(("split failed: " + r.error).c_str());
    state.counters["messages"] = static_cast<double>(r.messages.rows.size());
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Times `split` (which returns a FirmwareSplit) over `bytes` bytes of file.
template <class Split>
void TimeSplits(benchmark::State &state, std::size_t bytes, bool freshMemory, Split split) {
    for (auto _ : state) {
        if (freshMemory) {
            state.PauseTiming();
            ReleaseFreedMemory();
            state.ResumeTiming();
        }
        transfers::FirmwareSplit r = split();
        benchmark::DoNotOptimize(r.messages.rows.data());
        state.PauseTiming();
        CheckWhole(state, r);
        r = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

void SplitInMemory(benchmark::State &state, bool freshMemory) {
    const std::vector<std::uint8_t> file = TenMegabyteFirmware();
    TimeSplits(state, file.size(), freshMemory, [&file] { return transfers::splitFirmware(file); });
}

void BM_SplitFirmware10MB(benchmark::State &state) { SplitInMemory(state, false); }
BENCHMARK(BM_SplitFirmware10MB)->Unit(benchmark::kMillisecond);

void BM_SplitFirmware10MB_FreshMemory(benchmark::State &state) { SplitInMemory(state, true); }
BENCHMARK(BM_SplitFirmware10MB_FreshMemory)->Unit(benchmark::kMillisecond);

// Reference for the FreshMemory figure: only getting and zeroing 10 MB of
// fresh memory, as many bytes as the split's rows.
void BM_FreshMemory10MB(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        ReleaseFreedMemory();
        state.ResumeTiming();
        std::vector<std::uint8_t> rows(kFileBytes);
        benchmark::DoNotOptimize(rows.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FreshMemory10MB)->Unit(benchmark::kMillisecond);

void BM_ReadFirmwareFile10MB(benchmark::State &state) {
    const std::vector<std::uint8_t> file = TenMegabyteFirmware();
    const fs::path path = fs::temp_directory_path() / ("bench_firmware_" + std::to_string(std::random_device{}()) + ".syx");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    TimeSplits(state, file.size(), false, [&path] { return transfers::readFirmwareFile(path); });
    std::error_code ec;
    fs::remove(path, ec);
}
BENCHMARK(BM_ReadFirmwareFile10MB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
