#include "support/FakeMidi.h"

#include "midi/core/SysEx.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFilterActiveSensing = 1 << 0x0E;
constexpr std::int32_t kFilterSysEx = 1 << 0x00;

// PortMidi's filter bit of a status byte: system messages by their low
// nibble, channel messages by their kind, from bit 0x18 (note off) on.
int filterBit(std::uint8_t status)
{
    return status >= 0xF0 ? status - 0xF0 : 0x10 + (status >> 4);
}

bool holdsSysExEnd(std::uint32_t word)
{
    const auto bytes = midi::unpackEventWord(word);
    return std::find(bytes.begin(), bytes.end(), varlox::kSysExEnd) != bytes.end();
}

class FakePort : public MidiPort {
public:
    FakePort(std::weak_ptr<FakeMidiBackend *> backend, int id, bool input)
        : m_backend(std::move(backend)), m_id(id), m_input(input)
    {
    }
    ~FakePort() override { close(); }

    int setFilter(std::int32_t filters) override
    {
        FakeMidiBackend *b = live();
        if (!b || !m_input)
            return midi::kErrorNotOpen;
        b->filters.push_back(filters);
        m_filter = filters;
        return 0;
    }

    int writeSysEx(std::int32_t, std::span<const std::uint8_t> message) override
    {
        FakeMidiBackend *b = live();
        if (!b || m_input)
            return midi::kErrorNotOpen;
        // As the library: it sends up to the first F7 and knows no length.
        if (message.empty() || message.back() != varlox::kSysExEnd ||
            std::count(message.begin(), message.end(), varlox::kSysExEnd) != 1)
            return midi::kErrorBadData;
        b->endpoint(m_id).receive(message);
        return b->writeResult;
    }

    int poll() override
    {
        FakeMidiBackend *b = live();
        if (!b || !m_input)
            return midi::kErrorNotOpen;
        if (m_pending)
            return 1;
        FakeMidiEndpoint &ep = b->endpoint(m_id);
        for (int guard = 0; guard < kMaxFilteredInARow; ++guard) {
            const int p = ep.poll();
            if (p <= 0)
                return p;
            std::uint32_t word = 0;
            if (ep.read(word) != 1)
                return p; // it says an event waits, but it cannot be read
            if (passes(word)) {
                m_pending = word;
                return 1;
            }
        }
        return 0;
    }

    int read(std::uint32_t &word) override
    {
        FakeMidiBackend *b = live();
        if (!b || !m_input)
            return midi::kErrorNotOpen;
        if (m_pending) {
            word = *m_pending;
            m_pending.reset();
            return 1;
        }
        FakeMidiEndpoint &ep = b->endpoint(m_id);
        for (int guard = 0; guard < kMaxFilteredInARow; ++guard) {
            std::uint32_t w = 0;
            const int r = ep.read(w);
            if (r != 1)
                return r;
            if (passes(w)) {
                word = w;
                return 1;
            }
        }
        return 0;
    }

    void close() override
    {
        if (!m_open)
            return;
        m_open = false;
        if (FakeMidiBackend *b = alive()) {
            ++b->closes;
            b->portClosed(m_id, m_input);
        }
    }

private:
    static constexpr int kMaxFilteredInARow = 1 << 20;

    FakeMidiBackend *alive() const
    {
        auto self = m_backend.lock();
        return self ? *self : nullptr;
    }
    FakeMidiBackend *live() const { return m_open ? alive() : nullptr; }

