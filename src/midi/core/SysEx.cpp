#include "midi/core/SysEx.h"

#include <algorithm>

namespace midi {

std::optional<std::size_t> sysExLength(std::span<const std::uint8_t> buffer)
{
    const auto end = std::find(buffer.begin(), buffer.end(), kSysExEnd);
    if (end == buffer.end())
        return std::nullopt;
    return std::size_t(end - buffer.begin()) + 1;
}

SendBuffer makeSendBuffer(std::span<const std::uint8_t> message)
{
    SendBuffer buffer{};
    const std::size_t n = std::min(message.size(), buffer.size());
    std::copy_n(message.begin(), n, buffer.begin());
    return buffer;
}

std::array<std::uint8_t, kDumpRequestSize> makeDumpRequest(const ManufacturerId &id)
{
    return {kSysExStart, id[0], id[1], id[2], 0x00, 0x06, kCommandDumpRequest, kSysExEnd};
}

} // namespace midi
