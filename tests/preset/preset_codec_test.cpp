// The preset record's field encodings, without any window.
#include "editors/preset/core/PresetCodec.h"
#include "editors/songset/core/SongSetRows.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

using namespace preset;

namespace {

using recordbytes::Bytes;
using recordbytes::changedBytes;
using recordbytes::sentinelRecord;

// List positions that the codecs store as flag bits in a status byte, not as a stored value; the
// tables use them in place of a row number.
constexpr std::int64_t OFF = varlox::kOffPosition;
constexpr std::int64_t PDL = varlox::kPdlPosition;
// Tempo's "OFF" BPM; the round trip below runs BPM up to it, and the tempo table shows it is
// stored as flags 1 with value 82, one past BPM 209 (flags 1, value 81).
constexpr std::int64_t BPM_OFF = varlox::kPresetTempoOff;

} // namespace

// ---- program changes -------------------------------------------------------

struct PcCase {
    // Label for the case; the parameterised suite shows it only through the printed parameter.
    const char *what;
    // Entry index 0 to 7 (PC1 to PC8); each of the four bytes of an entry sits at a base of 48,
    // 56, 64 or 72 plus this index.
    int entry;
    PcEntry positions;              // CH, #NUM, MSB, LSB list positions
    // The status byte holds the channel in its low four bits, plus 16 when #NUM is OFF, 32 when
    // MSB is OFF and 64 when LSB is OFF; a field that is OFF has its own byte written as 0.
    // Example: channel 10 (position 9), #NUM OFF, LSB OFF gives 9 + 16 + 64 = 89.
    std::array<std::uint8_t, 4> bytes; // status, #NUM, MSB, LSB bytes
};

class PcEncoding : public ::testing::TestWithParam<PcCase> {};

TEST_P(PcEncoding, WritesTheEntrysFourBytesAndDecodesBack)
{
    const PcCase &c = GetParam();
    // Starting from sentinelRecord and comparing against the copy through changedBytes makes any
    // write outside the entry's four bytes fail the test.
    Bytes rec = sentinelRecord();
    const Bytes before = rec;
    encodePc(rec, c.entry, c.positions);
    EXPECT_EQ(rec[48 + c.entry], c.bytes[0]);
    EXPECT_EQ(rec[56 + c.entry], c.bytes[1]);
    EXPECT_EQ(rec[64 + c.entry], c.bytes[2]);
    EXPECT_EQ(rec[72 + c.entry], c.bytes[3]);
    for (int n : changedBytes(before, rec))
        EXPECT_TRUE(n == 48 + c.entry || n == 56 + c.entry || n == 64 + c.entry || n == 72 + c.entry) << n;
    EXPECT_EQ(decodePc(rec, c.entry), c.positions);
}

