// Cost of fetching named pictures: the first load of every picture, and the
// fetches of one full routing panel repaint (54 cells) once they are loaded.
#include "app/Pictures.h"

#include <QGuiApplication>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <cstdlib>

static void BM_LoadEveryPictureCold(benchmark::State &state)
{
    for (auto _ : state) {
        QPixmapCache::clear();
        for (const QString &name : pictures::names())
            benchmark::DoNotOptimize(pictures::get(name));
    }
}
BENCHMARK(BM_LoadEveryPictureCold)->Unit(benchmark::kMicrosecond);

static void BM_PanelRepaintFetches(benchmark::State &state)
{
    const QStringList cells{"LpBlank1", "SignalBlank", "Mono0", "L1", "L2", "MIX00", "MIX01", "DryM", "MIX05",
                            "MIX04",    "L3",          "L4",    "BM", "VL", "L5",    "L6"};
    for (const QString &name : cells)
        pictures::get(name);
    for (auto _ : state)
        for (int i = 0; i < 54; ++i)
            benchmark::DoNotOptimize(pictures::get(cells[i % cells.size()]));
}
BENCHMARK(BM_PanelRepaintFetches)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
