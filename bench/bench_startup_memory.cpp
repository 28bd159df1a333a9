// Peak memory of a fresh process that starts the editor as main() does and
// shows its window, reported as the counter peak_MB (maximum resident set).
#include "BenchMain.h"
#include "app/App.h"
#include "forms/Window1.h"

#include <QApplication>
#include <QtWidgets/qtestsupport_widgets.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

void BM_PeakMemoryAtStartup(benchmark::State &state)
{
    for (auto _ : state) {
        const std::unique_ptr<App> app = App::createForProgram();
        app->window().show();
        (void)QTest::qWaitForWindowExposed(&app->window());
        QApplication::processEvents();
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_PeakMemoryAtStartup)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    return runBenchmarks(argc, argv);
}