// "program 1" and "program OFF" both store #NUM as 0, so only bit 4 of the status byte (16) tells
// them apart.
INSTANTIATE_TEST_SUITE_P(Table, PcEncoding, ::testing::Values(
    PcCase{"PC3 ch 10, num OFF, MSB 5, LSB OFF", 2, {9, OFF, 5, OFF}, {89, 0, 5, 0}},
    PcCase{"PC8 ch 16, all OFF", 7, {15, OFF, OFF, OFF}, {127, 0, 0, 0}},
    PcCase{"program 128 without flag", 0, {0, 127, 0, 0}, {0, 127, 0, 0}},
    PcCase{"program 1 differs from OFF only by the flag", 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    PcCase{"program OFF", 0, {0, OFF, 0, 0}, {16, 0, 0, 0}},
    PcCase{"MSB OFF", 4, {0, 0, OFF, 0}, {32, 0, 0, 0}},
    PcCase{"channel 3, num OFF, MSB 0, LSB OFF", 0, {2, OFF, 0, OFF}, {82, 0, 0, 0}}));

TEST(PcDecoding, FlagsFoldIntoTheirValues)
{
    Bytes rec{};
    // 113 is 64 + 32 + 16 + 1: all three OFF flags, plus channel bits 1, which decode to channel
    // position 1.
    rec[49] = 113; // PC2: channel "2", #NUM, MSB and LSB "OFF"
    EXPECT_EQ(decodePc(rec, 1), (PcEntry{1, OFF, OFF, OFF}));
    // 127 is every flag plus channel bits 15, so it decodes to channel 16 with everything OFF.
    rec[48] = 127;
    EXPECT_EQ(decodePc(rec, 0), (PcEntry{15, OFF, OFF, OFF}));
}

// ---- control changes -------------------------------------------------------

struct CcCase {
    const char *what;
    int entry;
    // Channel position, #NUM position (OFF allowed) and value, stored at 80, 88 and 96 plus the
    // entry index.
    CcEntry positions;
    // Status byte: the channel in the low four bits plus 16 when #NUM is OFF; there is no flag for
    // the value.
    std::array<std::uint8_t, 3> bytes;
};

class CcEncoding : public ::testing::TestWithParam<CcCase> {};

TEST_P(CcEncoding, WritesTheEntrysThreeBytesAndDecodesBack)
{
    const CcCase &c = GetParam();
    Bytes rec = sentinelRecord();
    const Bytes before = rec;
    encodeCc(rec, c.entry, c.positions);
    EXPECT_EQ(rec[80 + c.entry], c.bytes[0]);
    EXPECT_EQ(rec[88 + c.entry], c.bytes[1]);
    EXPECT_EQ(rec[96 + c.entry], c.bytes[2]);
    for (int n : changedBytes(before, rec))
        EXPECT_TRUE(n == 80 + c.entry || n == 88 + c.entry || n == 96 + c.entry) << n;
    EXPECT_EQ(decodeCc(rec, c.entry), c.positions);
}

// Channel 16 with #NUM OFF gives 15 + 16 = 31, while channel 16 with #NUM 64 leaves bit 4 clear
// and gives 15.
INSTANTIATE_TEST_SUITE_P(Table, CcEncoding, ::testing::Values(
    CcCase{"CC3 ch 10, num OFF", 2, {9, OFF, 33}, {25, 0, 33}},
    CcCase{"ch 16, num OFF", 0, {15, OFF, 0}, {31, 0, 0}},
    CcCase{"ch 16, num 64", 0, {15, 64, 0}, {15, 64, 0}},
    CcCase{"num 0 differs from OFF only by bit 4", 5, {0, 0, 127}, {0, 0, 127}},
    CcCase{"CC8 value stays inside 80-103", 7, {3, 7, 127}, {3, 7, 127}}));

TEST(CcDecoding, Status16WithNumberZeroIsChannelOneOff)
{
    Bytes rec{};
    // Status 16 is the OFF flag over channel bits 0; the zero number byte is then ignored and the
    // value byte at 96 still decodes.
    rec[80] = 16;
    rec[96] = 99;
    EXPECT_EQ(decodeCc(rec, 0), (CcEntry{0, OFF, 99}));
}

// ---- XPDL ------------------------------------------------------------------

struct XpdlCase {
    const char *what;
    // Byte 41 holds the channel plus 16 when #NUM is OFF and 32 for V.BEG's flag; with that flag
    // set, byte 43 being 0 means V.BEG OFF and 1 means PDL, and without it, 1 is a plain "1".
    XpdlFields positions; // SEL, CH, #NUM, V.BEG, V.MAX, V.MIN
    std::array<std::uint8_t, 6> bytes; // bytes 40-45
};

class XpdlEncoding : public ::testing::TestWithParam<XpdlCase> {};

TEST_P(XpdlEncoding, WritesBytes40To45AndDecodesBack)
{
    const XpdlCase &c = GetParam();
    Bytes rec = sentinelRecord();
    const Bytes before = rec;
    encodeXpdl(rec, c.positions);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rec[40 + k], c.bytes[k]) << "byte " << 40 + k;
    for (int n : changedBytes(before, rec))
        EXPECT_TRUE(n >= 40 && n <= 45) << n;
    EXPECT_EQ(decodeXpdl(rec), c.positions);
}

