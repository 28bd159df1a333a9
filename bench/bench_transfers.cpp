// Timing of DATA DUMP and DATA LOAD on the GUI thread, the program on the
// fake MIDI system with the simulated unit on its ports.
//
//   BM_DumpTick             one tick of the dump dialog: a packet written, the progress shown
//   BM_LoadTick/N           one receive tick of the load dialog that finds about N events
//                           waiting: 79 is a tick at full MIDI speed, 390 one after half a
//                           second without ticks, 4000 an input queue all but full (4096),
//                           4400 more than it holds: the tick reads the 4096 kept events,
//                           then the overflow, and ends the load
//   BM_DumpOnRealTimers     the whole dump on its timers: total seconds, the spread of the
//                           tick intervals and the time each tick takes (median, worst)
//   BM_LoadOnRealTimers     the whole load from a unit sending at full speed: total seconds
//                           against the wire time, and the time each tick takes
//
// The real-timer runs take some 25 s each.

#include "BenchMain.h"
#include "app/App.h"
#include "data/Module1.h"
#include "forms/Window1.h"
#include "support/FakeMidi.h"
#include "support/PopupChoice.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnit.h"
#include "transfers/DataLoadJob.h"
#include "transfers/Transfers.h"
#include "transfers/Window2.h"
#include "transfers/Window3.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono;

// The program with the unit on device 0 (its MIDI IN) and 1 (its MIDI OUT),
// both ports chosen; every question answered Yes.
struct Rig {
    ScriptedPrompts *prompts = nullptr;
    FakeMidiBackend *midi = nullptr;
    std::unique_ptr<App> app;
    SimulatedUnit unit;
    ManualClock manual;

    explicit Rig(bool realClock)
    {
        auto p = std::make_unique<ScriptedPrompts>();
        prompts = p.get();
        auto m = std::make_unique<FakeMidiBackend>(std::vector<std::optional<FakeDevice>>{
            FakeDevice{"VARLOX MIDI IN", false, true}, FakeDevice{"VARLOX MIDI OUT", true, false}});
        midi = m.get();
        app = std::make_unique<App>(std::move(m), std::move(p));
        app->start();
        unit.attach(*midi, 0, 1);
        if (realClock)
            unit.sendAtWireSpeed([] { return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()); });
        else
            unit.sendAtWireSpeed(manual.reader());
        for (int k = 0; k < varlox::kPacketCount; ++k)
            unit.image[k] = app->module().SysExBuffer[k];
        // Both ports chosen as a user does: the list opened, its first row taken.
        for (const char *menu : {"ChooseMidiOut_PopMenu", "ChooseMidiIn_PopMenu"})
            choosePopupRow(app->window().control<QComboBox>(QLatin1String(menu)), 0);
    }
    ~Rig() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class W>
    W *start(bool (App::*command)())
    {
        prompts->clear();
        prompts->answer(Prompts::Answer::Yes);
        (app.get()->*command)();
        return qobject_cast<W *>(app->transfers().openDialog());
    }
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void BM_DumpTick(benchmark::State &state)
{
    Rig rig(false);
    Window2 *dump = nullptr;
    for (auto _ : state) {
        if (!dump || dump->ended()) {
            state.PauseTiming();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            dump = rig.start<Window2>(&App::_DataDump_Action);
            state.ResumeTiming();
        }
        dump->Timer2_Action();
    }
}
BENCHMARK(BM_DumpTick)->Unit(benchmark::kMicrosecond);

