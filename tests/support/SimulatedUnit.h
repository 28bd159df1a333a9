#pragma once
// A simulated unit on the fake MIDI wire. It listens on one fake output
// device and talks on one fake input device (they may be the same id).
//
// What it receives: a data packet (F0 <id> 00 06 7F hi lo <128 bytes> F7,
// <id> the manufacturer identifier of data/Packet.h, every byte between F0
// and F7 below 128) goes into its own image of 512 rows of 128 bytes; the
// dump request (F0 <id> 00 06 10 F7) queues its whole image as 70656 bytes
// of System Exclusive data in four-byte events; any other message counts as
// a firmware message and is recorded in order. Only what the library puts
// on the wire arrives: a write it refuses never reaches the unit.
//
// How it answers, in one of two paces:
//   - in rounds (the default): the queued events are released a batch at a
//     time. A poll that finds nothing released says so (0) and lets the next
//     poll release the next batch, so a drain loop that polls until 0 takes
//     one batch per round and the answer is spread over many rounds;
//   - at wire speed (sendAtWireSpeed): each event arrives when its last byte
//     has crossed the cable, at 3,125 bytes a second from the moment the
//     request arrived, read off a clock the test gives: a manual clock that
//     the test moves on between ticks, or the steady clock. The unit keeps
//     sending whether or not anyone polls; what has arrived waits for the
//     input stream to take it (and overflow its queue, see FakeMidi.h).
//
// It can misbehave on request (see Misbehaviour).

#include "data/Packet.h"
#include "midi/core/SysEx.h"
#include "support/FakeMidi.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <vector>

// A clock a test moves on by hand.
struct ManualClock {
    std::chrono::nanoseconds now{};
    void advance(std::chrono::nanoseconds by) { now += by; }
    std::function<std::chrono::nanoseconds()> reader() { return [this] { return now; }; }
};

class SimulatedUnit : public FakeMidiEndpoint {
public:
    using Row = std::array<std::uint8_t, varlox::kDataBytes>;

    SimulatedUnit();

    // Connects the unit to the fake system: what the program writes to
    // `outputId` reaches the unit, what the unit sends is read from `inputId`.
    void attach(FakeMidiBackend &backend, int outputId, int inputId);

    // --- what the unit holds and has received
    std::vector<Row> image;                              // 512 rows of data bytes, all 0 at first
    std::vector<int> packetsReceived;                    // packet numbers, in arrival order
    std::vector<std::vector<std::uint8_t>> firmware;     // firmware messages, in arrival order
    std::vector<std::vector<std::uint8_t>> received;     // every message, in arrival order
    int dumpRequests = 0;

    // The unit's image as it sends it: 512 packets back to back.
    std::vector<std::uint8_t> serialisedImage() const;
    // The bytes one answer puts on the wire (image plus misbehaviour),
    // before they are cut into events.
    std::vector<std::uint8_t> answerBytes() const;

    // --- pace and misbehaviour, read when a dump request arrives
    int eventsPerBatch = 64; // events released per round (about 100 ms of a MIDI cable)

    // A MIDI cable's full speed: 31,250 baud, ten bits a byte.
    static constexpr int kWireBytesPerSecond = 3125;
    // Sends at wire speed from now on, timed by `clock`.
    void sendAtWireSpeed(std::function<std::chrono::nanoseconds()> clock, int bytesPerSecond = kWireBytesPerSecond);
    // The time at which the last event queued so far arrives (wire speed only).
    std::chrono::nanoseconds lastArrival() const;
    struct Misbehaviour {
        int lateRounds = 0;   // rounds that find nothing before the first batch (rounds pace only)
        std::size_t stopAfterBytes = std::numeric_limits<std::size_t>::max(); // answer cut short
        int corruptPacket = -1;        // packet whose byte `corruptAt` becomes `corruptValue`
        std::size_t corruptAt = 5;     // default: the fixed 06 of the header
        std::uint8_t corruptValue = 0x05;
        bool echoRequest = false;      // send the request back before the image
        std::size_t surplusBytes = 0;  // a further System Exclusive message of this length (at least 2) after the image
        int realTimeBetweenEvents = 0; // n > 0: a timing clock event after every n events
        int realTimeInsideWords = 0;   // n > 0: a timing clock byte inside every n-th word (an input
                                       // whose filter blocks clocks gets the words without it)
        int failingReads = 0;          // once the answer starts: this many reads fail while a
                                       // poll still says an event waits (negative: for ever)
        int failingReadResult = midi::kErrorBufferOverflow; // what those reads return
    } misbehave;

    // --- the input side, as the fake system asks it
    std::size_t eventsQueued() const { return m_queued.size() + m_released.size(); }
    void receive(std::span<const std::uint8_t> message) override;
    int poll() override;
    int read(std::uint32_t &word) override;
    // What has arrived by now and was not read is lost; what is still on
    // its way reaches the new stream.
    void inputOpened() override;

    // Queues raw events as if the unit sent them (released like an answer).
    void queueEvents(std::span<const std::uint32_t> words);

private:
    void answerDumpRequest();
    void release();

    struct Queued {
        std::uint32_t word;
        std::chrono::nanoseconds arrival; // wire speed only
    };
    std::deque<Queued> m_queued;          // sent by the unit, not yet arrived
    std::deque<std::uint32_t> m_released; // arrived, can be read
    bool m_releaseOnNextPoll = true;
    int m_lateRounds = 0;
    int m_failingReads = 0;
    bool m_answerPending = false;
    std::function<std::chrono::nanoseconds()> m_clock; // set: wire speed
    std::chrono::duration<double> m_byteTime{};
    std::chrono::nanoseconds m_wireFree{};            // when the cable is free for the next event
};