// With bit 5 of byte 41, ch 10, num 64 and beg PDL gives 9 + 32 = 41; with beg a plain 1 the flag
// is clear and the byte is 9, byte 43 being 1 in both.
INSTANTIATE_TEST_SUITE_P(Table, XpdlEncoding, ::testing::Values(
    XpdlCase{"ch 1, num OFF, beg OFF", {1, 0, OFF, OFF, 127, 0}, {1, 48, 0, 0, 127, 0}},
    XpdlCase{"ch 16, num OFF, beg PDL", {0, 15, OFF, PDL, 10, 20}, {0, 63, 0, 1, 10, 20}},
    XpdlCase{"ch 10, num 64, beg PDL", {0, 9, 64, PDL, 0, 0}, {0, 41, 64, 1, 0, 0}},
    XpdlCase{"ch 10, num 64, beg 1", {0, 9, 64, 1, 0, 0}, {0, 9, 64, 1, 0, 0}},
    XpdlCase{"ch 1, num 5, beg PDL", {0, 0, 5, PDL, 0, 0}, {0, 32, 5, 1, 0, 0}}));

TEST(XpdlDecoding, DefaultsAndOddBytes)
{
    Bytes rec{};
    // Bytes 40 to 47 as a fresh record holds them; the last two are tempo flags 2 (GLB) and BPM
    // 120.
    const std::array<std::uint8_t, 8> defaults{1, 48, 0, 0, 127, 0, 2, 120};
    std::copy(defaults.begin(), defaults.end(), rec.begin() + 40);
    EXPECT_EQ(decodeXpdl(rec), (XpdlFields{1, 0, OFF, OFF, 127, 0}));
    EXPECT_EQ(decodeTempo(rec), (TempoFields{1, 120}));

    // 32 in byte 41 is V.BEG's flag with channel bits 0, so the channel stays position 0.
    rec[41] = 32; rec[43] = 1; // "PDL"
    EXPECT_EQ(decodeXpdl(rec)[3], PDL);
    EXPECT_EQ(decodeXpdl(rec)[1], 0);
    rec[41] = 0; // plain "1"
    EXPECT_EQ(decodeXpdl(rec)[3], 1);

    // Decoding turns a source byte above 1 into 1, so the later write-back stores 1 and the group
    // no longer matches the stored bytes; the OutOfRange loop relies on this when it skips sources
    // above 1.
    rec[40] = 5; // a source above "GLB" shows as "GLB" and is stored as 1 by the next edit
    XpdlFields x = decodeXpdl(rec);
    EXPECT_EQ(x[0], 1);
    encodeXpdl(rec, x);
    EXPECT_EQ(rec[40], 1);
}

// ---- tempo -----------------------------------------------------------------

struct TempoCase {
    const char *what;
    // SEL position (0 PST, 1 GLB) and BPM; byte 46 carries bit 0 for "add 128 to byte 47" and bit
    // 1 for GLB.
    TempoFields fields; // SEL position, BPM
    std::uint8_t flags, value;
};

class TempoEncoding : public ::testing::TestWithParam<TempoCase> {};

TEST_P(TempoEncoding, WritesBytes46And47AndDecodesBack)
{
    const TempoCase &c = GetParam();
    Bytes rec = sentinelRecord();
    const Bytes before = rec;
    encodeTempo(rec, c.fields);
    EXPECT_EQ(rec[46], c.flags);
    EXPECT_EQ(rec[47], c.value);
    for (int n : changedBytes(before, rec))
        EXPECT_TRUE(n == 46 || n == 47) << n;
    EXPECT_EQ(decodeTempo(rec), c.fields);
}

// BPM 209 becomes flags 1 and value 81 (128 + 81); GLB only adds 2 to the flags, as in "120 GLB"
// giving 2 and 120.
INSTANTIATE_TEST_SUITE_P(Table, TempoEncoding, ::testing::Values(
    TempoCase{"OFF with GLB", {1, BPM_OFF}, 3, 82},
    TempoCase{"OFF with PST", {0, BPM_OFF}, 1, 82},
    TempoCase{"127", {0, 127}, 0, 127},
    TempoCase{"128", {0, 128}, 1, 0},
    TempoCase{"209", {0, 209}, 1, 81},
    TempoCase{"120 GLB", {1, 120}, 2, 120},
    TempoCase{"40", {0, 40}, 0, 40}));

// ---- round trip of every valid value -----------------------------------------

