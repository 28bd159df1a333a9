// DATA DUMP and DATA LOAD as jobs, run tick by tick against the simulated
// unit: what reaches the unit, what is collected, and how each job ends.

#include "data/Packet.h"
#include "midi/MidiKit.h"
#include "support/FakeMidi.h"
#include "support/SimulatedUnit.h"
#include "transfers/DataDumpJob.h"
#include "transfers/DataLoadJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Outcome = DataLoadJob::Outcome;

constexpr int kOut = 0, kIn = 1;

// A unit on output 0 and input 1, its image filled with a pattern.
struct UnitOnTheWire : ::testing::Test {
    FakeMidiBackend backend{{FakeDevice{"Out", false, true}, FakeDevice{"In", true, false}}};
    MidiKit kit{backend};
    SimulatedUnit unit;
    MidiKitStream out{kit}, in{kit};

    void SetUp() override
    {
        unit.attach(backend, kOut, kIn);
        for (int k = 0; k < varlox::kPacketCount; ++k)
            for (int j = 0; j < varlox::kDataBytes; ++j)
                unit.image[k][j] = std::uint8_t((3 * k + j) % 128);
        ASSERT_EQ(out.OpenOutput(kOut, 10000, 0), 0);
    }
};

// ---- DATA DUMP -------------------------------------------------------------------

struct DumpJob : UnitOnTheWire {
    Bytes image = serialised(7);

    // An image whose data bytes hold a pattern of their own.
    static Bytes serialised(int seed)
    {
        SimulatedUnit source;
        for (int k = 0; k < varlox::kPacketCount; ++k)
            for (int j = 0; j < varlox::kDataBytes; ++j)
                source.image[k][j] = std::uint8_t((seed * k + j + 1) % 128);
        return source.serialisedImage();
    }
    std::span<const std::uint8_t, varlox::kImageSize> whole(const Bytes &b) { return std::span(b).first<varlox::kImageSize>(); }
};

TEST_F(DumpJob, SendsEveryPacketInOrderOnePerStepThenFinishes)
{
    DataDumpJob job(out, whole(image));
    std::vector<int> percents;
    for (int k = 0; k < varlox::kPacketCount; ++k) {
        job.step();
        ASSERT_FALSE(job.finished());
        ASSERT_EQ(unit.packetsReceived.size(), std::size_t(k + 1));
        EXPECT_EQ(job.progress().value, k);
        percents.push_back(job.progress().percent);
    }
    job.step();
    EXPECT_TRUE(job.finished());
    job.step(); // a finished job does nothing more

    std::vector<int> order(varlox::kPacketCount);
    std::iota(order.begin(), order.end(), 0);
    EXPECT_EQ(unit.packetsReceived, order);
    EXPECT_EQ(unit.serialisedImage(), image);
    ASSERT_EQ(backend.writes.size(), std::size_t(varlox::kPacketCount)); // nothing refused, nothing more
    for (const auto &w : backend.writes)
        EXPECT_EQ(w.result, 0);
    EXPECT_EQ(percents[4], 0);
    EXPECT_EQ(percents[5], 1);
    EXPECT_EQ(percents[499], 99);
    EXPECT_EQ(percents[500], 100);
    EXPECT_EQ(percents[511], 100);
    EXPECT_EQ(job.progress().maximum, 505);
    EXPECT_EQ(job.packetsSent(), varlox::kPacketCount);
}

TEST_F(DumpJob, CancelAfterPacketKSendsNoMore)
{
    for (int k : {-1, 0, 200, 510}) {
        SCOPED_TRACE(k);
        unit.packetsReceived.clear();
        DataDumpJob job(out, whole(image));
        for (int i = 0; i <= k; ++i)
            job.step();
        job.cancel();
        EXPECT_FALSE(job.finished()); // the next tick ends it
        job.step();
        EXPECT_TRUE(job.finished());
        job.step();
        std::vector<int> expected(std::size_t(k + 1));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(unit.packetsReceived, expected);
    }
}

TEST_F(DumpJob, SendsTheImageAsItWasWhenTheJobWasMade)
{
    DataDumpJob job(out, whole(image));
    job.step();
    const Bytes original = image;
    image = serialised(11); // the caller's buffer changes during the dump
    while (!job.finished())
        job.step();
    EXPECT_EQ(unit.serialisedImage(), original);
}

// ---- DATA LOAD -------------------------------------------------------------------

// The unit answers at full MIDI speed; each tick is 100 ms of its clock.
struct LoadJob : UnitOnTheWire {
    ManualClock clock;

