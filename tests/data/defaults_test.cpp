// The built-in defaults and the packet layout of the serialised image.
#include "data/Module1.h"
#include "data/Packet.h"
#include "data/Records.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace varlox {
namespace {

// The fixture runs InitialLoad, ArrangeData and MakeOutputFile in that order, then copies
// OutBuffer. Each packet is 138 bytes: a 9-byte header, 128 data bytes and F7. So data byte j of
// packet k sits at 138*k + 9 + j; for example, packet 1 byte 0 is at 147.
class Defaults : public ::testing::Test {
protected:
    void SetUp() override {
        m = std::make_unique<Module1>();
        m->InitialLoad();
        m->ArrangeData();
        m->MakeOutputFile();
        out.assign(m->OutBuffer.begin(), m->OutBuffer.end());
    }
    // Data byte j of packet k in the serialised image.
    int Data(int k, int j) const { return out.at(138 * k + 9 + j); }
    // Reads n consecutive data bytes starting at j and treats each one as a character.
    std::string Text(int k, int j, int n) const {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(Data(k, j + i));
        return s;
    }

    std::unique_ptr<Module1> m;
    std::vector<std::uint8_t> out;
};

TEST_F(Defaults, EveryPacketIsFramedAndNumbered) {
    // The image is 512 packets of 138 bytes: 512 * 138 = 70656.
    ASSERT_EQ(out.size(), 70656u);
    for (int k = 0; k < 512; ++k) {
        const std::uint8_t *p = out.data() + 138 * k;
        SCOPED_TRACE(k);
        EXPECT_EQ(p[0], 0xF0);
        EXPECT_EQ(p[1], 0x00); // the identifier's first byte is always 00
        // Bytes 1 to 3 must equal kManufacturerId.
        EXPECT_EQ(p[1], kManufacturerId[0]);
        EXPECT_EQ(p[2], kManufacturerId[1]);
        EXPECT_EQ(p[3], kManufacturerId[2]);
        EXPECT_EQ(p[4], 0x00);
        EXPECT_EQ(p[5], 0x06);
        EXPECT_EQ(p[6], 0x7F);
        // The packet number is split into two 7-bit bytes, k/128 then k%128. For example, 511
        // gives 3 and 127.
        EXPECT_EQ(p[7], k / 128);
        EXPECT_EQ(p[8], k % 128);
        EXPECT_EQ(p[137], 0xF7);
    }
}

TEST_F(Defaults, PacketNumberAndBoundaryBytes) {
    EXPECT_EQ(out[138 * 0 + 7], 0);
    EXPECT_EQ(out[138 * 0 + 8], 0);
    EXPECT_EQ(out[138 * 128 + 7], 1);
    EXPECT_EQ(out[138 * 128 + 8], 0);
    EXPECT_EQ(out[138 * 511 + 7], 3);
    EXPECT_EQ(out[138 * 511 + 8], 127);
    // Byte 138 is the F0 that opens packet 1, and 70655 is the final F7 of packet 511.
    EXPECT_EQ(out[138], 0xF0);
    EXPECT_EQ(out[70655], 0xF7);
}

TEST_F(Defaults, SerialisingAcceptedDefaultsGivesTheStagingImage) {
    // The serialised output must match the staging image byte for byte, headers included.
    for (int k = 0; k < 512; ++k)
        for (int b = 0; b < 138; ++b)
            ASSERT_EQ(out[138 * k + b], m->FileBufferTest[k][b]) << k << "," << b;
}

TEST_F(Defaults, SpotValues) {
    struct Case { int packet, byte, value; };
    const Case cases[] = {
        {0, 0, 0}, {0, 1, 51}, {0, 2, 0},
        {0, 8, 0}, {0, 9, 1}, {0, 10, 2}, {0, 11, 3}, {0, 12, 7}, {0, 13, 6}, {0, 14, 4}, {0, 15, 5},
        {0, 20, 15}, {0, 27, 15},
        {0, 40, 1}, {0, 41, 48}, {0, 42, 0}, {0, 43, 0}, {0, 44, 127}, {0, 45, 0}, {0, 46, 2}, {0, 47, 120},
        {0, 48, 96}, {0, 56, 0}, {5, 56, 5},
        {0, 49, 113}, {0, 50, 114}, {0, 55, 119}, {360, 49, 113}, {360, 55, 119},
        {127, 48, 96}, {127, 56, 127},
        {128, 48, 112}, {128, 56, 0},
        {360, 48, 112}, {360, 56, 0}, {360, 1, 51}, {360, 47, 120},
        {0, 80, 16}, {0, 87, 16}, {200, 80, 16},
        // every slot of a song: preset 0, tempo 1 * 128 + 83 ("GLB")
        {361, 0, 0}, {361, 1, 0}, {361, 2, 1}, {361, 3, 83}, {361, 4, 0}, {361, 7, 0},
        {459, 32, 0}, {459, 33, 0}, {459, 34, 1}, {459, 35, 83}, {459, 39, 0},
        {400, 40, 0}, {400, 47, 0}, {400, 60, 0}, {400, 127, 0},
        // global MIDI record
        {510, 0, 16}, {510, 1, 0}, {510, 2, 127}, {510, 3, 0},
        {510, 76, 16}, {510, 77, 0}, {510, 78, 127}, {510, 79, 0},
        {510, 80, 0}, {510, 120, 0}, {510, 121, 0}, {510, 127, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Data(c.packet, c.byte), c.value) << "packet " << c.packet << " byte " << c.byte;
}

TEST_F(Defaults, PresetBytesNotNamedAreZero) {
    // These are the preset data bytes that no default sets, checked on the first, last and
    // boundary presets.
    const std::pair<int, int> ranges[] = {{3, 7}, {16, 19}, {28, 39}, {57, 79}, {88, 103}, {116, 127}};
    for (int k : {0, 1, 127, 128, 359, 360})
        for (auto [from, to] : ranges)
            for (int j = from; j <= to; ++j) EXPECT_EQ(Data(k, j), 0) << "packet " << k << " byte " << j;
}

TEST_F(Defaults, ProgramChangeOneSendsProgramKForTheFirst128Presets) {
    for (int k = 0; k <= 360; ++k) {
        // Status byte 96 goes with program k for presets 0 to 127; from 128 on it is 112 and the
        // program byte is 0.
        EXPECT_EQ(Data(k, 48), k < 128 ? 96 : 112) << k;
        EXPECT_EQ(Data(k, 56), k < 128 ? k : 0) << k;
    }
}

TEST_F(Defaults, PresetTitles) {
    EXPECT_EQ(Text(0, 104, 12), "  BK01 PRST1");
    EXPECT_EQ(Text(4, 104, 12), "  BK01 PRST5");
    EXPECT_EQ(Text(44, 104, 12), "  BK09 PRST5");
    EXPECT_EQ(Text(45, 104, 12), "  BK10 PRST1");
    EXPECT_EQ(Text(359, 104, 12), "  BK72 PRST5");
    EXPECT_EQ(Text(360, 104, 12), " GLOBAL PRST");
    for (int k = 0; k < 360; ++k) {
        char want[16];
        // The bank is k/5+1 and the preset within it is k%5+1. For example, 44 gives BK09 PRST5
        // and 45 gives BK10 PRST1.
        std::snprintf(want, sizeof want, "  BK%02d PRST%d", k / 5 + 1, k % 5 + 1);
        EXPECT_EQ(Text(k, 104, 12), want);
    }
}

TEST_F(Defaults, SongTitles) {
    EXPECT_EQ(Text(361, 48, 12), "      SONG01");
    EXPECT_EQ(Text(459, 48, 12), "      SONG99");
    // Song s is packet 360 + s, so songs 1 to 99 fill packets 361 to 459.
    for (int s = 1; s <= 99; ++s) {
        char want[16];
        std::snprintf(want, sizeof want, "      SONG%02d", s);
        EXPECT_EQ(Text(360 + s, 48, 12), want);
    }
}

TEST_F(Defaults, EverySongSlotHoldsPresetZeroWithGlobalTempo) {
    // Each of the five slots is 8 bytes. Bytes 2 and 3, holding 1 and 83, form the tempo 1*128 +
    // 83 = 211, the value the decode test expects for "GLB".
    const int want[8] = {0, 0, 1, 83, 0, 0, 0, 0};
    for (int k = 361; k <= 459; ++k)
        for (int p = 0; p < 5; ++p)
            for (int b = 0; b < 8; ++b) EXPECT_EQ(Data(k, 8 * p + b), want[b]) << k << " slot " << p;
}

TEST_F(Defaults, SetListsHoldTheirOwnByteNumbers) {
    // Set packets 460 to 499 hold the value i at each data byte i.
    for (int k = 460; k <= 499; ++k)
        for (int i = 0; i < 128; ++i) ASSERT_EQ(Data(k, i), i) << k;
}

TEST_F(Defaults, ReservedPacketsAreZero) {
    // Packets 500 to 509 are all zero.
    for (int k = 500; k <= 509; ++k)
        for (int i = 0; i < 128; ++i) ASSERT_EQ(Data(k, i), 0) << k;
}

TEST_F(Defaults, GlobalMidiTargets) {
    // There are 20 targets of 4 bytes each, covering bytes 0 to 79; bytes 80 to 127 are zero.
    for (int t = 0; t < 20; ++t) {
        EXPECT_EQ(Data(510, 4 * t), 16);
        EXPECT_EQ(Data(510, 4 * t + 1), 0);
        EXPECT_EQ(Data(510, 4 * t + 2), 127);
        EXPECT_EQ(Data(510, 4 * t + 3), 0);
    }
    for (int j = 80; j < 128; ++j) EXPECT_EQ(Data(510, j), 0) << j;
}

TEST_F(Defaults, UtilityRecord) {
    // Only the first 19 bytes of the utility record are set; the rest are zero.
    const int want[19] = {0, 1, 1, 1, 71, 1, 1, 0, 9, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    for (int j = 0; j < 19; ++j) EXPECT_EQ(Data(511, j), want[j]) << j;
    for (int j = 19; j < 128; ++j) EXPECT_EQ(Data(511, j), 0) << j;
}

TEST_F(Defaults, EveryDataByteIsSevenBitAndTitlesPassTheTitleRule) {
    // Every data byte must stay below 128, and every title character must lie between 32 and 125.
    for (int k = 0; k < 512; ++k)
        for (int j = 0; j < 128; ++j) ASSERT_LT(Data(k, j), 128) << k << "," << j;
    for (int k = 0; k <= 360; ++k)
        for (int j = 104; j < 116; ++j) ASSERT_TRUE(Data(k, j) >= 32 && Data(k, j) <= 125);
    for (int k = 361; k <= 459; ++k)
        for (int j = 48; j < 60; ++j) ASSERT_TRUE(Data(k, j) >= 32 && Data(k, j) <= 125);
}

// The whole preset record, every byte, as the defaults table lists it.
TEST_F(Defaults, EveryPresetRecordIsTheDefaultTableAndZerosElsewhere) {
    for (int k = 0; k <= 360; ++k) {
        std::array<int, 128> want{};
        want[1] = 51;
        // The values for bytes 8 to 15 are not in plain order: 7 and 6 come before 4 and 5.
        const int order[8] = {0, 1, 2, 3, 7, 6, 4, 5};
        for (int c = 0; c < 8; ++c) want[8 + c] = order[c];
        for (int c = 0; c < 8; ++c) want[20 + c] = 15;
        const int xpdlAndTempo[8] = {1, 48, 0, 0, 127, 0, 2, 120};
        for (int j = 0; j < 8; ++j) want[40 + j] = xpdlAndTempo[j];
        want[48] = k < 128 ? 96 : 112;
        // PC2 to PC8 get status bytes 113 to 119, that is 112 + i.
        for (int i = 1; i < 8; ++i) want[48 + i] = 112 + i;
        want[56] = k < 128 ? k : 0;
        for (int i = 0; i < 8; ++i) want[80 + i] = 16;
        char title[16];
        // Preset 360 is the global preset and has its own title instead of a bank and preset
        // number.
        if (k == 360) std::snprintf(title, sizeof title, " GLOBAL PRST");
        else std::snprintf(title, sizeof title, "  BK%02d PRST%d", k / 5 + 1, k % 5 + 1);
        for (int j = 0; j < 12; ++j) want[104 + j] = title[j];
        for (int j = 0; j < 128; ++j) ASSERT_EQ(Data(k, j), want[j]) << "packet " << k << " byte " << j;
    }
}

TEST_F(Defaults, EverySongRecordIsTheDefaultTableAndZerosElsewhere) {
    for (int k = 361; k <= 459; ++k) {
        std::array<int, 128> want{};
        for (int p = 0; p < 5; ++p) {
            want[8 * p + 2] = 1;
            want[8 * p + 3] = 83;
        }
        char title[16];
        std::snprintf(title, sizeof title, "      SONG%02d", k - 360);
        for (int j = 0; j < 12; ++j) want[48 + j] = title[j];
        for (int j = 0; j < 128; ++j) ASSERT_EQ(Data(k, j), want[j]) << "packet " << k << " byte " << j;
    }
}

// What the default bytes mean once decoded by the shared record rules.
TEST_F(Defaults, DecodeToTheSettingsTheTableDescribes) {
    // OFF is 128, one past the 7-bit range, so the decoded "off" value cannot be mistaken for any
    // byte value.
    constexpr int OFF = 128;
    auto d = [&](int k, int j) { return static_cast<std::uint8_t>(Data(k, j)); };
    for (int k : {0, 5, 127, 128, 359, 360}) {
        SCOPED_TRACE(k);
        for (int i = 0; i < 8; ++i) {
            // PC1: channel 1, program k for the first 128 presets, else "OFF"; MSB and LSB "OFF".
            // PC2..PC8: channels 2..8, everything "OFF".
            const StatusGroup pc = DecodeStatus(d(k, 48 + i), {d(k, 56 + i), d(k, 64 + i), d(k, 72 + i)}, 3);
            const int num = i == 0 && k < 128 ? k : OFF;
            EXPECT_EQ(pc, (StatusGroup{i, {num, OFF, OFF}})) << "PC" << i + 1;
            // CC1..CC8: channel 1, #NUM "OFF", VALUE 0.
            const StatusGroup cc = DecodeStatus(d(k, 80 + i), {d(k, 88 + i), 0, 0}, 1);
            EXPECT_EQ(cc, (StatusGroup{0, {OFF, 0, 0}})) << "CC" << i + 1;
            EXPECT_EQ(d(k, 96 + i), 0) << "CC" << i + 1;
        }
        // XPDL: channel 1, #NUM "OFF", V.BEG "OFF"; tempo 120 from "GLB".
        EXPECT_EQ(DecodeStatus(d(k, 41), {d(k, 42), d(k, 43), 0}, 2), (StatusGroup{0, {OFF, OFF, 0}}));
        // The tempo bytes 2 and 120 must decode to the pair {1, 120}.
        EXPECT_EQ(DecodePresetTempo(d(k, 46), d(k, 47)), (PresetTempo{1, 120}));
        // IA2: OL, OR, B1, B2 on; F1, F2 off.
        EXPECT_EQ(DecodeCombination(d(k, 1)), (std::array<bool, 6>{true, true, false, false, true, true}));
    }
    for (int k : {361, 400, 459})
        for (int p = 0; p < 5; ++p) {
            const std::array<std::uint8_t, 4> slot{d(k, 8 * p), d(k, 8 * p + 1), d(k, 8 * p + 2), d(k, 8 * p + 3)};
            // 211 is 1*128 + 83, the "GLB" tempo held in bytes 2 and 3 of each slot.
            EXPECT_EQ(DecodeSongSlot(slot), (SongSlot{0, 211})) << k << " slot " << p; // bank 1 preset 1, "GLB"
        }
    for (int t = 0; t < 20; ++t)
        EXPECT_EQ(DecodeStatus(d(510, 4 * t), {d(510, 4 * t + 1), d(510, 4 * t + 2), d(510, 4 * t + 3)}, 3),
                  (StatusGroup{0, {OFF, 127, 0}}))
            << "target " << t;
}

TEST(InitialLoad, WritesOnlyTheStagingImageAndOverwritesAllOfIt) {
    auto m = std::make_unique<Module1>();
    // Filling with 0xAA first means any byte InitialLoad left unwritten would still show 0xAA.
    for (auto &p : m->FileBufferTest) p.fill(0xAA);
    m->SysExBuffer[3][4] = 9;
    m->InitialLoad();
    // The working image keeps the 9 written before the call, and the other buffers stay zero.
    EXPECT_EQ(m->SysExBuffer[3][4], 9);
    EXPECT_EQ(m->SysExBufferOld[0][1], 0);
    EXPECT_EQ(m->FileBuffer[0][0], 0);
    EXPECT_EQ(m->ErrorCheck, 0);
    for (int k = 0; k < 512; ++k)
        for (int b = 0; b < 138; ++b) ASSERT_NE(m->FileBufferTest[k][b], 0xAA) << k << "," << b;
}

TEST(InitialLoad, IsTheSameEveryTime) {
    auto a = std::make_unique<Module1>();
    auto b = std::make_unique<Module1>();
    a->InitialLoad();
    b->InitialLoad();
    // Loading twice must give exactly what loading once gives.
    b->InitialLoad();
    EXPECT_EQ(a->FileBufferTest, b->FileBufferTest);
}

TEST(ArrangeData, AcceptsTheStagingImageIntoAllThreeBuffers) {
    auto m = std::make_unique<Module1>();
    m->InitialLoad();
    m->ArrangeData();
    // The data bytes start at offset 9 of each staged packet, which is why the working and old
    // buffers are compared against index 9 + j.
    EXPECT_EQ(m->FileBuffer, m->FileBufferTest);
    for (int k = 0; k < 512; ++k)
        for (int j = 0; j < 128; ++j) {
            ASSERT_EQ(m->SysExBuffer[k][j], m->FileBufferTest[k][9 + j]);
            ASSERT_EQ(m->SysExBufferOld[k][j], m->FileBufferTest[k][9 + j]);
        }
    m->SysExChange();
    // With the working and old images equal, SysExChange reports no change.
    EXPECT_EQ(m->ChangeCheck, 0);
}

TEST(ArrangeData, TouchesNoFlag) {
    auto m = std::make_unique<Module1>();
    m->InitialLoad();
    // Every flag is set to 1 first, so a reset by ArrangeData would show up as a 0.
    m->ErrorCheck = 1;
    m->SysExType = 1;
    m->ChangeCheck = 1;
    m->BitTestReturn = 1;
    m->ArrangeData();
    EXPECT_EQ(m->ErrorCheck, 1);
    EXPECT_EQ(m->SysExType, 1);
    EXPECT_EQ(m->ChangeCheck, 1);
    EXPECT_EQ(m->BitTestReturn, 1);
}

} // namespace
} // namespace varlox