// For every field and every row of its list, with the other fields on a
// mixture of ordinary rows and "OFF": encode, decode, get the value back,
// and never write a byte of 128 or more.
TEST(RoundTrip, EveryValueOfEveryField)
{
    // Each PC field runs over all its rows on two backgrounds, one of ordinary values with LSB OFF
    // and one of channel 16 with everything else OFF, so each flag bit gets combined with its
    // neighbours both set and clear.
    for (int f = 0; f < 4; ++f)
        for (std::int64_t p = 0; p < listRows(kPcLists[f]); ++p)
            for (const PcEntry base : {PcEntry{3, 17, 0, OFF}, PcEntry{15, OFF, OFF, OFF}}) {
                Bytes rec{};
                PcEntry e = base;
                e[f] = p;
                encodePc(rec, 5, e);
                ASSERT_EQ(decodePc(rec, 5), e) << "PC field " << f << " position " << p;
                for (std::uint8_t b : rec)
                    ASSERT_LT(b, 128);
            }
    for (int f = 0; f < 3; ++f)
        for (std::int64_t p = 0; p < listRows(kCcLists[f]); ++p) {
            Bytes rec{};
            CcEntry e{7, OFF, 64};
            e[f] = p;
            encodeCc(rec, 3, e);
            ASSERT_EQ(decodeCc(rec, 3), e) << "CC field " << f << " position " << p;
            for (std::uint8_t b : rec)
                ASSERT_LT(b, 128);
        }
    for (int f = 0; f < 6; ++f)
        for (std::int64_t p = 0; p < listRows(kXpdlLists[f]); ++p)
            for (const XpdlFields base : {XpdlFields{1, 0, OFF, PDL, 127, 0}, XpdlFields{0, 15, 3, OFF, 5, 9}}) {
                Bytes rec{};
                XpdlFields x = base;
                x[f] = p;
                encodeXpdl(rec, x);
                ASSERT_EQ(decodeXpdl(rec), x) << "XPDL field " << f << " position " << p;
                for (std::uint8_t b : rec)
                    ASSERT_LT(b, 128);
            }
    // Both SEL positions with every BPM from 40 through OFF; OFF is the only BPM that sets both
    // tempo flag bits at once when SEL is GLB.
    for (std::int64_t sel = 0; sel < 2; ++sel)
        for (std::int64_t bpm = 40; bpm <= BPM_OFF; ++bpm) {
            Bytes rec{};
            encodeTempo(rec, {sel, bpm});
            ASSERT_EQ(decodeTempo(rec), (TempoFields{sel, bpm}));
            ASSERT_LT(rec[46], 128);
            ASSERT_LT(rec[47], 128);
        }
}

// ---- stored bytes outside the lists --------------------------------------------

