// Showing the GLOBAL SETTING page from the image: the editor's displayAll()
// (DisplayGlobalComboBox and DisplayUtiliity), as every full display refresh
// runs it (101 selectors). Once with the same image each time, once alternating between
// two images that differ in every target and setting, so that every selector
// moves; and the latter with the page shown and repainted. Also what the
// editor adds to start-up besides its display: binding its 101 handlers.
#include "BenchMain.h"
#include "app/App.h"
#include "data/Module1.h"
#include "editors/global/GlobalEditor.h"
#include "forms/ControlArrays.h"
#include "forms/Window1.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

App *app = nullptr;

using Record = std::array<std::uint8_t, 128>;

// Packets 510 and 511 of the defaults, and of an image where every target,
// MIDI IN CH, OUT/THRU and every utility setting holds another row.
std::array<std::array<Record, 2>, 2> images()
{
    const auto &m = app->module();
    std::array<Record, 2> defaults{m.SysExBuffer[varlox::kGlobalMidiPacket], m.SysExBuffer[varlox::kUtilityPacket]};
    std::array<Record, 2> other{};
    for (int t = 0; t < 20; ++t) {
        other[0][4 * t] = static_cast<std::uint8_t>(t % 16 + 64); // V.OFF "OFF"
        other[0][4 * t + 1] = static_cast<std::uint8_t>(t + 1);
        other[0][4 * t + 2] = static_cast<std::uint8_t>(t + 2);
    }
    other[0][120] = 16;
    other[0][121] = 1;
    const std::array<std::uint8_t, 19> utility{1, 0, 0, 0, 5, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};
    std::copy(utility.begin(), utility.end(), other[1].begin());
    return {defaults, other};
}

void display(benchmark::State &state, bool alternate, bool repaint)
{
    auto &m = app->module();
    GlobalEditor &editor = app->globalEditor();
    const auto both = images();
    int n = 0;
    for (auto _ : state) {
        if (alternate) {
            n ^= 1;
            m.SysExBuffer[varlox::kGlobalMidiPacket] = both[n][0];
            m.SysExBuffer[varlox::kUtilityPacket] = both[n][1];
        }
        editor.displayAll();
        if (repaint)
            QApplication::processEvents();
    }
}

void BM_DisplayGlobalSameImage(benchmark::State &state) { display(state, false, false); }
BENCHMARK(BM_DisplayGlobalSameImage)->Unit(benchmark::kMicrosecond);

void BM_DisplayGlobalEverySelectorMoves(benchmark::State &state) { display(state, true, false); }
BENCHMARK(BM_DisplayGlobalEverySelectorMoves)->Unit(benchmark::kMicrosecond);

void BM_DisplayGlobalEverySelectorMovesPageShown(benchmark::State &state)
{
    auto *tabs = app->window().control<QTabWidget>("TabPanel1");
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    display(state, true, true);
    tabs->setCurrentIndex(0);
}
BENCHMARK(BM_DisplayGlobalEverySelectorMovesPageShown)->Unit(benchmark::kMicrosecond);

// Building the editor on a fresh window: its handlers are bound by name.
void BM_GlobalEditorConstruction(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window1>();
        auto arrays = std::make_unique<ControlArrays>(*window);
        auto module = std::make_unique<varlox::Module1>();
        state.ResumeTiming();
        GlobalEditor editor(*window, *module, *arrays);
        benchmark::DoNotOptimize(&editor);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GlobalEditorConstruction)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

int main(int argc, char **argv) { return runOnShownApp(argc, argv, app); }