void BM_LoadTick(benchmark::State &state)
{
    Rig rig(false);
    // The wire time of about N events (four bytes each).
    const auto gap = nanoseconds(std::int64_t(state.range(0)) * 4 * 1'000'000'000 / SimulatedUnit::kWireBytesPerSecond);
    Window3 *load = nullptr;
    std::size_t bytes = 0, drains = 0; // of the ticks that only drained
    for (auto _ : state) {
        state.PauseTiming();
        if (!load || load->ended()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            rig.manual.advance(60s); // whatever is left goes by
            load = rig.start<Window3>(&App::_DataLoad_Action);
            load->Timer1_Action();
        }
        rig.manual.advance(gap);
        const auto *job = static_cast<const DataLoadJob *>(load->job());
        const std::size_t before = job->received().size();
        state.ResumeTiming();
        load->Timer2_Action();
        state.PauseTiming();
        if (!load->ended()) {
            bytes += job->received().size() - before;
            ++drains;
        }
        state.ResumeTiming();
    }
    state.counters["bytes_per_tick"] = drains ? double(bytes) / double(drains) : 0;
}
BENCHMARK(BM_LoadTick)->Arg(79)->Arg(390)->Arg(4000)->Arg(4400)->Unit(benchmark::kMicrosecond);

// Runs a transfer command and then the event loop until the transfer ends,
// timing each tick of the working timer.
struct Timed {
    double totalS = 0;                               // from the command to the end
    std::vector<double> startsMs, tickMs, tickCpuMs; // tickCpuMs: the GUI thread's own CPU time
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Timed runOnTimers(Rig &rig, bool (App::*command)())
{
    Timed timed;
    QElapsedTimer clock;
    clock.start();
    TransferDialog *dialog = rig.start<TransferDialog>(command);
    if (!dialog)
        throw std::runtime_error("the transfer did not start");
    QTimer *working = dialog->findChild<QTimer *>(QStringLiteral("Timer2"));
    QObject::disconnect(working, &QTimer::timeout, dialog, nullptr);
    QObject::connect(working, &QTimer::timeout, dialog, [&, dialog] {
        const qint64 t0 = clock.nsecsElapsed();
        const double cpu0 = threadCpuMs();
        dialog->Timer2_Action();
        timed.startsMs.push_back(double(t0) / 1e6);
        timed.tickMs.push_back(double(clock.nsecsElapsed() - t0) / 1e6);
        timed.tickCpuMs.push_back(threadCpuMs() - cpu0);
    });
    QSignalSpy ended(dialog, &TransferDialog::transferEnded);
    ended.wait(60'000);
    timed.totalS = double(clock.nsecsElapsed()) / 1e9;
    return timed;
}

// Wall and thread CPU time of the ticks; the last tick apart (a load's last
// tick validates, accepts and redraws every page).
void reportTicks(benchmark::State &state, const Timed &timed)
{
    if (timed.tickMs.empty())
        return;
    const auto butLast = [](const std::vector<double> &v) { return std::vector<double>(v.begin(), v.end() - 1); };
    state.counters["tick_ms_median"] = median(timed.tickMs);
    state.counters["tick_ms_worst"] = worst(butLast(timed.tickMs));
    state.counters["tick_cpu_ms_median"] = median(timed.tickCpuMs);
    state.counters["tick_cpu_ms_worst"] = worst(butLast(timed.tickCpuMs));
    const auto cpu = butLast(timed.tickCpuMs);
    state.counters["tick_cpu_worst_at"] = double(std::max_element(cpu.begin(), cpu.end()) - cpu.begin());
    state.counters["last_tick_ms"] = timed.tickMs.back();
    state.counters["ticks"] = double(timed.tickMs.size());
}

void BM_DumpOnRealTimers(benchmark::State &state)
{
    for (auto _ : state) {
        Rig rig(true);
        const Timed timed = runOnTimers(rig, &App::_DataDump_Action);
        state.counters["total_s"] = timed.totalS;
        std::vector<double> intervals;
        for (std::size_t i = 1; i < timed.startsMs.size(); ++i)
            intervals.push_back(timed.startsMs[i] - timed.startsMs[i - 1]);
        state.counters["interval_ms_median"] = median(intervals);
        state.counters["interval_ms_worst"] = worst(intervals);
        state.counters["interval_ms_least"] = intervals.empty() ? 0 : *std::min_element(intervals.begin(), intervals.end());
        state.counters["packets"] = double(rig.unit.packetsReceived.size());
        reportTicks(state, timed);
    }
}
BENCHMARK(BM_DumpOnRealTimers)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LoadOnRealTimers(benchmark::State &state)
{
    for (auto _ : state) {
        Rig rig(true);
        const Timed timed = runOnTimers(rig, &App::_DataLoad_Action);
        const double wire = double(varlox::kImageSize) / SimulatedUnit::kWireBytesPerSecond;
        state.counters["total_s"] = timed.totalS;
        state.counters["wire_s"] = wire;
        state.counters["past_request_and_wire_s"] = timed.totalS - 1.0 - wire;
        state.counters["accepted"] = rig.app->module().SysExType == 1 ? 1 : 0;
        reportTicks(state, timed);
    }
}
BENCHMARK(BM_LoadOnRealTimers)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) { return runOffscreen(argc, argv); }
