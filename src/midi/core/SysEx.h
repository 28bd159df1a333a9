#pragma once
// Byte rules of the MIDI wire that do not depend on any MIDI library:
// System Exclusive framing, the fixed-size send buffer of the transfers,
// the four-byte event words of the input and the receive filter value.
// (The packet format and the dump request are in data/Packet.h.)

#include "data/Packet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace midi {

// Receive filter: every filter bit set except bit 0, the System Exclusive
// bit, so only System Exclusive data reaches the input. (The library's
// "real-time" filter group includes the System Exclusive bit: never use it
// for an input that must receive a dump.)
inline constexpr std::int64_t kSysExOnlyFilter = 0x7FFFFFFE;

// The transfers hand every message to the output in a buffer of this size:
// the message from its F0 through its F7, then zero bytes.
inline constexpr std::size_t kSendBufferSize = 200;
using SendBuffer = std::array<std::uint8_t, kSendBufferSize>;

// Number of bytes from byte 0 through the first F7 (the message that opens
// the buffer), or nothing when the buffer holds no F7.
std::optional<std::size_t> sysExLength(std::span<const std::uint8_t> buffer);

// A send buffer holding `message` (at most kSendBufferSize bytes of it are
// taken) followed by zero bytes.
SendBuffer makeSendBuffer(std::span<const std::uint8_t> message);

// One input event carries four bytes in one 32-bit word, the first byte of
// the stream in the lowest eight bits.
using EventBytes = std::array<std::uint8_t, 4>;
constexpr EventBytes unpackEventWord(std::uint32_t word)
{
    return {std::uint8_t(word & 0xFF), std::uint8_t((word >> 8) & 0xFF), std::uint8_t((word >> 16) & 0xFF),
            std::uint8_t((word >> 24) & 0xFF)};
}
constexpr std::uint32_t packEventWord(const EventBytes &bytes)
{
    return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16) |
           (std::uint32_t(bytes[3]) << 24);
}

} // namespace midi
