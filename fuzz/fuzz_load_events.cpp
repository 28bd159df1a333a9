// DATA LOAD's input: any four-byte events from outside go through the byte
// assembler into the load's own buffer, as the load's ticks hand them over.
// Checked: nothing is stored past the buffer; what is stored is System
// Exclusive messages only, each from its F0 up to the F7 that ends it, with
// no real-time byte; the progress stays within its bar.
#include "FuzzSupport.h"

#include "data/Packet.h"
#include "transfers/core/SysExAssembler.h"

#include <algorithm>
#include <array>
#include <cstdint>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A small buffer as well as the load's own, so the input can fill it.
    fuzz::Input in(data, size);
    const std::size_t capacity = in.byte() % 2 ? varlox::kImageSize : 1 + in.byte();
    // A guard after the buffer shows a byte stored past it.
    constexpr std::size_t kGuard = 16;
    static std::array<std::uint8_t, varlox::kImageSize + kGuard> storage;
    std::fill_n(storage.begin() + capacity, kGuard, std::uint8_t(0xAA));
    transfers::SysExAssembler assembler(std::span<std::uint8_t>(storage.data(), capacity));

    while (!in.empty()) {
        const midi::EventBytes event{in.byte(), in.byte(), in.byte(), in.byte()};
        assembler.add(event);
        require(assembler.size() <= capacity);
        const transfers::TransferProgress p = transfers::loadProgress(assembler.size());
        require(p.value >= 0 && p.percent >= 0 && p.percent <= 100);
    }
    require(assembler.full() == (assembler.size() == capacity));
    for (std::size_t k = capacity; k < capacity + kGuard; ++k)
        require(storage[k] == 0xAA); // nothing past the buffer

    // The bytes stored form System Exclusive messages, one after another:
    // each begins with F0 and ends at its first F7; no real-time byte is
    // stored.
    bool inMessage = false;
    for (std::uint8_t b : assembler.bytes()) {
        require(b < 0xF8);
        if (!inMessage)
            require(b == varlox::kSysExStart);
        inMessage = b != varlox::kSysExEnd;
    }
    return 0;
}
