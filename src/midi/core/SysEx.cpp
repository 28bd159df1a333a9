/*
 * Frames System Exclusive messages. It measures the message that opens a buffer and copies a
 * message into the zero-padded fixed send buffer.
 */
#include "midi/core/SysEx.h"

#include <algorithm>

namespace midi {

std::optional<std::size_t> sysExLength(std::span<const std::uint8_t> buffer)
{
    const auto end = std::find(buffer.begin(), buffer.end(), varlox::kSysExEnd);
    if (end == buffer.end())
        return std::nullopt;
    // For F0 43 F7 the result is 3, since the F7 is counted.
    return std::size_t(end - buffer.begin()) + 1;
}

SendBuffer makeSendBuffer(std::span<const std::uint8_t> message)
{
    SendBuffer buffer{};
    // A longer message is cut at kSendBufferSize bytes, and a shorter one is followed by zeros.
    const std::size_t n = std::min(message.size(), buffer.size());
    std::copy_n(message.begin(), n, buffer.begin());
    return buffer;
}

} // namespace midi
