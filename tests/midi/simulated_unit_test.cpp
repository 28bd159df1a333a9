// The simulated unit: what it makes of what it receives, and how it answers
// the dump request, well and badly. The transfer tests rely on all of this.

#include "data/Packet.h"
#include "midi/MidiKit.h"
#include "support/FakeMidi.h"
#include "support/SimulatedUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using varlox::kImageSize;
using varlox::kPacketSize;

Bytes packet(int k, std::uint8_t fill)
{
    Bytes p(varlox::kPacketHeader.begin(), varlox::kPacketHeader.end());
    p.push_back(std::uint8_t(k / 128));
    p.push_back(std::uint8_t(k % 128));
    p.insert(p.end(), varlox::kDataBytes, fill);
    p.push_back(0xF7);
    return p;
}

// The System Exclusive bytes of a run of events: from each F0 through its F7.
struct Collector {
    Bytes bytes;
    bool inMessage = false;
    void add(const midi::EventBytes &e)
    {
        if (!inMessage && e[0] != 0xF0)
            return;
        for (std::uint8_t b : e) {
            bytes.push_back(b);
            if (b == 0xF7) {
                inMessage = false;
                return;
            }
        }
        inMessage = true;
    }
};

struct UnitFixture : ::testing::Test {
    FakeMidiBackend backend{{FakeDevice{"Port 1", false, true}, FakeDevice{"Port 1", true, false}}};
    MidiKit kit{backend};
    SimulatedUnit unit;
    MidiKitStream out{kit}, in{kit};

    void SetUp() override
    {
        unit.attach(backend, 0, 1);
        ASSERT_EQ(out.OpenOutput(0, 10000, 0), 0);
        ASSERT_EQ(in.OpenInput(1, 100), 0);
        in.SetFilter(midi::kSysExOnlyFilter);
        for (int k = 0; k < varlox::kPacketCount; ++k)
            for (int j = 0; j < varlox::kDataBytes; ++j)
                unit.image[k][j] = std::uint8_t((k + j) % 128);
    }

    void send(const Bytes &message) { out.WriteSysEx(0, midi::makeSendBuffer(message)); }
    void requestDump() { send(Bytes(varlox::kDumpRequest.begin(), varlox::kDumpRequest.end())); }

    // One round of reading, as a timer tick would do it: poll and read until
    // nothing waits, at most `limit` polls. Returns the events read.
    std::vector<midi::EventBytes> round(int limit = 1000)
    {
        std::vector<midi::EventBytes> events;
        MidiKitEvent event;
        for (int polls = 0; polls < limit && in.Poll(); ++polls)
            if (in.Read(event) == 1)
                events.push_back(event.bytes());
        return events;
    }

    // Rounds until the answer is through (or `maxRounds`); the collected bytes.
    Bytes receiveAll(int maxRounds = 2000, int *roundsUsed = nullptr, std::vector<midi::EventBytes> *all = nullptr)
    {
        Collector c;
        int r = 0;
        int emptyInARow = 0;
        for (; r < maxRounds && emptyInARow < 50; ++r) {
            const auto events = round();
            emptyInARow = events.empty() ? emptyInARow + 1 : 0;
            for (const auto &e : events) {
                c.add(e);
                if (all)
                    all->push_back(e);
            }
        }
        if (roundsUsed)
            *roundsUsed = r - emptyInARow;
        return c.bytes;
    }
};

TEST_F(UnitFixture, TakesDataPacketsIntoItsImage)
{
    for (int k : {0, 128, 511})
        send(packet(k, std::uint8_t(k % 100 + 1)));
    EXPECT_EQ(unit.packetsReceived, (std::vector<int>{0, 128, 511}));
    for (int k : {0, 128, 511}) {
        SimulatedUnit::Row expected;
        expected.fill(std::uint8_t(k % 100 + 1));
        EXPECT_EQ(unit.image[k], expected);
    }
    EXPECT_EQ(unit.image[1][0], 1); // untouched rows keep their bytes
    EXPECT_TRUE(unit.firmware.empty());
    EXPECT_EQ(unit.dumpRequests, 0);
    EXPECT_EQ(unit.eventsQueued(), 0u);
}

// On a MIDI cable a status byte ends System Exclusive data, so a packet
// holding a byte of 128 or more never arrives whole: the unit keeps its image.
TEST_F(UnitFixture, APacketWithAByteOf128OrMoreNeverReachesTheImage)
{
    for (std::size_t at : {std::size_t(varlox::kDataOffset), std::size_t(varlox::kDataOffset + 127),
                           std::size_t(varlox::kPacketNumberLowByte)}) {
        SCOPED_TRACE(at);
        Bytes bad = packet(5, 0x11);
        bad[at] = 0x85;
        send(bad);
    }
    EXPECT_TRUE(unit.packetsReceived.empty());
    EXPECT_EQ(unit.image[5][0], 5);
    EXPECT_EQ(unit.image[5][127], (5 + 127) % 128);
    EXPECT_EQ(unit.received.size(), 3u);
}