    void SetUp() override
    {
        UnitOnTheWire::SetUp();
        unit.sendAtWireSpeed(clock.reader());
        openInput(transfers::kLoadInputEvents);
    }
    void openInput(int events)
    {
        ASSERT_EQ(in.OpenInput(kIn, events), 0);
        in.SetFilter(midi::kSysExOnlyFilter);
    }
    // One tick of the receive timer, `gap` after the last.
    void tick(DataLoadJob &job, std::chrono::nanoseconds gap = 100ms)
    {
        clock.advance(gap);
        job.step();
    }
    // Ticks until the job finishes or 400 ticks have run.
    void run(DataLoadJob &job)
    {
        for (int n = 0; n < 400 && !job.finished(); ++n)
            tick(job);
    }
    // The job finished at the first tick after the answer's last byte arrived.
    void expectDoneAtTheTickAfterTheLastByte()
    {
        EXPECT_GE(clock.now, unit.lastArrival());
        EXPECT_LT(clock.now - 100ms, unit.lastArrival());
    }
    Bytes received(const DataLoadJob &job) { return {job.received().begin(), job.received().end()}; }
};

TEST_F(LoadJob, SendsTheRequestFirstThenCollectsTheWholeAnswer)
{
    DataLoadJob job(in, out);
    job.step(); // the first tick, one second after the dialog opened
    EXPECT_TRUE(job.requestSent());
    EXPECT_EQ(unit.dumpRequests, 1);
    ASSERT_EQ(backend.writes.size(), 1u);
    EXPECT_EQ(backend.writes[0].message, Bytes(varlox::kDumpRequest.begin(), varlox::kDumpRequest.end()));

    // 70656 bytes at 3,125 bytes a second: 22.61 s, done at the tick after.
    std::vector<int> percents;
    while (!job.finished() && percents.size() < 400) {
        tick(job);
        percents.push_back(job.progress().percent);
    }
    EXPECT_EQ(job.outcome(), Outcome::Received);
    EXPECT_EQ(percents.size(), 227u); // 22.61 s of wire
    expectDoneAtTheTickAfterTheLastByte();
    EXPECT_EQ(received(job), unit.serialisedImage());
    EXPECT_EQ(job.progress().value, 531);
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(unit.dumpRequests, 1);
}

// The unit sends on while no tick runs (the GUI stalled), some 780 events
// a second, and the input's queue keeps what fits. A stall the queue covers
// loses nothing; a longer one ends the load at the next tick, which reads
// every kept event before the overflow behind them is reported.
TEST_F(LoadJob, AStallLosesNothingUnlessItOutlastsTheQueue)
{
    // A packet is 35 events: 34 of four bytes, the last of two.
    const auto bytesIn = [](std::size_t events) { return events / 35 * 138 + events % 35 * 4; };
    const auto eventsIn = [](std::size_t bytes) { return bytes / 138 * 35 + bytes % 138 / 4; };
    struct Case {
        const char *what;
        int queue; // events the input was opened for
        std::chrono::nanoseconds stall;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"half a second", transfers::kLoadInputEvents, 500ms, Outcome::Received},
        {"five seconds, just under what the queue holds", transfers::kLoadInputEvents, 5s, Outcome::Received},
        {"five and a half seconds, more than it holds", transfers::kLoadInputEvents, 5500ms, Outcome::Overflowed},
        {"half a second with room for 100 events", 100, 500ms, Outcome::Overflowed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        in.Close();
        openInput(c.queue);
        DataLoadJob job(in, out);
        job.step();
        for (int i = 0; i < 50; ++i)
            tick(job);
        ASSERT_FALSE(job.finished());
        const std::size_t before = job.received().size();
        tick(job, c.stall);
        if (c.outcome == Outcome::Overflowed) {
            EXPECT_TRUE(job.finished());
            EXPECT_EQ(job.outcome(), Outcome::Overflowed);
            EXPECT_EQ(job.received().size(), bytesIn(eventsIn(before) + std::size_t(c.queue)));
            Bytes image = unit.serialisedImage();
            image.resize(job.received().size());
            EXPECT_EQ(received(job), image); // every kept event, in order
        } else {
            run(job);
            EXPECT_EQ(job.outcome(), Outcome::Received);
            expectDoneAtTheTickAfterTheLastByte();
            EXPECT_EQ(received(job), unit.serialisedImage());
        }
        clock.advance(60s); // the rest of the answer goes by; the next load opens its own input
    }
}