// Decoding never corrects a value; inList() tells display code which ones
// have no row. Writing a group back never produces a byte of 128 or more,
// and what it writes decodes to rows of the lists. A group the editors
// could have written is written back unchanged.
TEST(OutOfRange, WritingBackGivesSevenBitBytesInsideTheLists)
{
    // The 13 samples cover 7-bit edges (15, 16, 48, 127) and bytes with bit 7 set; the three
    // nested loops build 2197 records.
    const std::uint8_t samples[] = {0, 1, 5, 15, 16, 48, 100, 127, 128, 129, 143, 200, 255};
    for (std::uint8_t st : samples)
        for (std::uint8_t v1 : samples)
            for (std::uint8_t v2 : samples) {
                Bytes rec{};
                // One sample triple fills every group at once, PC entry 0, CC entry 0, XPDL and
                // tempo, so a single encode pass is checked against all of them.
                rec[48] = st; rec[56] = v1; rec[64] = v2; rec[72] = v1;
                rec[80] = st; rec[88] = v1; rec[96] = v2;
                rec[40] = v2; rec[41] = st; rec[42] = v1; rec[43] = v2; rec[44] = v1; rec[45] = v2;
                rec[46] = st; rec[47] = v1;
                const Bytes stored = rec;

                const PcEntry pc = decodePc(rec, 0);
                const CcEntry cc = decodeCc(rec, 0);
                const XpdlFields x = decodeXpdl(rec);
                const TempoFields t = decodeTempo(rec);
                // A group counts as the editors' own when its bytes are 7-bit
                // and every value decodes to a row of its list.
                bool pcValid = st < 128 && v1 < 128 && v2 < 128;
                bool ccValid = pcValid, xValid = pcValid;
                for (int f = 0; f < 4; ++f) pcValid = pcValid && inList(pc[f], kPcLists[f]);
                for (int f = 0; f < 3; ++f) ccValid = ccValid && inList(cc[f], kCcLists[f]);
                for (int f = 0; f < 6; ++f) xValid = xValid && inList(x[f], kXpdlLists[f]);

                // Each encode returns the positions it actually wrote, which can differ from what
                // it was given when a value has no row; the checks below compare the decoded bytes
                // against these returned positions.
                const PcEntry pcOut = encodePc(rec, 0, pc);
                const CcEntry ccOut = encodeCc(rec, 0, cc);
                const XpdlFields xOut = encodeXpdl(rec, x);
                const TempoFields tOut = encodeTempo(rec, t);
                for (int n = 0; n < 128; ++n)
                    ASSERT_LT(rec[n], 128) << "byte " << n << " from " << int(st) << "/" << int(v1) << "/" << int(v2);
                EXPECT_EQ(decodePc(rec, 0), pcOut);
                EXPECT_EQ(decodeCc(rec, 0), ccOut);
                EXPECT_EQ(decodeXpdl(rec), xOut);
                EXPECT_EQ(decodeTempo(rec), tOut);
                for (int f = 0; f < 4; ++f) EXPECT_TRUE(inList(pcOut[f], kPcLists[f]));
                for (int f = 0; f < 6; ++f) EXPECT_TRUE(inList(xOut[f], kXpdlLists[f]));
                // The tempo list holds positions, not BPMs, so the written BPM goes through
                // tempoPosition before the list check.
                EXPECT_TRUE(inList(tempoPosition(tOut[1]), kTempoLists[1]));
                if (pcValid) {
                    EXPECT_EQ(pcOut, pc);
                    for (int n : {48, 56, 64, 72}) EXPECT_EQ(rec[n], stored[n]);
                }
                if (ccValid) {
                    EXPECT_EQ(ccOut, cc);
                    for (int n : {80, 88, 96}) EXPECT_EQ(rec[n], stored[n]);
                }
                // A source byte above 1 always gets rewritten as 1 (see DefaultsAndOddBytes), so
                // the XPDL bytes can only stay unchanged when the stored source was 0 or 1.
                if (xValid && stored[40] <= 1) {
                    for (int n = 40; n <= 45; ++n)
                        EXPECT_EQ(rec[n], stored[n]);
                }
            }
}

TEST(OutOfRange, ExamplesShowNoRow)
{
    Bytes rec{};
    // 200 is 128 + 64 + 8: the 64 is LSB's OFF flag, and the channel position left over is 136.
    rec[48] = 200; // bit 7 set: channel position 136 once LSB's flag is folded
    rec[64] = 200; // MSB byte above 127
    const PcEntry e = decodePc(rec, 0);
    EXPECT_EQ(e[0], 136);
    EXPECT_FALSE(inList(e[0], kPcLists[0]));
    EXPECT_EQ(e[2], 200);
    EXPECT_FALSE(inList(e[2], kPcLists[2]));
    EXPECT_EQ(e[3], OFF);
    const PcEntry out = encodePc(rec, 0, e);
    // Writing back keeps channel bits 8 and sets #NUM to 0; the MSB of 200 has no row and is
    // written as OFF, so the status becomes 8 + 32 + 64 = 104 with byte 64 cleared.
    EXPECT_EQ(out, (PcEntry{8, 0, OFF, OFF}));
    EXPECT_EQ(rec[48], 8 + 32 + 64);
    EXPECT_EQ(rec[64], 0);

    Bytes t{};
    // Flags bit 0 adds 128, so 1 and 100 decode to BPM 228 as they stand; decoding corrects
    // nothing.
    t[46] = 1; t[47] = 100; // BPM 228, past "OFF"
    EXPECT_EQ(decodeTempo(t)[1], 228);
    t[47] = 10; t[46] = 0;  // BPM 10, below the list
    EXPECT_FALSE(inList(tempoPosition(decodeTempo(t)[1]), kTempoLists[1]));
    encodeTempo(t, decodeTempo(t));
    // A BPM below the list is written back as 40, the list's lowest BPM.
    EXPECT_EQ(t[47], 40);
}

// ---- title -------------------------------------------------------------------

