// Start-up figures of the editor:
//   - process start to the window shown with the full display, against a
//     process that shows an empty window of the same size (this program
//     starts itself as the child; the child reports "shown" on stdout), each
//     on its own and both alternating in one benchmark with their medians
//     and ratio;
//   - the same without the process start: building and showing in-process;
//   - File Open of a valid file to a finished redisplay.
// (Peak memory at start-up: bench_startup_memory, a fresh process.)
// Runs under whatever platform QT_QPA_PLATFORM names (offscreen works).
#include "BenchMain.h"
#include "app/App.h"
#include "ui/Prompts.h"
#include "data/Module1.h"
#include "forms/Window1.h"
#include "midi/MidiBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QtWidgets/qtestsupport_widgets.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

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
    int messages = 0;
    void message(const QString &) override { ++messages; }
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    QString openFileName(const QString &) override { return file; }
    QString saveFileName(const QString &) override { return {}; }
};

const char *const kChildFlag = "--startup-child=";

// Child process: shows the window, reports, then waits to be killed.
int runChild(const char *what)
{
    int argc = 1;
    char name[] = "bench_startup_child";
    char *argv[] = {name, nullptr};
    QApplication qapp(argc, argv);
    std::unique_ptr<App> app;
    std::unique_ptr<QMainWindow> empty;
    QWidget *shown = nullptr;
    if (std::strcmp(what, "app") == 0) {
        app = App::createForProgram(); // exactly as main() does
        shown = &app->window();
    } else {
        empty = std::make_unique<QMainWindow>();
        empty->resize(Window1::DesignWidth, Window1::DesignHeight);
        shown = empty.get();
    }
    shown->show();
    (void)QTest::qWaitForWindowExposed(shown);
    QApplication::processEvents();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return qapp.exec();
}

// Seconds from starting a child process to its "shown" report.
double startChildToShown(benchmark::State &state, const char *what)
{
    const QString self = QCoreApplication::applicationFilePath();
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    child.start(self, {QString::fromLatin1(kChildFlag) + QLatin1String(what)});
    while (!child.canReadLine() && child.waitForReadyRead(10000)) {
    }
    const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    if (!child.readLine().startsWith("shown"))
        state.SkipWithError("child did not show its window");
    child.kill();
    child.waitForFinished();
    return seconds;
}

void processStartToShown(benchmark::State &state, const char *what)
{
    for (auto _ : state)
        state.SetIterationTime(startChildToShown(state, what));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ProcessStartToShownEditor(benchmark::State &state) { processStartToShown(state, "app"); }
BENCHMARK(BM_ProcessStartToShownEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessStartToShownEmptyWindow(benchmark::State &state) { processStartToShown(state, "empty"); }
BENCHMARK(BM_ProcessStartToShownEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The start-up target compares the two within one run. Here each iteration
// starts the editor and then the empty window, so that a change in the
// machine's load hits both alike; the counters are the medians in
// milliseconds and the ratio of the medians (the iteration time is the
// editor's).
void BM_ProcessStartToShownEditorOverEmpty(benchmark::State &state)
{
    std::vector<double> editor;
    std::vector<double> empty;
    for (auto _ : state) {
        editor.push_back(startChildToShown(state, "app"));
        empty.push_back(startChildToShown(state, "empty"));
        state.SetIterationTime(editor.back());
    }
    state.counters["editor_ms"] = median(editor) * 1e3;
    state.counters["empty_ms"] = median(empty) * 1e3;
    state.counters["ratio"] = median(empty) > 0 ? median(editor) / median(empty) : 0.0;
}
BENCHMARK(BM_ProcessStartToShownEditorOverEmpty)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_InProcessStartupToShownWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const std::unique_ptr<App> app = App::createForProgram();
        app->window().show();
        (void)QTest::qWaitForWindowExposed(&app->window());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InProcessStartupToShownWindow)->Unit(benchmark::kMillisecond);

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
    auto owned = std::make_unique<OpenThisFile>();
    OpenThisFile &prompts = *owned;
    prompts.file = path;
    App app(std::make_unique<NoMidi>(), std::move(owned));
    app.start();
    app.window().show();
    (void)QTest::qWaitForWindowExposed(&app.window());
    for (auto _ : state) {
        app._FileOpen_Action();
        QApplication::processEvents();
    }
    if (prompts.messages != 0)
        state.SkipWithError("the file was refused");
}
BENCHMARK(BM_FileOpenToRedisplay)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0)
        return runChild(argv[1] + std::strlen(kChildFlag));
    QApplication qapp(argc, argv);
    return runBenchmarks(argc, argv);
}
