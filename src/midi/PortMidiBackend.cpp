/*
 * Implements the MIDI backend on PortMidi. The library is initialised once per process and
 * terminated at exit. Each backend records the streams it has opened in a set that it shares with
 * its ports through weak pointers. A port checks that set before every call, so after it or its
 * backend has closed the stream, its calls return kErrorNotOpen instead of touching a closed
 * handle.
 */
#include "midi/PortMidiBackend.h"

#include <portmidi.h>

#include <cstdlib>
#include <mutex>
#include <set>

// This holds the PortMidi handles that this backend opened and that have not been closed yet.
struct PortMidiBackend::OpenStreams {
    std::set<PortMidiStream *> streams;
};

namespace {

// PortMidi's own one-time start. Pm_Terminate runs when the process exits,
// after every backend has been destroyed (and so has closed its streams):
// the registration happens inside the first backend's constructor.
int initialisePortMidi()
{
    // The first result is cached. A failed initialisation is never retried, and every later call
    // returns the same error.
    static std::once_flag once;
    static int result = 0;
    std::call_once(once, [] {
        result = Pm_Initialize();
        // Termination is registered only when initialisation succeeded.
        if (result == pmNoError)
            std::atexit([] { Pm_Terminate(); });
    });
    return result;
}

class PortMidiPort : public MidiPort {
public:
    // The weak pointer lets a port outlive its backend without keeping the backend's set alive.
    PortMidiPort(PortMidiStream *stream, std::weak_ptr<PortMidiBackend::OpenStreams> open)
        : m_stream(stream), m_open(std::move(open))
    {
    }
    ~PortMidiPort() override { close(); }

    int setFilter(std::int32_t filters) override
    {
        PortMidiStream *s = live();
        return s ? Pm_SetFilter(s, filters) : midi::kErrorNotOpen;
    }

    int writeSysEx(std::int32_t when, std::span<const std::uint8_t> message) override
    {
        PortMidiStream *s = live();
        if (!s)
            return midi::kErrorNotOpen;
        // Pm_WriteSysEx reads up to the first F7 and takes no length: hand it
        // a message whose last byte is its only F7.
        if (message.empty() || message.back() != 0xF7)
            return midi::kErrorBadData;
        // Pm_WriteSysEx takes a non-const pointer, so the constness of the span is cast away here.
        return Pm_WriteSysEx(s, when, const_cast<unsigned char *>(message.data()));
    }

    int poll() override
    {
        PortMidiStream *s = live();
        return s ? Pm_Poll(s) : midi::kErrorNotOpen;
    }

    int read(std::uint32_t &word) override
    {
        PortMidiStream *s = live();
        if (!s)
            return midi::kErrorNotOpen;
        PmEvent event{};
        // At most one event is read, and `word` is written only when one arrived.
        const int n = Pm_Read(s, &event, 1);
        if (n == 1)
            word = std::uint32_t(event.message);
        return n;
    }

    void close() override
    {
        PortMidiStream *s = live();
        // The handle is cleared before closing, so a second close(), including the one in the
        // destructor, returns at once.
        m_stream = nullptr;
        if (!s)
            return;
        // The handle is removed from the set before Pm_Close, so no other holder of the set still
        // sees it as open.
        if (auto open = m_open.lock())
            open->streams.erase(s);
        Pm_Close(s);
    }

private:
    // The stream, unless this port or its backend closed it already.
    PortMidiStream *live() const
    {
        auto open = m_open.lock();
        // There are three ways to be dead: this port closed it, the backend is gone, or the
        // backend's destructor closed it and emptied the set.
        if (!m_stream || !open || !open->streams.count(m_stream))
            return nullptr;
        return m_stream;
    }

    PortMidiStream *m_stream;
    std::weak_ptr<PortMidiBackend::OpenStreams> m_open;
};

} // namespace

// The set is made shared so that the ports can hold weak pointers to it.
PortMidiBackend::PortMidiBackend() : m_open(std::make_shared<OpenStreams>())
{
    initialisePortMidi();
}

PortMidiBackend::~PortMidiBackend()
{
    // Streams that are still open are closed here. Clearing the set then makes live() fail for any
    // port that still has the set locked.
    for (PortMidiStream *s : m_open->streams)
        Pm_Close(s);
    m_open->streams.clear();
}

int PortMidiBackend::initResult() const
{
    // After the first call this only returns the cached result.
    return initialisePortMidi();
}

int PortMidiBackend::countDevices()
{
    // When initialisation failed, the device list is empty.
    return initResult() == pmNoError ? Pm_CountDevices() : 0;
}

std::optional<MidiKitDeviceInfo> PortMidiBackend::deviceInfo(int id)
{
    // The id is checked against the device count before Pm_GetDeviceInfo is asked.
    if (initResult() != pmNoError || id < 0 || id >= Pm_CountDevices())
        return std::nullopt;
    const PmDeviceInfo *info = Pm_GetDeviceInfo(id);
    if (!info)
        return std::nullopt;
    // A null name from the library becomes an empty string.
    return MidiKitDeviceInfo{info->name ? info->name : "", info->input != 0, info->output != 0};
}

int PortMidiBackend::openInput(int id, int bufferSize, std::unique_ptr<MidiPort> &port)
{
    if (const int init = initResult(); init != pmNoError)
        return init;
    PortMidiStream *stream = nullptr;
    const int result = Pm_OpenInput(&stream, id, nullptr, bufferSize, nullptr, nullptr);
    if (result != pmNoError)
        return result;
    // The handle is registered before the port is made, so the port's first live() finds it.
    m_open->streams.insert(stream);
    port = std::make_unique<PortMidiPort>(stream, m_open);
    return 0;
}

int PortMidiBackend::openOutput(int id, int bufferSize, int latency, std::unique_ptr<MidiPort> &port)
{
    if (const int init = initResult(); init != pmNoError)
        return init;
    PortMidiStream *stream = nullptr;
    const int result = Pm_OpenOutput(&stream, id, nullptr, bufferSize, nullptr, nullptr, latency);
    if (result != pmNoError)
        return result;
    m_open->streams.insert(stream);
    port = std::make_unique<PortMidiPort>(stream, m_open);
    return 0;
}
