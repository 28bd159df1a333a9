// Time to build the main window with all its controls.
#include "BenchMain.h"
#include "forms/Window1.h"

#include <QApplication>

#include <benchmark/benchmark.h>


static void BM_BuildWindow1(benchmark::State &state)
{
    for (auto _ : state) {
        auto *window = new Window1;
        benchmark::DoNotOptimize(window->content());
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    state.counters["controls"] = double(forms::mainWindowRows().size());
}
BENCHMARK(BM_BuildWindow1)->Unit(benchmark::kMillisecond);

// Building and showing it for the first time (polish, layout, first paint).
static void BM_BuildAndShowWindow1(benchmark::State &state)
{
    for (auto _ : state) {
        Window1 window;
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.content()->grab());
    }
}
BENCHMARK(BM_BuildAndShowWindow1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return runOffscreen(argc, argv); }