TEST_F(LoadJob, EndsOnCancelAtTheNextTick)
{
    struct Case {
        const char *what;
        int ticksBeforeCancel; // -1: before the request went out
        bool requestSent;
    };
    for (const Case &c : std::vector<Case>{{"before the request", -1, false},
                                           {"right after the request", 0, true},
                                           {"amid the answer", 80, true}}) {
        SCOPED_TRACE(c.what);
        const int requests = unit.dumpRequests;
        DataLoadJob job(in, out);
        if (c.ticksBeforeCancel >= 0)
            job.step();
        for (int i = 0; i < c.ticksBeforeCancel; ++i)
            tick(job);
        const std::size_t before = job.received().size();
        job.cancel();
        EXPECT_FALSE(job.finished());
        tick(job);
        EXPECT_TRUE(job.finished());
        EXPECT_EQ(job.outcome(), Outcome::Cancelled);
        EXPECT_EQ(job.requestSent(), c.requestSent);
        EXPECT_EQ(unit.dumpRequests, requests + (c.requestSent ? 1 : 0));
        EXPECT_GE(job.received().size(), before); // the last tick still drained
        // The rest of the answer goes by; the next load opens its own input.
        clock.advance(30s);
        in.Close();
        openInput(transfers::kLoadInputEvents);
    }
}

TEST_F(LoadJob, ACancelAfterTheLastBytesArrivedStillReceives)
{
    DataLoadJob job(in, out);
    job.step();
    for (int i = 0; i < 226; ++i)
        tick(job);
    ASSERT_FALSE(job.finished());
    clock.advance(1s); // everything has arrived...
    job.cancel();      // ...and CANCEL comes before the tick
    job.step();
    EXPECT_EQ(job.outcome(), Outcome::Received);
    EXPECT_EQ(received(job), unit.serialisedImage());
}

TEST_F(LoadJob, AnswersThatAreNotTheImage)
{
    struct Case {
        const char *what;
        void (*set)(SimulatedUnit::Misbehaviour &);
        Outcome outcome; // after 300 ticks
        std::size_t size;
    };
    const std::vector<Case> cases = {
        // The collected bytes are the request and all but the last 8 bytes of the image.
        {"the request echoed first", [](auto &m) { m.echoRequest = true; }, Outcome::Received, 70656},
        // Validation finds the corrupted packet; the job only collects.
        {"a corrupted packet", [](auto &m) { m.corruptPacket = 300; }, Outcome::Received, 70656},
        // Bytes beyond the image are never stored; the image is whole.
        {"surplus bytes after the image", [](auto &m) { m.surplusBytes = 3000; }, Outcome::Received, 70656},
        // The progress stands still; only CANCEL ends it.
        {"a stall: the answer stops short", [](auto &m) { m.stopAfterBytes = 300 * 138; }, Outcome::Running, 300 * 138},
        // Poll says an event waits, every read fails: each tick still returns.
        {"poll true while read fails", [](auto &m) { m.failingReads = -1; m.failingReadResult = -10000; },
         Outcome::Running, 0},
        // A read that reports lost input ends the load.
        {"the input reports an overflow", [](auto &m) { m.failingReads = 1; }, Outcome::Overflowed, 0},
        // Real-time bytes that reach the input (a filter that lets them
        // through) are no part of the answer.
        {"real-time bytes inside words", [](auto &m) { m.realTimeInsideWords = 7; }, Outcome::Received, 70656},
        {"real-time events between events", [](auto &m) { m.realTimeBetweenEvents = 3; }, Outcome::Received, 70656},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeMidiBackend system{{FakeDevice{"Out", false, true}, FakeDevice{"In", true, false}}};
        MidiKit k(system);
        SimulatedUnit u;
        ManualClock t;
        u.attach(system, kOut, kIn);
        u.sendAtWireSpeed(t.reader());
        c.set(u.misbehave);
        MidiKitStream o(k), i(k);
        ASSERT_EQ(o.OpenOutput(kOut, 10000, 0), 0);
        ASSERT_EQ(i.OpenInput(kIn, transfers::kLoadInputEvents), 0);
        i.SetFilter(u.misbehave.realTimeInsideWords || u.misbehave.realTimeBetweenEvents ? 0 : midi::kSysExOnlyFilter);
        DataLoadJob job(i, o);
        job.step();
        for (int n = 0; n < 300 && !job.finished(); ++n) {
            t.advance(100ms);
            job.step();
        }
        EXPECT_EQ(job.outcome(), c.outcome);
        EXPECT_EQ(job.received().size(), c.size);
        const Bytes image = u.serialisedImage();
        const Bytes got(job.received().begin(), job.received().end());
        if (u.misbehave.echoRequest) {
            EXPECT_TRUE(std::equal(varlox::kDumpRequest.begin(), varlox::kDumpRequest.end(), got.begin()));
        } else if (u.misbehave.corruptPacket >= 0) {
            EXPECT_NE(got, image);
        } else if (c.size == image.size()) {
            EXPECT_EQ(got, image);
        } else {
            EXPECT_TRUE(std::equal(got.begin(), got.end(), image.begin()));
        }
        if (!job.finished()) {
            job.cancel();
            job.step();
            EXPECT_EQ(job.outcome(), Outcome::Cancelled);
        }
    }
}

} // namespace
