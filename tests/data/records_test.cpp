// The shared encodings of the records: status byte, tempo, song slot, title.
#include "data/Records.h"

#include <gtest/gtest.h>

#include <string>

namespace varlox {
namespace {

// OFF and PDL sit just above the seven-bit range 0 to 127, so neither can be stored as a plain
// value byte.
constexpr int OFF = 128;
constexpr int PDL = 129;

// The status byte holds the channel in its low four bits and a flag bit 16 << n for each flagged
// governed value n. A flagged value is stored as 0 for OFF or 1 for PDL. Channel index 2 with
// values 0 and 2 OFF gives 2 + 16 + 64 = 82. Values past governed become 0 with no flag, and
// channel and values are clamped.
TEST(StatusByte, Encodes) {
    struct Case { const char *what; int channel; std::array<int, 3> values; int governed; StatusBytes want; };
    const Case cases[] = {
        {"PC: ch 3, #NUM OFF, MSB 0, LSB OFF", 2, {OFF, 0, OFF}, 3, {82, {0, 0, 0}}},
        {"PC: ch 1, #NUM 5, MSB OFF, LSB OFF", 0, {5, OFF, OFF}, 3, {96, {5, 0, 0}}},
        {"PC: ch 2, all OFF", 1, {OFF, OFF, OFF}, 3, {113, {0, 0, 0}}},
        {"PC: ch 16, plain values", 15, {127, 64, 1}, 3, {15, {127, 64, 1}}},
        {"XPDL: ch 1, #NUM 5, V.BEG PDL", 0, {5, PDL, 0}, 2, {32, {5, 1, 0}}},
        {"XPDL: ch 1, #NUM OFF, V.BEG OFF", 0, {OFF, OFF, 0}, 2, {48, {0, 0, 0}}},
        {"CC: ch 1, #NUM OFF", 0, {OFF, 0, 0}, 1, {16, {0, 0, 0}}},
        {"CC: a third value is not governed", 4, {7, OFF, OFF}, 1, {4, {7, 0, 0}}},
        {"global: ch 1, number OFF, on 127, off 0", 0, {OFF, 127, 0}, 3, {16, {0, 127, 0}}},
        // Out-of-range inputs are clamped so that no byte reaches 128.
        {"channel above 15", 40, {1, 2, 3}, 3, {15, {1, 2, 3}}},
        {"negative channel and value", -3, {-1, 0, 0}, 3, {0, {0, 0, 0}}},
        {"value above PDL", 0, {300, 0, 0}, 1, {16, {1, 0, 0}}},
    };
    for (const Case &c : cases) {
        const StatusBytes got = EncodeStatus(c.channel, c.values, c.governed);
        EXPECT_EQ(got, c.want) << c.what;
        EXPECT_LT(got.status, 128) << c.what;
        for (int n = 0; n < 3; ++n) EXPECT_LT(got.values[n], 128) << c.what;
    }
}

// Decoding removes the flag bits of governed values and reads a flagged byte b as 128 + b, so 0
// reads OFF, 1 PDL and 9 reads 137. A flagged byte of 128 or more, and flag bits no governed value
// owns, stay in the channel: status 48 with one governed value gives channel 32.
TEST(StatusByte, Decodes) {
    struct Case { const char *what; int status; std::array<std::uint8_t, 3> values; int governed; StatusGroup want; };
    const Case cases[] = {
        {"PC example", 82, {0, 0, 0}, 3, {2, {OFF, 0, OFF}}},
        {"PC2 default", 113, {0, 0, 0}, 3, {1, {OFF, OFF, OFF}}},
        {"XPDL V.BEG PDL", 32, {5, 1, 0}, 2, {0, {5, PDL, 0}}},
        {"XPDL default", 48, {0, 0, 127}, 2, {0, {OFF, OFF, 127}}},
        {"no flag: V.BEG 1", 0, {5, 1, 0}, 2, {0, {5, 1, 0}}},
        {"CC default", 16, {0, 0, 0}, 1, {0, {OFF, 0, 0}}},
        {"flag with a governed byte of 128+ is left alone", 16, {200, 0, 0}, 1, {16, {200, 0, 0}}},
        {"bits no value governs stay in the channel", 48, {0, 0, 0}, 1, {32, {OFF, 0, 0}}},
        {"flagged value above 1 reads above PDL", 16, {9, 0, 0}, 1, {0, {137, 0, 0}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecodeStatus(static_cast<std::uint8_t>(c.status), c.values, c.governed), c.want) << c.what;
}

TEST(StatusByte, DecodingWhatWasEncodedGivesItBack) {
    for (int governed = 1; governed <= 3; ++governed)
        for (int ch : {0, 7, 15})
            for (int a : {0, 64, 127, OFF})
                for (int b : {0, 127, OFF, PDL}) {
                    // Values past governed are 0 because encoding drops them; only then can the
                    // decoded group equal the input.
                    std::array<int, 3> v{a, governed >= 2 ? b : 0, governed >= 3 ? b : 0};
                    const StatusBytes e = EncodeStatus(ch, v, governed);
                    EXPECT_EQ(DecodeStatus(e.status, e.values, governed), (StatusGroup{ch, v}));
                }
}

// The first byte has bit 0 set for a tempo of 128 or more and bit 1 for source 1. The second byte
// is the tempo, less 128 when bit 0 is set: 210 with source 1 gives 3 and 82. Tempo is clamped to
// 40 to 210 and source to 0 or 1.
TEST(PresetTempo, Encodes) {
    struct Case { PresetTempo tempo; std::uint8_t flags, low; };
    const Case cases[] = {
        {{0, 128}, 1, 0},   // 128 BPM, "PST"
        {{1, 210}, 3, 82},  // "OFF", "GLB"
        {{1, 120}, 2, 120}, // the default
        {{0, 40}, 0, 40},
        {{0, 127}, 0, 127},
        {{0, 209}, 1, 81},
        {{5, 300}, 3, 82},  // clamped to "GLB" and "OFF"
        {{0, 0}, 0, 40},    // clamped to the slowest tempo
    };
    for (const Case &c : cases) {
        const auto got = EncodePresetTempo(c.tempo);
        EXPECT_EQ(got[0], c.flags) << c.tempo.source << "/" << c.tempo.bpm;
        EXPECT_EQ(got[1], c.low) << c.tempo.source << "/" << c.tempo.bpm;
    }
}

// Decoding adds 128 to low when bit 0 is set, unless low is already 128 or more. Bit 1 gives the
// source and higher bits are ignored, so 0xFC reads as source 0.
TEST(PresetTempo, Decodes) {
    struct Case { std::uint8_t flags, low; PresetTempo want; };
    const Case cases[] = {
        {3, 82, {1, 210}}, {1, 0, {0, 128}}, {0, 40, {0, 40}}, {2, 120, {1, 120}},
        {1, 200, {0, 200}}, // bit 0 with a low byte of 128+: left as read
        {0xFC, 50, {0, 50}}, // bits 2..7 mean nothing
    };
    for (const Case &c : cases) EXPECT_EQ(DecodePresetTempo(c.flags, c.low), c.want) << int(c.flags) << "," << int(c.low);
}

// The four bytes are the preset as high and low seven-bit bytes, then the tempo the same way:
// preset 300 gives 2 and 44, tempo 211 gives 1 and 83.
TEST(SongSlot, EncodesAndDecodes) {
    struct Case { SongSlot slot; std::array<std::uint8_t, 4> bytes; };
    const Case cases[] = {
        {{300, 211}, {2, 44, 1, 83}}, // preset 300, "GLB"
        {{0, 211}, {0, 0, 1, 83}},    // the default slot
        {{359, 210}, {2, 103, 1, 82}}, // "PST"
        {{128, 127}, {1, 0, 0, 127}},
        {{127, 128}, {0, 127, 1, 0}},
        {{5, 40}, {0, 5, 0, 40}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeSongSlot(c.slot), c.bytes) << c.slot.preset << "/" << c.slot.tempo;
        EXPECT_EQ(DecodeSongSlot(c.bytes), c.slot) << c.slot.preset << "/" << c.slot.tempo;
    }
}

TEST(SongSlot, EncodingClampsToTheValidRanges) {
    // Presets are clamped to 0 to 359 and tempos to 40 to 211, so 400 becomes 359, written as 2
    // and 103.
    EXPECT_EQ(EncodeSongSlot({400, 300}), (std::array<std::uint8_t, 4>{2, 103, 1, 83}));
    EXPECT_EQ(EncodeSongSlot({-1, 0}), (std::array<std::uint8_t, 4>{0, 0, 0, 40}));
    EXPECT_EQ(EncodeSongSlotPreset(300), (std::array<std::uint8_t, 2>{2, 44}));
    EXPECT_EQ(EncodeSongSlotTempo(211), (std::array<std::uint8_t, 2>{1, 83}));
}

// Titles are twelve bytes. Each code point outside 32 to 125 becomes one space, even one beyond a
// single UTF-16 unit. Text past twelve is dropped and short text is padded with spaces.
TEST(Title, Encodes) {
    struct Case { std::u32string text; std::string want; };
    const Case cases[] = {
        {U"ABCD~EFGH", "ABCD EFGH   "},
        {U"", "            "},
        {U"  BK01 PRST1", "  BK01 PRST1"},
        {U"a}b", "a}b         "},
        {U"\x7F\x1F\t", "            "},   // DEL and control characters
        {U"\u00e9t\u00e9", " t          "}, // accented letters
        {U"\U0001F600x", " x          "},
        {U"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"}, // past the twelfth: ignored
    };
    for (const Case &c : cases) {
        const auto got = EncodeTitle(c.text);
        EXPECT_EQ(std::string(got.begin(), got.end()), c.want);
    }
}

// DecodeTitle shows bytes outside 32 to 125 as spaces. TrimTitle drops only trailing spaces, so a
// leading space stays and an all-blank title becomes empty.
TEST(Title, ShowsBytesOutsideThePrintableRangeAsBlanks) {
    struct Case { std::array<std::uint8_t, 12> bytes; std::string shown, trimmed; };
    const Case cases[] = {
        {{'S', 'O', 'N', 'G', 0, '1', 32, 32, 32, 32, 32, 32}, "SONG 1      ", "SONG 1"},
        {{126, 127, 200, 255, 31, 32, 125, 33, 'A', 0, 0, 0}, "      }!A   ", "      }!A"},
        {{32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32}, "            ", ""},
        {{' ', 'G', 'L', 'O', 'B', 'A', 'L', ' ', 'P', 'R', 'S', 'T'}, " GLOBAL PRST", " GLOBAL PRST"},
    };
    for (const Case &c : cases) {
        const std::string shown = DecodeTitle(c.bytes);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(TrimTitle(shown), c.trimmed);
    }
}

TEST(Combination, EncodesAndDecodesItemBits) {
    // Item n sets bit n, so 51 = 1 + 2 + 16 + 32. Decoding reads only bits 0 to 5, so 0xC0 gives
    // all false.
    EXPECT_EQ(EncodeCombination({true, true, false, false, true, true}), 51); // OL, OR, B1, B2
    EXPECT_EQ(EncodeCombination({true, false, true, false, false, false}), 5);
    EXPECT_EQ(EncodeCombination({}), 0);
    EXPECT_EQ(DecodeCombination(51), (std::array<bool, 6>{true, true, false, false, true, true}));
    EXPECT_EQ(DecodeCombination(0xC0), (std::array<bool, 6>{}));
    EXPECT_EQ(DecodeCombination(63), (std::array<bool, 6>{true, true, true, true, true, true}));
}

} // namespace
} // namespace varlox
