// The MIDI layer over the fake MIDI system: what goes on the wire, what
// comes back, opens and closes.

#include "data/Packet.h"
#include "midi/MidiKit.h"
#include "support/FakeMidi.h"

#include <gtest/gtest.h>
#include <portmidi.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::array<std::uint8_t, 8> kRequest = varlox::kDumpRequest;

struct MidiKitFixture : ::testing::Test {
    // 0: output only, 1: both, 2: input only, 3: no information
    FakeMidiBackend backend{{FakeDevice{"A", false, true}, FakeDevice{"B", true, true},
                             FakeDevice{"C", true, false}, std::nullopt}};
    MidiKit kit{backend};
};

TEST_F(MidiKitFixture, DeviceListComesFromTheSystem)
{
    EXPECT_EQ(kit.CountDevices(), 4);
    ASSERT_TRUE(kit.DeviceInfo(1));
    EXPECT_EQ(kit.DeviceInfo(1)->Name, "B");
    EXPECT_TRUE(kit.DeviceInfo(1)->HasInput);
    EXPECT_TRUE(kit.DeviceInfo(1)->HasOutput);
    EXPECT_FALSE(kit.DeviceInfo(3));  // no information
    EXPECT_FALSE(kit.DeviceInfo(4));  // past the end
    EXPECT_FALSE(kit.DeviceInfo(-1));
}

TEST_F(MidiKitFixture, WriteSysExSendsTheFirstMessageOfTheBufferOnly)
{
    MidiKitStream out(kit);
    ASSERT_EQ(out.OpenOutput(0, 10000, 0), 0);

    // A 200-byte buffer: the 8-byte message, then zeros.
    const midi::SendBuffer buffer = midi::makeSendBuffer(kRequest);
    EXPECT_EQ(out.WriteSysEx(0, buffer), 0);
    // A buffer holding two messages: only the first goes out.
    Bytes two = {0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7};
    out.WriteSysEx(0, two);

    const auto &wire = backend.wire(0).messages;
    ASSERT_EQ(wire.size(), 2u);
    EXPECT_EQ(wire[0], Bytes(kRequest.begin(), kRequest.end()));
    EXPECT_EQ(wire[1], (Bytes{0xF0, 0x01, 0xF7}));
}

TEST_F(MidiKitFixture, WriteSysExRefusesABufferWithoutEnd)
{
    MidiKitStream out(kit);
    ASSERT_EQ(out.OpenOutput(0, 10000, 0), 0);
    midi::SendBuffer noEnd{};
    noEnd.fill(0x42);
    noEnd[0] = 0xF0;
    EXPECT_NE(out.WriteSysEx(0, noEnd), 0);
    EXPECT_NE(out.WriteSysEx(0, std::span<const std::uint8_t>{}), 0);
    // The F7 just past the end of the buffer is not part of it.
    const Bytes withEndOutside = {0xF0, 0x01, 0x02, 0xF7};
    EXPECT_NE(out.WriteSysEx(0, std::span(withEndOutside).first(3)), 0);
    EXPECT_TRUE(backend.wire(0).messages.empty());
}

// PortMidi sends System Exclusive only from an F0: bytes before it (a
// firmware file's bytes between two messages) make the library refuse the
// whole message, and nothing reaches the device. The fake's record of
// writes still shows what the program handed over.
TEST_F(MidiKitFixture, AMessageWithBytesBeforeItsF0NeverReachesTheDevice)
{
    MidiKitStream out(kit);
    ASSERT_EQ(out.OpenOutput(0, 10000, 0), 0);
    const Bytes leading = {0x0D, 0x0A, 0xF0, 0x01, 0xF7};
    const Bytes plain = {0xF0, 0x02, 0xF7};
    EXPECT_EQ(out.WriteSysEx(0, midi::makeSendBuffer(leading)), midi::kErrorBadData);
    EXPECT_EQ(out.WriteSysEx(0, midi::makeSendBuffer(plain)), 0);

    EXPECT_EQ(backend.wire(0).messages, std::vector<Bytes>{plain});
    ASSERT_EQ(backend.writes.size(), 2u);
    EXPECT_EQ(backend.writes[0].id, 0);
    EXPECT_EQ(backend.writes[0].message, leading);
    EXPECT_EQ(backend.writes[0].result, midi::kErrorBadData);
    EXPECT_EQ(backend.writes[1].message, plain);
    EXPECT_EQ(backend.writes[1].result, 0);
}

