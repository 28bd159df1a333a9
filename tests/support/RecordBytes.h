#pragma once
// Helpers for tests of the record codecs: a record whose bytes no encoder
// writes, and the bytes an encoder changed.

#include <array>
#include <cstdint>
#include <vector>

namespace recordbytes {

using Bytes = std::array<std::uint8_t, 128>;

// A record whose every byte differs from what the encoders write, so a test
// can see exactly which bytes an encoder touched.
inline Bytes sentinelRecord()
{
    Bytes b;
    b.fill(0x55);
    return b;
}

// The data byte numbers where `after` differs from `before`, ascending.
inline std::vector<int> changedBytes(const Bytes &before, const Bytes &after)
{
    std::vector<int> idx;
    for (int n = 0; n < static_cast<int>(before.size()); ++n)
        if (before[n] != after[n])
            idx.push_back(n);
    return idx;
}

} // namespace recordbytes
