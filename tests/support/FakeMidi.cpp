#include "support/FakeMidi.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int32_t kFilterActiveSensing = 1 << 0x0E;
constexpr std::int32_t kFilterSysEx = 1 << 0x00;

// PortMidi's filter bit of a status byte: system messages by their low
// nibble, channel messages by their kind, from bit 0x18 (note off) on.
int filterBit(std::uint8_t status)
{
    return status >= 0xF0 ? status - 0xF0 : 0x10 + (status >> 4);
}

class FakePort : public MidiPort {
public:
    FakePort(std::weak_ptr<FakeMidiBackend *> backend, int id, bool input, int bufferSize)
        : m_backend(std::move(backend)), m_id(id), m_input(input),
          m_capacity(std::size_t(bufferSize > 0 ? bufferSize : kDefaultBufferSize))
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
        // As the library: it sends from an F0 up to the first F7 and knows
        // no length; anything else is refused and nothing goes out.
        const bool framed = !message.empty() && message.front() == varlox::kSysExStart &&
                            midi::sysExLength(message) == message.size();
        if (!framed) {
            b->writes.push_back({m_id, {message.begin(), message.end()}, midi::kErrorBadData});
            return midi::kErrorBadData;
        }
        // Inside the message the library stops at a status byte (a second
        // F0 included) with bad data, what went before having gone out
        // without an F7, and sends a real-time byte twice.
        std::vector<std::uint8_t> wire{message.front()};
        int result = b->writeResult;
        for (const std::uint8_t byte : message.subspan(1)) {
            if (byte >= 0xF8) {
                wire.insert(wire.end(), {byte, byte});
                continue;
            }
            if (byte >= 0x80 && byte != varlox::kSysExEnd) {
                result = midi::kErrorBadData;
                break;
            }
            wire.push_back(byte);
        }
        b->writes.push_back({m_id, {message.begin(), message.end()}, result});
        b->endpoint(m_id).receive(wire);
        return result;
    }

    // As the library, poll and read first take into the stream's queue what
    // has arrived at the device (see intake()). Poll says only whether the
    // queue holds an event: an overflow not yet reported does not count.
    int poll() override
    {
        FakeMidiBackend *b = live();
        if (!b || !m_input)
            return midi::kErrorNotOpen;
        if (m_farEndIdle) { // the poll that finds the queue empty reports the far end's "nothing"
            m_farEndIdle = !m_ready.empty();
            return m_ready.empty() ? 0 : 1;
        }
        const int p = intake(b->endpoint(m_id));
        return !m_ready.empty() ? 1 : p;
    }

    // The kept events come first; the read that reaches the overflow behind
    // them reports it (and would drop what it had taken in the same call,
    // which with one event a call is nothing) and clears it, so that events
    // are queued again from then on.
    int read(std::uint32_t &word) override
    {
        FakeMidiBackend *b = live();
        if (!b || !m_input)
            return midi::kErrorNotOpen;
        if (m_ready.empty()) {
            if (m_farEndIdle)
                m_farEndIdle = false; // the far end's "nothing" is this read's answer
            else if (m_readError == 1)
                intake(b->endpoint(m_id));
        }
        if (!m_ready.empty()) {
            word = m_ready.front();
            m_ready.pop_front();
            return 1;
        }
        if (m_overflow) {
            m_overflow = false;
            return midi::kErrorBufferOverflow;
        }
        return m_readError != 1 ? std::exchange(m_readError, 1) : 0; // a failure at the far end, once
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
    static constexpr int kDefaultBufferSize = 256; // the library's size for 0 or less

    // Takes everything that has arrived at the far end into the stream's
    // queue, until the far end says nothing more waits. With events queued,
    // the stream remembers that "nothing", and the next poll or read that
    // finds the queue empty reports it without asking again: a far end that
    // answers in rounds gives one round per drain. A read that fails there
    // stops the intake; the next read that finds the queue empty reports its
    // result.
    // Gives the far end's last poll result.
    int intake(FakeMidiEndpoint &ep)
    {
        for (int guard = 0; guard < kMaxFilteredInARow; ++guard) {
            const int p = ep.poll();
            if (p <= 0) {
                m_farEndIdle = p == 0 && (!m_ready.empty() || m_overflow); // else reported at once
                return p;
            }
            std::uint32_t word = 0;
            if (const int r = ep.read(word); r != 1) {
                m_readError = r;
                return p; // it says an event waits, but it cannot be read
            }
            take(word);
        }
        return 0;
    }

    // The stream's queue holds m_capacity events. An event that finds it
    // full is lost and sets the overflow flag; while the flag is set, every
    // event is lost, until a read reaches the overflow and reports it.
    void enqueue(std::uint32_t word)
    {
        if (m_overflow)
            return;
        if (m_ready.size() >= m_capacity) {
            m_overflow = true;
            return;
        }
        m_ready.push_back(word);
    }

    FakeMidiBackend *alive() const
    {
        auto self = m_backend.lock();
        return self ? *self : nullptr;
    }
    FakeMidiBackend *live() const { return m_open ? alive() : nullptr; }

    bool blocked(std::uint8_t status) const { return m_filter & (1 << filterBit(status)); }

    // Takes one word from the far end and queues what the input delivers of
    // it; follows System Exclusive data across events as the library's
    // parser does.
    void take(std::uint32_t word)
    {
        const std::uint8_t status = word & 0xFF;
        if (m_inSysEx) {
            if (status >= 0xF8) { // a real-time message amid the data
                if (!blocked(status))
                    enqueue(word);
                return;
            }
            if (status < 0x80 || status == varlox::kSysExEnd) {
                takeSysEx(word);
                return;
            }
            m_inSysEx = false; // another status byte ends the data; its unfinished word is lost
            m_packer.clear();
        }
        if (status == varlox::kSysExStart) {
            m_inSysEx = true;
            takeSysEx(word);
            return;
        }
        if (status < 0x80 || !blocked(status))
            enqueue(word); // stray data is delivered as it came
    }

    // System Exclusive data comes four bytes to an event, the last event of
    // a message possibly holding bytes after its F7; such events go on as
    // they came. A real-time byte inside the data that the filter blocks is
    // left out and the bytes behind it close up, as the library does: the
    // words are then rebuilt, the last one ending at its F7, padded with
    // zeros.
    void takeSysEx(std::uint32_t word)
    {
        const midi::EventBytes bytes = midi::unpackEventWord(word);
        const auto length = midi::sysExLength(bytes);
        m_inSysEx = !length;
        const auto message = std::span(bytes).first(length.value_or(bytes.size()));
        const auto leftOut = [this](std::uint8_t b) { return b >= 0xF8 && blocked(b); };
        if (m_packer.size() == 0 && std::none_of(message.begin(), message.end(), leftOut)) {
            deliverSysEx(word);
            return;
        }
        for (std::uint8_t b : message)
            if (!leftOut(b))
                if (const auto packed = m_packer.add(b))
                    deliverSysEx(*packed);
    }

    void deliverSysEx(std::uint32_t word)
    {
        if (!(m_filter & kFilterSysEx))
            enqueue(word);
    }

    std::weak_ptr<FakeMidiBackend *> m_backend;
    int m_id;
    bool m_input;
    bool m_open = true;
    std::int32_t m_filter = kFilterActiveSensing;
    bool m_inSysEx = false;
    SysExWordPacker m_packer; // System Exclusive bytes not yet delivered
    std::size_t m_capacity;
    std::deque<std::uint32_t> m_ready; // the stream's queue: events the input delivers next
    bool m_overflow = false;           // events were lost; the read after the kept events says so
    bool m_farEndIdle = false;         // the last intake found nothing more at the far end
    int m_readError = 1;               // a failed read at the far end, not yet reported (1: none)
};

} // namespace

std::optional<std::uint32_t> SysExWordPacker::add(std::uint8_t byte)
{
    m_word[m_filled++] = byte;
    if (m_filled < 4 && byte != varlox::kSysExEnd)
        return std::nullopt;
    return flush();
}

std::optional<std::uint32_t> SysExWordPacker::flush()
{
    if (m_filled == 0)
        return std::nullopt;
    const std::uint32_t word = midi::packEventWord(m_word);
    clear();
    return word;
}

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
    port = std::make_unique<FakePort>(m_self, id, input, bufferSize);
    if (input)
        endpoint(id).inputOpened();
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