// Inside a message PortMidi stops at a status byte (a second F0 too) with
// bad data, the bytes before it gone out without an F7, and puts a
// real-time byte on the wire twice: such a message never arrives as written.
TEST_F(MidiKitFixture, AMessageWithAByteOf80HexOrMoreInsideArrivesBroken)
{
    struct Case {
        const char *what;
        Bytes written;
        Bytes onTheWire;
        std::int64_t result;
    };
    const std::vector<Case> cases = {
        {"data bytes only", {0xF0, 0x01, 0x02, 0xF7}, {0xF0, 0x01, 0x02, 0xF7}, 0},
        {"a status byte", {0xF0, 0x01, 0x02, 0x03, 0x90, 0x05, 0x06, 0xF7}, {0xF0, 0x01, 0x02, 0x03},
         midi::kErrorBadData},
        {"a second F0", {0xF0, 0x01, 0xF0, 0x02, 0xF7}, {0xF0, 0x01}, midi::kErrorBadData},
        {"a real-time byte", {0xF0, 0x01, 0x02, 0x03, 0xF8, 0x05, 0xF7},
         {0xF0, 0x01, 0x02, 0x03, 0xF8, 0xF8, 0x05, 0xF7}, 0},
    };
    MidiKitStream out(kit);
    ASSERT_EQ(out.OpenOutput(0, 10000, 0), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(out.WriteSysEx(0, midi::makeSendBuffer(c.written)), c.result);
        EXPECT_EQ(backend.wire(0).messages.back(), c.onTheWire);
        EXPECT_EQ(backend.writes.back().message, c.written);
        EXPECT_EQ(backend.writes.back().result, c.result);
    }
}

TEST_F(MidiKitFixture, StreamsOfTheWrongKindOrClosedDoNothing)
{
    MidiKitStream in(kit), out(kit), never(kit);
    ASSERT_EQ(in.OpenInput(2, 100), 0);
    ASSERT_EQ(out.OpenOutput(0, 10000, 0), 0);
    backend.wire(2).queueBytes(kRequest);

    EXPECT_NE(in.WriteSysEx(0, kRequest), 0);  // an input cannot send
    EXPECT_FALSE(out.Poll());                  // an output has nothing to read
    MidiKitEvent event;
    EXPECT_NE(out.Read(event), 1);
    EXPECT_NE(out.SetFilter(midi::kSysExOnlyFilter), 0);
    EXPECT_FALSE(never.Poll());
    EXPECT_NE(never.WriteSysEx(0, kRequest), 0);
    EXPECT_TRUE(backend.wire(2).messages.empty());
    EXPECT_TRUE(backend.wire(0).messages.empty());

    in.Close();
    EXPECT_FALSE(in.Poll());
    EXPECT_NE(in.Read(event), 1);
}

TEST_F(MidiKitFixture, ReadGivesTheFourBytesOfEachEventInStreamOrder)
{
    MidiKitStream in(kit);
    ASSERT_EQ(in.OpenInput(1, 100), 0);
    in.SetFilter(midi::kSysExOnlyFilter);
    backend.wire(1).queueBytes(Bytes{0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7});

    std::vector<int> got;
    MidiKitEvent event;
    while (in.Poll()) {
        ASSERT_EQ(in.Read(event), 1);
        got.insert(got.end(), {event.RawData0(), event.RawData1(), event.RawData2(), event.RawData3()});
    }
    EXPECT_EQ(got, (std::vector<int>{0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7, 0x00}));
}

// The last event of a message may hold bytes after its F7: a System
// Exclusive only input delivers such events as they came, so the receiving
// side can be tried on them.
TEST_F(MidiKitFixture, BytesAfterAnF7ArriveAsTheyCame)
{
    MidiKitStream in(kit);
    ASSERT_EQ(in.OpenInput(1, 100), 0);
    in.SetFilter(midi::kSysExOnlyFilter);
    const std::vector<midi::EventBytes> events = {
        {0xF0, 0xF7, 0x01, 0x02}, {0xF0, 0x01, 0x02, 0xF7}, {0xF0, 0x03, 0x04, 0x05},
        {0x06, 0x07, 0xF7, 0x08}, {0xF0, 0x09, 0x0A, 0x0B}, {0xF7, 0x0C, 0x0D, 0x0E}};
    for (const auto &e : events)
        backend.wire(1).input.push_back(midi::packEventWord(e));

    std::vector<midi::EventBytes> got;
    MidiKitEvent event;
    while (in.Poll())
        if (in.Read(event) == 1)
            got.push_back(event.bytes());
    EXPECT_EQ(got, events);
}

