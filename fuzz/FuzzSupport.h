#pragma once
// What the fuzzers share: a check that ends the run (and so reports the
// input) when a property of the program does not hold, and a reader that
// hands out the input's bytes one by one.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace fuzz {

inline void require(bool ok)
{
    if (!ok)
        std::abort();
}

// The fuzzer's input as a stream of choices; 0 once it is used up.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : m_bytes(data, size) {}

    std::uint8_t byte() { return m_at < m_bytes.size() ? m_bytes[m_at++] : 0; }
    // A number below `bound` (bound > 0).
    int below(int bound) { return byte() % bound; }
    bool empty() const { return m_at >= m_bytes.size(); }
    // Fills `out` from the input; what the input lacks is 0.
    template <std::size_t N>
    void fill(std::span<std::uint8_t, N> out)
    {
        for (std::uint8_t &b : out)
            b = byte();
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

} // namespace fuzz