struct TitleCase {
    const char *what;
    std::u32string typed;
    // Exactly 12 bytes, blank-padded; any character outside the printable range the codec keeps
    // becomes a blank, even "~".
    std::string stored; // the 12 bytes 104-115
};

class TitleStore : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleStore, WritesExactlyTheTwelveTitleBytes)
{
    const TitleCase &c = GetParam();
    Bytes rec = sentinelRecord();
    const Bytes before = rec;
    storeTitle(rec, c.typed);
    EXPECT_EQ(std::string(rec.begin() + 104, rec.begin() + 116), c.stored);
    for (int n : changedBytes(before, rec))
        EXPECT_TRUE(n >= 104 && n <= 115) << n;
}

// Tilde, an accented letter and a tab are each stored as one blank in place, so the characters
// behind them keep their positions.
INSTANTIATE_TEST_SUITE_P(Table, TitleStore, ::testing::Values(
    TitleCase{"A", U"A", "A           "},
    TitleCase{"empty", U"", "            "},
    TitleCase{"tilde inside", U"ABCD~EFGH", "ABCD EFGH   "},
    TitleCase{"accented third character", U"AB\u00e9D", "AB D        "},
    TitleCase{"control character", U"A\tB", "A B         "},
    TitleCase{"A, B and a blank", U"AB ", "AB          "},
    TitleCase{"full", U"0123456789}|", "0123456789}|"}));

TEST(TitleDisplay, OutsidePrintableShowsBlankTrailingBlanksTrimmed)
{
    Bytes rec{};
    const std::string t = " AB  CD     ";
    std::copy(t.begin(), t.end(), rec.begin() + 104);
    // The displayed title keeps inner and trailing blanks; only the trimmed title drops the
    // trailing ones, giving the 7 the counter shows.
    EXPECT_EQ(displayedTitle(rec), " AB  CD     ");
    EXPECT_EQ(trimmedTitle(rec), " AB  CD");
    EXPECT_EQ(varlox::TitleCounter(static_cast<int>(trimmedTitle(rec).size())), "7 / 12 ");

    // 0, 31, 126 and 127 all show as blanks, matching what storing them would write, but the
    // record itself stays as it is.
    rec[104] = 0; rec[105] = 31; rec[106] = 126; rec[107] = 127; rec[108] = 'X';
    EXPECT_EQ(displayedTitle(rec).substr(0, 5), "    X");
    EXPECT_EQ(rec[104], 0); // shown, not changed

    Bytes blank{};
    std::fill(blank.begin() + 104, blank.begin() + 116, ' ');
    EXPECT_EQ(trimmedTitle(blank), "");
    EXPECT_EQ(varlox::TitleCounter(0), "0 / 12 ");
}

// ---- row texts -----------------------------------------------------------------

TEST(RowTexts, PrefixesOfThePresetLists)
{
    // Each row is one of five presets in a bank: row 7 is bank 7 / 5 + 1 = 2, preset 7 % 5 + 1 =
    // 3; row 360 follows bank 72 and is the global preset, still 14 characters long.
    const struct { int row; const char *prefix; } cases[] = {
        {0, " BK01 PRST1 : "},   {7, " BK02 PRST3 : "},   {44, " BK09 PRST5 : "},
        {45, " BK10 PRST1 : "},  {359, " BK72 PRST5 : "}, {360, " GLOB PRST  : "},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(presetRowPrefix(c.row), c.prefix) << c.row;
        EXPECT_EQ(presetRowPrefix(c.row).size(), 14u);
    }
    EXPECT_EQ(songset::slotRowPrefix(0), " PRST1 : ");
    EXPECT_EQ(songset::slotRowPrefix(4), " PRST5 : ");
    EXPECT_EQ(varlox::TitleCounter(12), "12 / 12 ");
}

TEST(Copy, AllBytesOntoAnotherRecordOrItself)
{
    Bytes a, b;
    for (int n = 0; n < 128; ++n) {
        a[n] = static_cast<std::uint8_t>(n);
        b[n] = 0;
    }
    copyRecord(a, b);
    EXPECT_EQ(a, b);
    const Bytes keep = a;
    // Copying a record onto itself must leave every byte as it was.
    copyRecord(a, a);
    EXPECT_EQ(a, keep);
}
