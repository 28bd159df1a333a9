/*
 * Turns the backend's raw results into the kit's contract. MidiKit clamps the device count and
 * checks ids, and MidiKitStream owns one port opened through the kit's backend. Before each port
 * call it checks that a port is open and that it has the right direction. The 64-bit arguments are
 * checked or narrowed before they reach the backend's int parameters.
 */
#include "midi/MidiKit.h"

#include <limits>

namespace {
bool fitsInt(std::int64_t v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
} // namespace

std::int64_t MidiKit::CountDevices() const
{
    const int n = m_backend.countDevices();
    // A negative result from the backend is an error number, and it is reported as zero devices.
    return n > 0 ? n : 0;
}

std::optional<MidiKitDeviceInfo> MidiKit::DeviceInfo(std::int64_t index) const
{
    // Because of this range check, the backend only ever sees ids from 0 to count - 1.
    if (index < 0 || index >= CountDevices())
        return std::nullopt;
    return m_backend.deviceInfo(int(index));
}

MidiKitStream::~MidiKitStream()
{
    Close();
}

std::int64_t MidiKitStream::open(std::int64_t deviceId, bool input, std::int64_t bufferSize, std::int64_t latency)
{
    // Closing first means that any earlier port is gone even when this open fails, so the stream
    // is never left holding the old device.
    Close();
    if (!fitsInt(deviceId) || deviceId < 0)
        return midi::kErrorInvalidDeviceId;
    if (!fitsInt(bufferSize) || !fitsInt(latency))
        return midi::kErrorBadData;
    std::unique_ptr<MidiPort> port;
    const int result = input ? m_kit.backend().openInput(int(deviceId), int(bufferSize), port)
                             : m_kit.backend().openOutput(int(deviceId), int(bufferSize), int(latency), port);
    if (result != 0 || !port)
        return result != 0 ? result : midi::kErrorNotOpen;
    m_port = std::move(port);
    m_input = input;
    return 0;
}

std::int64_t MidiKitStream::OpenOutput(std::int64_t deviceId, std::int64_t bufferSize, std::int64_t latency)
{
    return open(deviceId, false, bufferSize, latency);
}

std::int64_t MidiKitStream::OpenInput(std::int64_t deviceId, std::int64_t bufferSize)
{
    return open(deviceId, true, bufferSize, 0);
}

std::int64_t MidiKitStream::SetFilter(std::int64_t filters)
{
    if (!m_port || !m_input)
        return midi::kErrorNotOpen;
    // Casting through uint32 keeps the low 32 bits as they are, so 0x7FFFFFFE arrives unchanged.
    return m_port->setFilter(std::int32_t(std::uint32_t(filters)));
}

std::int64_t MidiKitStream::WriteSysEx(std::int64_t when, std::span<const std::uint8_t> buffer)
{
    if (!m_port || m_input)
        return midi::kErrorNotOpen;
    // For a buffer F0 01 F7 00 00 the length is 3, so the trailing zeros of a send buffer are
    // never written.
    const auto length = midi::sysExLength(buffer);
    if (!length)
        return midi::kErrorBadData;
    return m_port->writeSysEx(std::int32_t(when), buffer.first(*length));
}

bool MidiKitStream::Poll()
{
    if (!m_port || !m_input)
        return false;
    // A negative poll result is an error, and it reads as false.
    return m_port->poll() > 0;
}

std::int64_t MidiKitStream::Read(MidiKitEvent &data)
{
    if (!m_port || !m_input)
        return midi::kErrorNotOpen;
    std::uint32_t word = 0;
    const int result = m_port->read(word);
    // A result of 0 or an error number is passed back as it is, and `data` keeps its old value.
    if (result != 1)
        return result;
    data = MidiKitEvent(word);
    return 1;
}

void MidiKitStream::Close()
{
    if (!m_port)
        return;
    m_port->close();
    m_port.reset();
}
