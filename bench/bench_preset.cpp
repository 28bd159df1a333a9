// Selecting a preset: the full redisplay of the preset page that a click in
// the preset list runs (title, combination, 64 selectors).
#include "app/Prompts.h"
#include "app/core/ValueLists.h"
#include "data/Module1.h"
#include "editors/preset/PresetEditor.h"
#include "forms/Window1.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

class NoPrompts : public Prompts {
public:
    void message(const QString &) override {}
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::Cancel; }
    QString openFileName(const QString &) override { return {}; }
    QString saveFileName(const QString &) override { return {}; }
};

struct Page {
    std::unique_ptr<varlox::Module1> module = std::make_unique<varlox::Module1>();
    Window1 window;
    NoPrompts prompts;
    PresetEditor editor{window, *module, prompts};

    Page()
    {
        for (const auto &[name, rows] : {std::pair{"List_Preset", 361}, {"List_AvPreset", 360}, {"List_PresetInSong", 5}}) {
            auto *list = window.control<QListWidget>(QLatin1String(name));
            for (int r = 0; r < rows; ++r)
                list->addItem(QString());
        }
        for (const auto &s : valuelists::selectorLists()) {
            const QString name = QString::fromStdString(s.name);
            if (!window.hasControl(name))
                continue;
            auto *box = window.control<QComboBox>(name);
            const QSignalBlocker block(box);
            for (const std::string &row : valuelists::rows(s.kind))
                box->addItem(QString::fromStdString(row));
        }
        module->InitialLoad();
        module->ArrangeData();
        editor.DisplayPresetLists();
        editor.DisplayCombination();
        editor.DisplayPresetComboBox();
        window.show();
    }
};

Page *page = nullptr;

void BM_SelectPreset(benchmark::State &state)
{
    auto *list = page->window.control<QListWidget>("List_Preset");
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 361;
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect); // runs List_Preset_Change
        QApplication::processEvents(); // let the widgets repaint what changed
    }
}
BENCHMARK(BM_SelectPreset)->Unit(benchmark::kMicrosecond);

void BM_DisplayPresetLists(benchmark::State &state)
{
    for (auto _ : state)
        page->editor.DisplayPresetLists();
}
BENCHMARK(BM_DisplayPresetLists)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    Page p;
    page = &p;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
