#pragma once
// The program's MIDI kit: the device list and the streams the transfers use.
// Everything goes through a MidiBackend handed in by the owner of the kit:
// the program builds it on PortMidi, tests on a fake.

#include "midi/MidiBackend.h"
#include "midi/core/SysEx.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class MidiKit {
public:
    explicit MidiKit(MidiBackend &backend) : m_backend(backend) {}

    // Number of devices; device ids run from 0 to CountDevices() - 1.
    std::int64_t CountDevices() const;
    // The device's name and directions, or nothing when the system has no
    // information for that id.
    std::optional<MidiKitDeviceInfo> DeviceInfo(std::int64_t index) const;

    MidiBackend &backend() const { return m_backend; }

private:
    MidiBackend &m_backend;
};

// One event read from an input: four bytes in stream order, each 0...255.
class MidiKitEvent {
public:
    MidiKitEvent() = default;
    explicit MidiKitEvent(std::uint32_t word) : m_bytes(midi::unpackEventWord(word)) {}

    int RawData0() const { return m_bytes[0]; }
    int RawData1() const { return m_bytes[1]; }
    int RawData2() const { return m_bytes[2]; }
    int RawData3() const { return m_bytes[3]; }
    const midi::EventBytes &bytes() const { return m_bytes; }

private:
    midi::EventBytes m_bytes{};
};

// One input or output stream. Open results are 0 on success, else the
// error number. A stream still open when destroyed is closed then.
class MidiKitStream {
public:
    explicit MidiKitStream(MidiKit &kit) : m_kit(kit) {}
    ~MidiKitStream();
    MidiKitStream(const MidiKitStream &) = delete;
    MidiKitStream &operator=(const MidiKitStream &) = delete;

    // Opening a stream that is open closes it first.
    std::int64_t OpenOutput(std::int64_t deviceId, std::int64_t bufferSize, std::int64_t latency);
    std::int64_t OpenInput(std::int64_t deviceId, std::int64_t bufferSize);
    // A set bit blocks a kind of message (midi::kSysExOnlyFilter passes only
    // System Exclusive data).
    std::int64_t SetFilter(std::int64_t filters);
    // Sends the message that opens `buffer`: byte 0 through the first F7,
    // nothing after it. A buffer without F7 is refused (midi::kErrorBadData)
    // and nothing is sent.
    std::int64_t WriteSysEx(std::int64_t when, std::span<const std::uint8_t> buffer);
    // True while an event can be read; an error counts as nothing to read.
    bool Poll();
    // 1 = one event read into `data`; anything else = none (data untouched).
    std::int64_t Read(MidiKitEvent &data);
    // Ends the stream; closing a closed stream does nothing.
    void Close();

    bool isOpen() const { return m_port != nullptr; }

private:
    std::int64_t open(std::int64_t deviceId, bool input, std::int64_t bufferSize, std::int64_t latency);

    MidiKit &m_kit;
    std::unique_ptr<MidiPort> m_port;
    bool m_input = false;
};
