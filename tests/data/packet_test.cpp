// The packet map and the fixed System Exclusive messages.
#include "data/Packet.h"

#include <gtest/gtest.h>

namespace varlox {
namespace {

// Presets come five to a bank, at packet 5 * (bank - 1) + preset - 1, so bank 72 preset 5 gives
// 355 + 4 = 359. Songs and set lists take zero-based indexes counted from 361 and 460.
TEST(PacketMap, RecordsLieInTheirPackets) {
    struct Case { const char *what; int got, want; };
    const Case cases[] = {
        {"bank 1 preset 1", PresetPacket(1, 1), 0},
        {"bank 1 preset 5", PresetPacket(1, 5), 4},
        {"bank 2 preset 1", PresetPacket(2, 1), 5},
        {"bank 9 preset 5", PresetPacket(9, 5), 44},
        {"bank 10 preset 1", PresetPacket(10, 1), 45},
        {"bank 72 preset 5", PresetPacket(72, 5), 359},
        {"song 1", SongPacket(0), 361},
        {"song 99", SongPacket(98), 459},
        {"set list 1", SetPacket(0), 460},
        {"set list 40", SetPacket(39), 499},
    };
    for (const Case &c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Packet 360 counts as a preset packet, though no bank and preset map to it. Packets 510 and 511,
// and the out-of-range -1 and 512, belong to no kind.
TEST(PacketMap, EveryPacketHasExactlyOneKind) {
    for (int k = 0; k < 512; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(IsPresetPacket(k), k <= 360);
        EXPECT_EQ(IsSongPacket(k), k >= 361 && k <= 459);
        EXPECT_EQ(IsSetPacket(k), k >= 460 && k <= 499);
        EXPECT_EQ(IsReservedPacket(k), k >= 500 && k <= 509);
    }
    // The global MIDI and utility records are none of the above.
    for (int k : {510, 511, -1, 512})
        EXPECT_FALSE(IsPresetPacket(k) || IsSongPacket(k) || IsSetPacket(k) || IsReservedPacket(k)) << k;
}

TEST(PacketMap, PacketNumberBytes) {
    struct Case { int k, high, low; };
    // High is k / 128 and low is k % 128: 300 gives 2 and 44, 511 gives 3 and 127.
    const Case cases[] = {{0, 0, 0}, {127, 0, 127}, {128, 1, 0}, {300, 2, 44}, {511, 3, 127}};
    for (const Case &c : cases) {
        EXPECT_EQ(PacketNumberHigh(c.k), c.high) << c.k;
        EXPECT_EQ(PacketNumberLow(c.k), c.low) << c.k;
    }
}

TEST(Packet, IdentifierIsThreeSevenBitBytesStartingWithZero) {
    EXPECT_EQ(kManufacturerId[0], 0x00);
    // Each identifier byte must stay below 0x80, the range allowed for data bytes inside a System
    // Exclusive message.
    for (std::uint8_t b : kManufacturerId) EXPECT_LT(b, 0x80);
}

TEST(Packet, DumpRequestIsTheEightByteMessage) {
    // F0, the identifier, 00, 06, the command byte 10 (hexadecimal), F7.
    const std::array<std::uint8_t, 8> want{0xF0, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2],
                                           0x00, 0x06, 0x10, 0xF7};
    EXPECT_EQ(kDumpRequest, want);
    const std::array<std::uint8_t, 7> header{0xF0, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2],
                                             0x00, 0x06, 0x7F};
    // The header equals the first seven bytes of every packet in an image; 70656 is 512 packets of
    // 138 bytes.
    EXPECT_EQ(kPacketHeader, header);
    EXPECT_EQ(kImageSize, 70656);
}

} // namespace
} // namespace varlox
