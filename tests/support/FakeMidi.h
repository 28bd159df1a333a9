#pragma once
// A fake MIDI system for tests: a scripted device list, scripted open
// results, counted opens and closes, and per device an endpoint that sees
// what the program writes and supplies what it reads. By default every
// device has a FakeWire endpoint; a SimulatedUnit can take its place.
//
// Like PortMidi on Linux, an input stream has a queue of exactly the number
// of events given to OpenInput (256 for 0 or less). Events enter it from the
// device only while the program polls or reads. An event that finds the
// queue full is lost and sets the queue's overflow flag; while the flag is
// set every later event is lost too. Poll says only whether the queue holds
// an event, so it says 0 once the kept events are read although the overflow
// is unreported; the read that comes after the kept events returns
// kErrorBufferOverflow (once) and clears the flag. The device side holds what
// has arrived until the program polls or reads, however long.
//
// Like PortMidi, an input applies its filter (PortMidi's filter bits; on
// open only active sensing is filtered) to the events it delivers: whole
// events whose first byte is a filtered status byte, System Exclusive data
// when the System Exclusive bit is set, and filtered real-time bytes inside
// the four-byte words of System Exclusive data, whose other bytes then close
// up. An output takes a System Exclusive write only from an F0 through its
// first F7, as the library sends it; anything else is refused (bad data) and
// nothing goes out. As the library, it stops at a status byte inside the
// message (a second F0 included) with bad data, the bytes before it having
// gone out without an F7, and puts a real-time byte inside it on the wire
// twice: the far end gets what went on the wire.

#include "midi/MidiBackend.h"
#include "midi/core/SysEx.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

// Packs System Exclusive bytes into input event words as the library does:
// a word is complete with its fourth byte or with an F7; the bytes it lacks
// are zeros.
class SysExWordPacker {
public:
    // Adds one byte; gives the word it completed, if it completed one.
    std::optional<std::uint32_t> add(std::uint8_t byte);
    // Gives the word begun but not completed, if any, and starts afresh.
    std::optional<std::uint32_t> flush();
    // Drops the word begun.
    void clear() { m_word = {}; m_filled = 0; }
    // Bytes in the word begun.
    int size() const { return m_filled; }

private:
    midi::EventBytes m_word{};
    int m_filled = 0;
};

// The far end of one fake device.
class FakeMidiEndpoint {
public:
    virtual ~FakeMidiEndpoint() = default;
    // What one System Exclusive write of the program put on the wire: the
    // message (F0 ... F7) as written, unless the library broke it (see above).
    virtual void receive(std::span<const std::uint8_t> message) = 0;
    // As PortMidi's poll and read of an input on the device (raw results).
    virtual int poll() = 0;
    virtual int read(std::uint32_t &word) = 0;
    // An input on the device has just been opened: what arrived before is
    // not the new stream's.
    virtual void inputOpened() {}
};

// The default endpoint: records what was written and plays queued words.
class FakeWire : public FakeMidiEndpoint {
public:
    std::vector<std::vector<std::uint8_t>> messages; // what the program's writes put on the wire, in order
    std::deque<std::uint32_t> input;                 // words still to be read
    int pollResult = 0; // non-zero: poll returns this (e.g. an error) while words wait
    int readResult = 1; // not 1: every read fails with this and takes nothing

    // Queues bytes as four-byte words, first byte lowest, the last word padded with 0.
    void queueBytes(std::span<const std::uint8_t> bytes);

    void receive(std::span<const std::uint8_t> message) override;
    int poll() override;
    int read(std::uint32_t &word) override;
};

struct FakeDevice {
    std::string name;
    bool input = false;
    bool output = false;
};

class FakeMidiBackend : public MidiBackend {
public:
    // One entry per device id; nothing = the system has no information for it.
    explicit FakeMidiBackend(std::vector<std::optional<FakeDevice>> devices = {});
    ~FakeMidiBackend() override;

    std::vector<std::optional<FakeDevice>> devices;
    // Scripted open results by device id; without one, opening a listed
    // device in a direction it has gives 0 unless it is open already in that
    // direction (as PortMidi), anything else an invalid id.
    std::map<int, int> inputOpenResults, outputOpenResults;
    int writeResult = 0; // what every WriteSysEx that the library takes returns

    struct Write {
        int id;
        std::vector<std::uint8_t> message;
        int result;
    };
    // Every System Exclusive write on an output as the program made it, in
    // order, refusals included.
    std::vector<Write> writes;

    // The default endpoint of a device, and the replacement of it.
    FakeWire &wire(int id);
    void connect(int id, FakeMidiEndpoint &endpoint);
    FakeMidiEndpoint &endpoint(int id);

    struct OpenCall {
        bool input;
        int id, bufferSize, latency, result;
    };
    std::vector<OpenCall> openCalls;   // every open, in order, failures included
    std::vector<std::int32_t> filters; // every SetFilter value, in order
    int inputOpens = 0, outputOpens = 0; // successful opens
    int closes = 0;
    int openStreams() const { return inputOpens + outputOpens - closes; }

    int countDevices() override;
    std::optional<MidiKitDeviceInfo> deviceInfo(int id) override;
    int openInput(int id, int bufferSize, std::unique_ptr<MidiPort> &port) override;
    int openOutput(int id, int bufferSize, int latency, std::unique_ptr<MidiPort> &port) override;

    void portClosed(int id, bool input); // called by the fake's streams

private:
    int open(bool input, int id, int bufferSize, int latency, std::unique_ptr<MidiPort> &port);

    std::map<int, FakeWire> m_wires;
    std::map<int, FakeMidiEndpoint *> m_connected;
    std::set<std::pair<int, bool>> m_openPorts; // (device id, input) of the open streams
    std::shared_ptr<FakeMidiBackend *> m_self; // streams outliving the backend see it gone
};
