// Cost of fetching named pictures: the first load of every picture, and the
// fetches of one full routing panel repaint (54 cells) once they are loaded.
#include "BenchMain.h"
#include "forms/Pictures.h"

#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <vector>

static void BM_LoadEveryPictureCold(benchmark::State &state)
{
    for (auto _ : state) {
        // Clearing happens inside the timed loop, so its own cost is counted in every iteration
        // along with the loads.
        QPixmapCache::clear();
        for (const pictures::PictureEntry &e : pictures::catalogue)
            benchmark::DoNotOptimize(pictures::get(e.id));
    }
}
BENCHMARK(BM_LoadEveryPictureCold)->Unit(benchmark::kMicrosecond);

static void BM_PanelRepaintFetches(benchmark::State &state)
{
    using pictures::PictureId;
    // Sixteen distinct pictures cycled with i % 16 over 54 fetches: 54 = 3 × 16 + 6, so the first
    // six are fetched four times and the rest three.
    const std::vector<PictureId> cells{PictureId::LpBlank1, PictureId::SignalBlank, PictureId::Mono0, PictureId::L1,
                                       PictureId::L2,       PictureId::MIX00,       PictureId::MIX01, PictureId::DryM,
                                       PictureId::MIX05,    PictureId::MIX04,       PictureId::L3,    PictureId::L4,
                                       PictureId::BM,       PictureId::VL,          PictureId::L5,    PictureId::L6};
    // One fetch of each before timing, so the loop below times only fetches of pictures already
    // loaded.
    for (PictureId id : cells)
        pictures::get(id);
    for (auto _ : state)
        for (int i = 0; i < 54; ++i)
            benchmark::DoNotOptimize(pictures::get(cells[i % cells.size()]));
}
BENCHMARK(BM_PanelRepaintFetches)->Unit(benchmark::kMicrosecond);

// Only a QApplication on the offscreen platform is made; no App or window exists while these run.
int main(int argc, char **argv) { return runOffscreen(argc, argv); }