TEST_F(MidiKitFixture, AReadThatFailsLeavesTheEventAlone)
{
    MidiKitStream in(kit);
    ASSERT_EQ(in.OpenInput(1, 100), 0);
    backend.wire(1).queueBytes(Bytes{0xF0, 0x01, 0x02, 0xF7});
    MidiKitEvent event(midi::packEventWord({1, 2, 3, 4}));
    backend.wire(1).readResult = -9996;
    EXPECT_NE(in.Read(event), 1);
    EXPECT_EQ(event.RawData0(), 1);
    EXPECT_EQ(event.RawData3(), 4);
}

TEST_F(MidiKitFixture, APollErrorEndsADrainAtOnce)
{
    MidiKitStream in(kit);
    ASSERT_EQ(in.OpenInput(2, 100), 0);
    backend.wire(2).queueBytes(kRequest);   // events wait...
    backend.wire(2).pollResult = -10000;    // ...but the system reports an error

    int rounds = 0;
    MidiKitEvent event;
    while (in.Poll() && rounds < 1000) {
        in.Read(event);
        ++rounds;
    }
    EXPECT_EQ(rounds, 0);
}

// As PortMidi: the input's queue holds exactly the events given to
// OpenInput; events enter it when the program polls or reads. An event that
// finds it full is lost and sets the overflow flag, and every event that
// comes while the flag is set is lost too. Poll says only whether the queue
// holds an event; the read after the kept events reports the overflow, once,
// and from then on events are queued again.
TEST_F(MidiKitFixture, AnInputQueueKeepsItsSizeAndReportsAnOverflowAfterTheKeptEvents)
{
    constexpr int kOverflow = -1; // in `expected`: the read reports the overflow
    struct Case {
        const char *what;
        int size;             // given to OpenInput (0: the library's own 256)
        int first;            // events at the device when reading starts
        int readsBeforeLater; // reads before `later` more events arrive
        int later;
        std::vector<int> expected; // what each read gives until one gives nothing
    };
    const auto run = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i < to; ++i)
            v.push_back(i);
        return v;
    };
    const auto join = [](std::vector<int> a, const std::vector<int> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Case> cases = {
        {"all fit", 150, 150, 0, 0, run(0, 150)},
        {"the library's own size fits them", 0, 150, 0, 0, run(0, 150)},
        {"the overflow comes after the kept events", 100, 150, 0, 0, join(run(0, 100), {kOverflow})},
        {"events that come while the flag is set are lost", 100, 150, 50, 20, join(run(0, 100), {kOverflow})},
        {"after the report events are queued again", 100, 150, 101, 20,
         join(join(run(0, 100), {kOverflow}), run(150, 170))},
    };
    const auto word = [](int i) {
        return midi::packEventWord({0xF0, std::uint8_t(i % 128), std::uint8_t(i / 128), 0xF7});
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeMidiBackend system({FakeDevice{"in", true, false}});
        MidiKit k(system);
        MidiKitStream in(k);
        ASSERT_EQ(in.OpenInput(0, c.size), 0);
        for (int i = 0; i < c.first; ++i)
            system.wire(0).input.push_back(word(i));

        std::vector<int> got;
        MidiKitEvent event;
        for (int reads = 0; reads < 1000; ++reads) {
            if (reads == c.readsBeforeLater)
                for (int i = c.first; i < c.first + c.later; ++i)
                    system.wire(0).input.push_back(word(i));
            const bool polled = in.Poll();
            const std::int64_t r = in.Read(event);
            if (polled) {
                EXPECT_EQ(r, 1) << "poll said an event waits";
            }
            if (r == midi::kErrorBufferOverflow) {
                EXPECT_FALSE(polled) << "poll counted the overflow as an event";
                got.push_back(kOverflow);
            } else if (r == 1) {
                const auto b = event.bytes();
                got.push_back(b[1] + 128 * b[2]);
            } else {
                EXPECT_EQ(r, 0);
                break;
            }
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(MidiKitFixture, FilterDecidesWhatReachesTheInput)
{
    // The value the transfers pass: every filter bit set but bit 0, the
    // System Exclusive bit.
    EXPECT_EQ(midi::kSysExOnlyFilter, 0x7FFFFFFE);
    EXPECT_FALSE(midi::kSysExOnlyFilter & PM_FILT_SYSEX);

    // A note on, a dump word, a timing clock amid the dump, the rest of the
    // dump; then a second message with a timing clock byte inside a word.
    const std::vector<std::uint32_t> words = {
        midi::packEventWord({0x90, 0x40, 0x7F, 0}), midi::packEventWord({0xF0, 0x01, 0x02, 0x03}),
        midi::packEventWord({0xF8, 0, 0, 0}),       midi::packEventWord({0x00, 0x06, 0xF7, 0}),
        midi::packEventWord({0xF0, 0x11, 0xF8, 0x12}), midi::packEventWord({0x13, 0xF7, 0, 0})};
    // The second message as it arrives when the clock is filtered: the
    // library leaves the clock byte out and closes up the bytes behind it.
    const std::vector<std::uint32_t> secondClosedUp = {midi::packEventWord({0xF0, 0x11, 0x12, 0x13}),
                                                      midi::packEventWord({0xF7, 0, 0, 0})};
    struct Case {
        const char *what;
        std::int64_t filter;
        std::vector<std::uint32_t> expected;
    };
    const std::int64_t realTimeGroup = PM_FILT_REALTIME; // System Exclusive bit included
    const std::int64_t clockOnly = PM_FILT_CLOCK;
    const std::vector<Case> cases = {
        {"System Exclusive only", midi::kSysExOnlyFilter, {words[1], words[3], secondClosedUp[0], secondClosedUp[1]}},
        {"nothing filtered", 0, words},
        {"real-time group", realTimeGroup, {words[0]}},
        {"clock only", clockOnly, {words[0], words[1], words[3], secondClosedUp[0], secondClosedUp[1]}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeMidiBackend system({FakeDevice{"in", true, false}});
        MidiKit k(system);
        MidiKitStream in(k);
        ASSERT_EQ(in.OpenInput(0, 100), 0);
        in.SetFilter(c.filter);
        system.wire(0).input.assign(words.begin(), words.end());
        std::vector<std::uint32_t> got;
        MidiKitEvent event;
        while (in.Poll())
            if (in.Read(event) == 1)
                got.push_back(midi::packEventWord(event.bytes()));
        EXPECT_EQ(got, c.expected);
        ASSERT_EQ(system.filters.size(), 1u);
        EXPECT_EQ(std::uint32_t(system.filters[0]), std::uint32_t(c.filter));
    }
}

TEST_F(MidiKitFixture, OpenResultsAndCountedOpensAndCloses)
{
    {
        MidiKitStream in(kit), out(kit), bad(kit);
        EXPECT_EQ(in.OpenInput(1, 100), 0);
        EXPECT_EQ(out.OpenOutput(1, 10000, 0), 0);
        EXPECT_EQ(bad.OpenInput(0, 100), midi::kErrorInvalidDeviceId); // output-only device
        EXPECT_FALSE(bad.isOpen());
        EXPECT_EQ(bad.OpenOutput(7, 10000, 0), midi::kErrorInvalidDeviceId); // no such device
        EXPECT_EQ(bad.OpenInput(1, 100), midi::kErrorInvalidDeviceId);       // open already
        EXPECT_EQ(backend.openStreams(), 2);
        out.Close();
        out.Close(); // closing twice closes once
        EXPECT_EQ(backend.closes, 1);
        // Reopening an open stream closes the old one first.
        EXPECT_EQ(in.OpenInput(1, 100), 0);
        EXPECT_EQ(backend.closes, 2);
        EXPECT_EQ(backend.openStreams(), 1);
    } // a stream left open is closed when it goes
    EXPECT_EQ(backend.openStreams(), 0);

    backend.outputOpenResults[0] = -10000;
    MidiKitStream out(kit);
    EXPECT_EQ(out.OpenOutput(0, 10000, 0), -10000);
    EXPECT_FALSE(out.isOpen());
    const auto &last = backend.openCalls.back();
    EXPECT_FALSE(last.input);
    EXPECT_EQ(last.id, 0);
    EXPECT_EQ(last.bufferSize, 10000);
    EXPECT_EQ(last.latency, 0);
}

TEST(MidiKitStreamLifetime, AStreamMayOutliveTheSystem)
{
    auto backend = std::make_unique<FakeMidiBackend>(std::vector<std::optional<FakeDevice>>{FakeDevice{"x", true, true}});
    MidiKit kit(*backend);
    MidiKitStream in(kit);
    ASSERT_EQ(in.OpenInput(0, 100), 0);
    backend.reset();
    EXPECT_FALSE(in.Poll());
    in.Close();
}

} // namespace
