#pragma once
// Firmware file bytes made by the tests.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace firmwarebytes {

using Bytes = std::vector<std::uint8_t>;

// A message of `length` bytes (F0 .. F7) whose data bytes never read "0" "1"
// at positions 13 and 14.
inline Bytes message(std::size_t length, std::uint8_t seed = 1)
{
    Bytes m(length);
    for (std::size_t i = 1; i + 1 < length; ++i)
        m[i] = static_cast<std::uint8_t>((seed * 7 + i) % 0x20);
    m.front() = 0xF0;
    m.back() = 0xF7;
    return m;
}

// A message of `length` bytes with "0" "1" at positions 13 and 14.
inline Bytes endMessage(std::size_t length = 20, std::uint8_t seed = 9)
{
    Bytes m = message(length, seed);
    m[13] = '0';
    m[14] = '1';
    return m;
}

inline Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace firmwarebytes
