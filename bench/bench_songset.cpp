// The SONG / SET page, shown, so that every figure includes the repaint of
// what changed:
//   - its part of the full display refresh: the 99 song rows twice, the 40
//     set rows, the five slots and the 40 positions, with their selections,
//     alternating between two images whose every title and slot differ (a
//     list row given its own text again costs Qt nothing, so showing one
//     image twice would measure nothing);
//   - a song switch: a click on another visible row of the song list shows
//     its title, its five slots, the first slot's preset (the preset list
//     scrolls to it) and its tempo; Arg 0 runs the handler without the
//     repaint;
//   - a set-list switch: the 40 positions and the first position's song.
#include "BenchMain.h"
#include "app/App.h"
#include "data/Module1.h"
#include "data/Records.h"
#include "editors/songset/SongSetEditor.h"
#include "forms/Window1.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>

#include <algorithm>

namespace {

App *app = nullptr;
using Image = decltype(varlox::Module1::SysExBuffer);
Image images[2];

// Song s, slot p holds preset (7s + 3p + variant) % 360 at tempo 40 + (s + p) % 172;
// every song and preset title carries the variant.
void makeImage(Image &image, int variant)
{
    for (int s = 0; s < varlox::kSongCount; ++s) {
        auto &song = image[varlox::SongPacket(s)];
        for (int p = 0; p < varlox::kSongSlots; ++p) {
            const auto bytes = varlox::EncodeSongSlot({(7 * s + 3 * p + variant) % 360, 40 + (s + p) % 172});
            std::copy(bytes.begin(), bytes.end(), song.begin() + varlox::kSongSlotStride * p);
        }
        song[varlox::kSongTitle] = static_cast<std::uint8_t>('A' + variant);
    }
    for (int r = 0; r < varlox::kPresetPacketCount; ++r)
        image[r][varlox::kPresetTitle] = static_cast<std::uint8_t>('a' + variant);
    for (int t = 0; t < varlox::kSetCount; ++t)
        for (int i = 0; i < varlox::kSetPositions; ++i)
            image[varlox::SetPacket(t)][i] = static_cast<std::uint8_t>((i * 3 + t + variant) % varlox::kSongCount);
}

void BM_SongSetDisplayAll(benchmark::State &state)
{
    int variant = 0;
    for (auto _ : state) {
        variant ^= 1;
        app->module().SysExBuffer = images[variant];
        app->songSetEditor().displayAll();
        if (state.range(0))
            QApplication::processEvents(); // the widgets repaint what changed
    }
}
BENCHMARK(BM_SongSetDisplayAll)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// Alternates the selection of a list between its visible rows 3 and 4 (the
// change handler runs), from the first image shown afresh; the repaint
// follows when `repaint` is set.
void switchRows(benchmark::State &state, const char *listName, bool repaint)
{
    app->module().SysExBuffer = images[0];
    app->songSetEditor().displayAll();
    QApplication::processEvents();
    auto *list = app->window().control<QListWidget>(QLatin1String(listName));
    int row = 3;
    for (auto _ : state) {
        row ^= 7; // rows 3 and 4
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        if (repaint)
            QApplication::processEvents();
    }
}

void BM_SongSwitch(benchmark::State &state) { switchRows(state, "List_Song", state.range(0) != 0); }
BENCHMARK(BM_SongSwitch)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void BM_SetListSwitch(benchmark::State &state) { switchRows(state, "List_Set", true); }
BENCHMARK(BM_SetListSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runOnShownApp(argc, argv, app, [] {
        app->window().control<QTabWidget>(QStringLiteral("TabPanel1"))->setCurrentIndex(2); // SONG / SET
        QApplication::processEvents();
        for (int v = 0; v < 2; ++v) {
            images[v] = app->module().SysExBuffer;
            makeImage(images[v], v);
        }
    });
}
