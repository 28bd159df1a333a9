// The routing panel: one edit with its full panel redraw (a press of "<<" or
// ">>" on a selected loop), and a preset selection with the routing display,
// each until the widgets have repainted. Presets alternate between two
// orders, so every selection repaints the panel's cells.
#include "BenchMain.h"
#include "app/App.h"
#include "data/Module1.h"
#include "editors/routing/RoutingEditor.h"
#include "forms/Window1.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>

namespace {

App *app = nullptr;

// L1, L2 as a mix point with L3 in its branch, L4 with spill-over, L5, L6 as
// a mix point with a free input, VL, BM.
constexpr std::array<std::uint8_t, 8> kRow0{0, 97, 19, 4, 101, 6, 7, 12};
constexpr std::array<std::uint8_t, 8> kRow1{15, 2, 15, 15, 11, 15, 15, 15};

void giveOddPresetsAnotherOrder()
{
    for (int p = 1; p < 361; p += 2)
        for (int c = 0; c < 8; ++c) {
            app->module().SysExBuffer[p][8 + c] = kRow0[c];
            app->module().SysExBuffer[p][20 + c] = kRow1[c];
        }
}

void selectPreset(int row)
{
    app->window().control<QListWidget>("List_Preset")->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void BM_EditWithPanelRedraw(benchmark::State &state)
{
    selectPreset(0);
    app->routingEditor().ChangeLpImg(2); // L3
    QApplication::processEvents();
    QPushButton *left = app->window().control<QPushButton>("LeftShiftBtn");
    QPushButton *right = app->window().control<QPushButton>("RightShiftBtn");
    bool toLeft = true;
    for (auto _ : state) {
        (toLeft ? left : right)->click(); // runs the edit, writes the record, repaints the cells
        QApplication::processEvents();    // the widgets repaint what changed
        toLeft = !toLeft;
    }
}
BENCHMARK(BM_EditWithPanelRedraw)->Unit(benchmark::kMicrosecond);

void BM_SelectPresetWithRoutingDisplay(benchmark::State &state)
{
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 361;
        selectPreset(row); // the preset page and the routing panel
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SelectPresetWithRoutingDisplay)->Unit(benchmark::kMicrosecond);

void BM_RoutingDisplayOnly(benchmark::State &state)
{
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 361;
        app->routingEditor().presetShown(row);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RoutingDisplayOnly)->Unit(benchmark::kMicrosecond);

// The same without the repaint: the model and the setting of the 54 cells.
void BM_RoutingDisplayWithoutRepaint(benchmark::State &state)
{
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 361;
        app->routingEditor().presetShown(row);
    }
    QApplication::processEvents();
}
BENCHMARK(BM_RoutingDisplayWithoutRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return runOnShownApp(argc, argv, app, giveOddPresetsAnotherOrder); }