TEST_F(UnitFixture, RecordsEveryOtherMessageAsFirmwareInOrder)
{
    Bytes foreign = packet(3, 9);
    foreign[2] ^= 0x01; // another maker's identifier
    Bytes longest(141, 0x31);
    longest.front() = 0xF0;
    longest.back() = 0xF7;
    const std::vector<Bytes> messages = {{0xF0, 0x01, 0x02, 0xF7}, foreign, longest,
                                         {0xF0, 0x00, 0x7F, 0x7E, 0x00, 0x06, 0x11, 0xF7}};
    for (const Bytes &m : messages)
        send(m);
    EXPECT_EQ(unit.firmware, messages);
    EXPECT_EQ(unit.received, messages);
    EXPECT_TRUE(unit.packetsReceived.empty());
    EXPECT_EQ(unit.dumpRequests, 0);
    EXPECT_EQ(unit.image[3][0], 3); // the foreign packet changed nothing
}

TEST_F(UnitFixture, AnswersTheDumpRequestWithItsImageOverManyRounds)
{
    requestDump();
    EXPECT_EQ(unit.dumpRequests, 1);
    EXPECT_EQ(unit.eventsQueued(), std::size_t(varlox::kPacketCount) * 35); // 138 bytes = 35 events

    const auto first = round();
    ASSERT_EQ(first.size(), std::size_t(unit.eventsPerBatch)); // answers at once, one batch per round
    EXPECT_EQ(first[0][0], 0xF0);

    int rounds = 0;
    std::vector<midi::EventBytes> events(first);
    Bytes got = receiveAll(2000, &rounds, &events);
    Collector c;
    for (const auto &e : events)
        c.add(e);
    EXPECT_GT(rounds, 200);
    ASSERT_EQ(c.bytes.size(), std::size_t(kImageSize));
    EXPECT_EQ(c.bytes, unit.serialisedImage());
    // Every packet starts an event of its own; its last event is padded.
    for (std::size_t i = 0; i < events.size(); i += 35) {
        EXPECT_EQ(events[i][0], 0xF0);
        EXPECT_EQ(events[i + 34][1], 0xF7);
        EXPECT_EQ(events[i + 34][2], 0x00);
    }
    EXPECT_EQ(unit.eventsQueued(), 0u);
}

TEST_F(UnitFixture, MisbehavesOnRequest)
{
    const Bytes image = unit.serialisedImage();
    struct Case {
        const char *what;
        void (*set)(SimulatedUnit::Misbehaviour &);
        std::size_t expectedSize;
    };
    const std::vector<Case> cases = {
        {"stop after N bytes", [](auto &m) { m.stopAfterBytes = 39998; }, 39998},
        // The last event, which would hold byte 70654 and the F7, never arrives.
        {"stop inside an event", [](auto &m) { m.stopAfterBytes = 70655; }, 70654},
        {"corrupt packet", [](auto &m) { m.corruptPacket = 7; }, 70656},
        {"echo the request", [](auto &m) { m.echoRequest = true; }, 70656 + 8},
        {"surplus bytes", [](auto &m) { m.surplusBytes = 3000; }, 70656 + 3000},
        {"answer late", [](auto &m) { m.lateRounds = 30; }, 70656},
        {"real-time events between events", [](auto &m) { m.realTimeBetweenEvents = 3; }, 70656},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        unit.misbehave = {};
        c.set(unit.misbehave);
        requestDump();
        const Bytes got = receiveAll();
        ASSERT_EQ(got.size(), c.expectedSize);
        const std::size_t offset = unit.misbehave.echoRequest ? 8 : 0;
        if (offset) {
            EXPECT_TRUE(std::equal(varlox::kDumpRequest.begin(), varlox::kDumpRequest.end(), got.begin()));
        }
        std::vector<std::size_t> differences;
        for (std::size_t i = 0; i < std::min(image.size(), got.size() - offset); ++i)
            if (got[offset + i] != image[i])
                differences.push_back(i);
        if (unit.misbehave.corruptPacket >= 0) {
            EXPECT_EQ(differences, std::vector<std::size_t>{7 * kPacketSize + 5});
        } else {
            EXPECT_TRUE(differences.empty());
        }
        EXPECT_EQ(unit.eventsQueued(), 0u);
    }
}

