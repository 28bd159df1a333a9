#pragma once
// The MIDI system behind MidiKit: one abstract interface, implemented on
// PortMidi for the program (PortMidiBackend) and by a fake in the tests.
// Results are raw, as the library gives them; MidiKit and MidiKitStream
// turn them into what their callers rely on.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

// What the MIDI system tells of one device.
struct MidiKitDeviceInfo {
    std::string Name;
    bool HasInput = false;  // the device can be opened for input
    bool HasOutput = false; // the device can be opened for output
};

// Error numbers of the MIDI layer (the numbering PortMidi uses, so every
// failure reads alike whichever part of the layer reported it).
namespace midi {
inline constexpr int kErrorInvalidDeviceId = -9999; // no such device, or not of that direction
inline constexpr int kErrorBufferOverflow = -9996;   // an input's queue was full: events were lost
inline constexpr int kErrorNotOpen = -9995;         // the stream is not open (or of the other direction)
inline constexpr int kErrorBadData = -9994;         // e.g. a System Exclusive buffer without F7
} // namespace midi

// One open stream. Closing is idempotent; destroying an open port closes it.
class MidiPort {
public:
    virtual ~MidiPort() = default;
    virtual int setFilter(std::int32_t filters) = 0;
    // `message` is one whole System Exclusive message, its last byte F7.
    virtual int writeSysEx(std::int32_t when, std::span<const std::uint8_t> message) = 0;
    // >0 an event waits, 0 none, <0 an error.
    virtual int poll() = 0;
    // 1 = one event read into `word` (first stream byte lowest), 0 = none, <0 an error.
    virtual int read(std::uint32_t &word) = 0;
    virtual void close() = 0;
};

class MidiBackend {
public:
    virtual ~MidiBackend() = default;
    virtual int countDevices() = 0;
    virtual std::optional<MidiKitDeviceInfo> deviceInfo(int id) = 0;
    // 0 and `port` set on success, else an error number and `port` untouched.
    virtual int openInput(int id, int bufferSize, std::unique_ptr<MidiPort> &port) = 0;
    virtual int openOutput(int id, int bufferSize, int latency, std::unique_ptr<MidiPort> &port) = 0;
};
