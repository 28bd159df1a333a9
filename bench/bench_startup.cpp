// Start-up figures of the editor:
//   - the program's start-up to the window shown with the full display,
//     against an empty window of the same size;
//   - File Open of a valid file to a finished redisplay.
// (Peak memory at start-up: bench_startup_memory, a fresh process.)
// Runs under whatever platform QT_QPA_PLATFORM names (offscreen works).
#include "app/App.h"
#include "app/Prompts.h"
#include "data/Module1.h"
#include "forms/Window1.h"
#include "midi/MidiBackend.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtWidgets/qtestsupport_widgets.h>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// No MIDI devices, and a prompt that always opens one file.
class NoMidi : public MidiBackend {
public:
    int countDevices() override { return 0; }
    std::optional<MidiKitDeviceInfo> deviceInfo(int) override { return std::nullopt; }
    int openInput(int, int, std::unique_ptr<MidiPort> &) override { return -9999; }
    int openOutput(int, int, int, std::unique_ptr<MidiPort> &) override { return -9999; }
};

class OpenThisFile : public Prompts {
public:
    QString file;
    void message(const QString &) override {}
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    QString openFileName(const QString &) override { return file; }
    QString saveFileName(const QString &) override { return {}; }
};

void BM_StartupToShownWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const std::unique_ptr<App> app = App::createForProgram();
        app->window().show();
        (void)QTest::qWaitForWindowExposed(&app->window());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartupToShownWindow)->Unit(benchmark::kMillisecond);

void BM_EmptyWindowSameSize(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow w;
        w.resize(1150, 770);
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_EmptyWindowSameSize)->Unit(benchmark::kMillisecond);

void BM_FileOpenToRedisplay(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.syx"));
    {
        auto m = std::make_unique<varlox::Module1>();
        m->InitialLoad();
        m->ArrangeData();
        m->MakeOutputFile();
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char *>(m->OutBuffer.data()), m->OutBuffer.size());
    }
    auto prompts = std::make_unique<OpenThisFile>();
    prompts->file = path;
    App app(std::make_unique<NoMidi>(), std::move(prompts));
    app.start();
    app.window().show();
    (void)QTest::qWaitForWindowExposed(&app.window());
    for (auto _ : state) {
        app._FileOpen_Action();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FileOpenToRedisplay)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