TEST_F(UnitFixture, AnswersLateAfterTheGivenRounds)
{
    unit.misbehave.lateRounds = 3;
    requestDump();
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(round().empty()) << "round " << r;
    EXPECT_FALSE(round().empty());
}

TEST_F(UnitFixture, RealTimeEventsAmidTheDumpReachOnlyAnUnfilteredInput)
{
    unit.misbehave.realTimeBetweenEvents = 2;
    in.SetFilter(0);
    requestDump();
    std::vector<midi::EventBytes> events;
    receiveAll(2000, nullptr, &events);
    const auto clocks = std::count_if(events.begin(), events.end(), [](const auto &e) { return e[0] == 0xF8; });
    EXPECT_EQ(clocks, varlox::kPacketCount * 35 / 2);
}

// A timing clock byte inside the words of the answer: an input that lets
// clocks through gets it amid the data; the System Exclusive only filter
// blocks clocks, and the library then leaves the byte out and closes up the
// words, so the answer arrives whole.
TEST_F(UnitFixture, RealTimeBytesInsideWordsReachOnlyAnUnfilteredInput)
{
    unit.misbehave.realTimeInsideWords = 10;
    in.SetFilter(0);
    requestDump();
    Bytes got = receiveAll();
    const auto clocks = std::count(got.begin(), got.end(), std::uint8_t(0xF8));
    EXPECT_GT(clocks, 1500); // about one in ten of some 17920 events
    EXPECT_EQ(got.size(), std::size_t(kImageSize) + clocks);
    // Without the clock bytes the first packet is whole.
    Bytes first;
    for (std::uint8_t b : got) {
        if (b == 0xF8)
            continue;
        first.push_back(b);
        if (b == 0xF7)
            break;
    }
    const Bytes image = unit.serialisedImage();
    EXPECT_EQ(first, Bytes(image.begin(), image.begin() + kPacketSize));

    in.SetFilter(midi::kSysExOnlyFilter);
    requestDump();
    std::vector<midi::EventBytes> events;
    EXPECT_EQ(receiveAll(2000, nullptr, &events), image);
    // Each packet still starts an event of its own and ends in a padded one.
    ASSERT_EQ(events.size(), std::size_t(varlox::kPacketCount) * 35);
    for (std::size_t i = 0; i < events.size(); i += 35) {
        EXPECT_EQ(events[i][0], 0xF0);
        EXPECT_EQ(events[i + 34], (midi::EventBytes{image[i / 35 * kPacketSize + 136], 0xF7, 0, 0}));
    }
}

TEST_F(UnitFixture, PollCanStayTrueWhileReadFails)
{
    unit.misbehave.failingReads = -1; // for ever
    requestDump();
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(in.Poll());
        EXPECT_TRUE(round(500).empty()); // only the bound ends the round
    }
    MidiKitEvent event;
    EXPECT_NE(in.Read(event), 1);

    unit.misbehave.failingReads = 0;
    SimulatedUnit healthy;
    healthy.misbehave.failingReads = 5; // five failures, then the answer
    healthy.attach(backend, 0, 1);
    requestDump();
    const Bytes got = receiveAll();
    EXPECT_EQ(got.size(), std::size_t(kImageSize));
}

// At wire speed the answer takes its time on the cable, 3,125 bytes a
// second, and keeps coming whether or not anyone reads: what arrives while
// nobody polls waits for the input stream, whose queue then holds only what
// fits.
TEST_F(UnitFixture, AtWireSpeedTheAnswerTakesItsWireTimeAndWaitsForNoOne)
{
    using namespace std::chrono_literals;
    ManualClock clock;
    unit.sendAtWireSpeed(clock.reader());
    clock.advance(5s);
    requestDump();
    EXPECT_EQ(unit.lastArrival() - 5s, std::chrono::nanoseconds(22'609'920'000)); // 70656 bytes
    EXPECT_TRUE(round().empty()); // nothing has crossed the cable yet

    clock.advance(100ms); // 312 bytes: two packets of 35 events, then 9 events of 4 bytes
    EXPECT_EQ(round().size(), 79u);

    // Half a second unread: some 390 events arrive, and the input opened
    // with room for 100 keeps 100 of them; the read after them says the
    // rest was lost.
    clock.advance(500ms);
    MidiKitEvent event;
    int kept = 0;
    std::int64_t r = 0;
    while ((r = in.Read(event)) == 1)
        ++kept;
    EXPECT_EQ(kept, 100);
    EXPECT_EQ(r, midi::kErrorBufferOverflow);

    clock.advance(30s);
    EXPECT_FALSE(receiveAll().empty());
    EXPECT_EQ(unit.eventsQueued(), 0u);
}

} // namespace