    // Whether the input's filter lets this event through; follows System
    // Exclusive data across events as the library's parser does.
    bool passes(std::uint32_t word)
    {
        const std::uint8_t status = word & 0xFF;
        if (m_inSysEx) {
            if (status >= 0xF8) // a real-time message amid the data
                return !(m_filter & (1 << filterBit(status)));
            if (status < 0x80 || status == varlox::kSysExEnd) {
                m_inSysEx = !holdsSysExEnd(word);
                return !(m_filter & kFilterSysEx);
            }
            m_inSysEx = false; // another status byte ends the data
        }
        if (status == varlox::kSysExStart) {
            m_inSysEx = !holdsSysExEnd(word);
            return !(m_filter & kFilterSysEx);
        }
        if (status < 0x80)
            return true; // stray data: delivered as it came
        return !(m_filter & (1 << filterBit(status)));
    }

    std::weak_ptr<FakeMidiBackend *> m_backend;
    int m_id;
    bool m_input;
    bool m_open = true;
    std::int32_t m_filter = kFilterActiveSensing;
    bool m_inSysEx = false;
    std::optional<std::uint32_t> m_pending;
};

} // namespace

void FakeWire::queueBytes(std::span<const std::uint8_t> bytes)
{
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        midi::EventBytes word{};
        std::copy_n(bytes.begin() + i, std::min<std::size_t>(4, bytes.size() - i), word.begin());
        input.push_back(midi::packEventWord(word));
    }
}

void FakeWire::receive(std::span<const std::uint8_t> message)
{
    messages.emplace_back(message.begin(), message.end());
}

int FakeWire::poll()
{
    if (pollResult != 0)
        return pollResult;
    return input.empty() ? 0 : 1;
}

int FakeWire::read(std::uint32_t &word)
{
    if (readResult != 1)
        return readResult;
    if (input.empty())
        return 0;
    word = input.front();
    input.pop_front();
    return 1;
}

FakeMidiBackend::FakeMidiBackend(std::vector<std::optional<FakeDevice>> devices_)
    : devices(std::move(devices_)), m_self(std::make_shared<FakeMidiBackend *>(this))
{
}

FakeMidiBackend::~FakeMidiBackend() = default;

FakeWire &FakeMidiBackend::wire(int id)
{
    return m_wires[id];
}

void FakeMidiBackend::connect(int id, FakeMidiEndpoint &endpoint)
{
    m_connected[id] = &endpoint;
}

FakeMidiEndpoint &FakeMidiBackend::endpoint(int id)
{
    const auto it = m_connected.find(id);
    return it != m_connected.end() ? *it->second : wire(id);
}

int FakeMidiBackend::countDevices()
{
    return int(devices.size());
}

std::optional<MidiKitDeviceInfo> FakeMidiBackend::deviceInfo(int id)
{
    if (id < 0 || id >= int(devices.size()) || !devices[id])
        return std::nullopt;
    return MidiKitDeviceInfo{devices[id]->name, devices[id]->input, devices[id]->output};
}

int FakeMidiBackend::open(bool input, int id, int bufferSize, int latency, std::unique_ptr<MidiPort> &port)
{
    const auto &scripted = input ? inputOpenResults : outputOpenResults;
    int result = midi::kErrorInvalidDeviceId;
    if (const auto it = scripted.find(id); it != scripted.end())
        result = it->second;
    else if (const auto info = deviceInfo(id); info && (input ? info->HasInput : info->HasOutput))
        result = m_openPorts.count({id, input}) ? midi::kErrorInvalidDeviceId : 0; // already open: refused

    openCalls.push_back({input, id, bufferSize, latency, result});
    if (result != 0)
        return result;
    ++(input ? inputOpens : outputOpens);
    m_openPorts.insert({id, input});
    port = std::make_unique<FakePort>(m_self, id, input);
    return 0;
}

void FakeMidiBackend::portClosed(int id, bool input)
{
    m_openPorts.erase({id, input});
}

int FakeMidiBackend::openInput(int id, int bufferSize, std::unique_ptr<MidiPort> &port)
{
    return open(true, id, bufferSize, 0, port);
}

int FakeMidiBackend::openOutput(int id, int bufferSize, int latency, std::unique_ptr<MidiPort> &port)
{
    return open(false, id, bufferSize, latency, port);
}
