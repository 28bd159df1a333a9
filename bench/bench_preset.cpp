// Selecting a preset: the full redisplay of the preset page that a click in
// the preset list runs (title, combination, 64 selectors), and the filling
// of the preset lists that every full display refresh runs.
#include "BenchMain.h"
#include "app/App.h"
#include "editors/preset/PresetEditor.h"
#include "forms/Window1.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>


namespace {

App *app = nullptr;

void BM_SelectPreset(benchmark::State &state)
{
    auto *list = app->window().control<QListWidget>("List_Preset");
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 361;
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect); // runs List_Preset_Change
        QApplication::processEvents(); // the widgets repaint what changed
    }
}
BENCHMARK(BM_SelectPreset)->Unit(benchmark::kMicrosecond);

void BM_InitialDisplay(benchmark::State &state)
{
    for (auto _ : state) {
        app->InitialDisplay();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InitialDisplay)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return runOnShownApp(argc, argv, app); }
