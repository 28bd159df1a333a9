#pragma once
// The MIDI system of the program, on PortMidi. The library is initialised
// once per process, when the first backend is built (before the device
// list is read), and terminated when the process exits. A backend closes
// the streams it opened that are still open when it is destroyed.

#include "midi/MidiBackend.h"

#include <memory>

class PortMidiBackend : public MidiBackend {
public:
    PortMidiBackend();
    ~PortMidiBackend() override;
    PortMidiBackend(const PortMidiBackend &) = delete;
    PortMidiBackend &operator=(const PortMidiBackend &) = delete;

    // The result of the library's initialisation (0 when it succeeded).
    int initResult() const;

    int countDevices() override;
    std::optional<MidiKitDeviceInfo> deviceInfo(int id) override;
    int openInput(int id, int bufferSize, std::unique_ptr<MidiPort> &port) override;
    int openOutput(int id, int bufferSize, int latency, std::unique_ptr<MidiPort> &port) override;

    struct OpenStreams; // the streams of this backend still open

private:
    std::shared_ptr<OpenStreams> m_open;
};
