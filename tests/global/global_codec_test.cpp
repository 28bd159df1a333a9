// The global MIDI record's and the utility record's encodings, without any window.
#include "editors/global/core/GlobalCodec.h"

#include "data/Module1.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using namespace global;

namespace {

using recordbytes::Bytes;
using recordbytes::changedBytes;
using recordbytes::sentinelRecord;

constexpr std::int64_t OFF = varlox::kOffPosition;
constexpr int MT = 19;

} // namespace

// ---- the built-in defaults ---------------------------------------------------

TEST(Defaults, DecodeToTheDocumentedSettings)
{
    auto m = std::make_unique<varlox::Module1>();
    m->InitialLoad();
    m->ArrangeData();
    const auto &midi = m->SysExBuffer[varlox::kGlobalMidiPacket];
    for (int t = 0; t < kTargets; ++t)
        EXPECT_EQ(decodeTarget(midi, t), (TargetEntry{0, OFF, 127, 0})) << "target " << t; // "1", "OFF", "127", "0"
    EXPECT_EQ(decodeMidiInCh(midi), 0);
    EXPECT_EQ(decodeMidiOutThru(midi), 0);
    EXPECT_EQ(decodeUtility(m->SysExBuffer[varlox::kUtilityPacket]),
              (UtilityValues{0, 1, 1, 1, 71, 1, 1, 0, 9, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
}

// ---- targets -------------------------------------------------------------------

struct TargetCase {
    const char *what;
    int target;
    TargetEntry positions;             // CH, #NUM, V.ON, V.OFF list positions
    std::array<std::uint8_t, 4> bytes; // status, #NUM, V.ON, V.OFF bytes
};

class TargetEncoding : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetEncoding, WritesTheTargetsFourBytesAndDecodesBack)
{
    const TargetCase &c = GetParam();
    Bytes rec = sentinelRecord();
    const Bytes before = rec;
    EXPECT_EQ(encodeTarget(rec, c.target, c.positions), c.positions);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(rec[4 * c.target + n], c.bytes[n]) << "byte " << 4 * c.target + n;
    for (int n : changedBytes(before, rec))
        EXPECT_TRUE(n >= 4 * c.target && n < 4 * c.target + 4) << n;
    EXPECT_EQ(decodeTarget(rec, c.target), c.positions);
}

INSTANTIATE_TEST_SUITE_P(Table, TargetEncoding, ::testing::Values(
    TargetCase{"default L1: ch 1, num OFF, on 127, off 0", 0, {0, OFF, 127, 0}, {16, 0, 127, 0}},
    TargetCase{"L4 ch 5 keeps num OFF", 3, {4, OFF, 127, 0}, {20, 0, 127, 0}},
    TargetCase{"MT ch 16, all OFF", MT, {15, OFF, OFF, OFF}, {127, 0, 0, 0}},
    TargetCase{"num 64 clears bit 4", 5, {0, 64, 127, 0}, {0, 64, 127, 0}},
    TargetCase{"num 0 differs from OFF only by bit 4", 6, {0, 0, 127, 0}, {0, 0, 127, 0}},
    TargetCase{"B1 ch 3, on OFF", 11, {2, 7, OFF, 9}, {34, 7, 0, 9}},
    TargetCase{"C5 ch 10, off OFF", 17, {9, 0, 0, OFF}, {73, 0, 0, 0}},
    TargetCase{"XPDL num OFF, max 100, min 0", kXpdlTarget, {0, OFF, 100, 0}, {16, 0, 100, 0}}));

TEST(TargetLists, OnlyTheXpdlValuesLackOff)
{
    for (int t = 0; t < kTargets; ++t) {
        EXPECT_EQ(valuelists::rowCount(targetList(t, 0)), 16);
        EXPECT_EQ(valuelists::rowCount(targetList(t, 1)), 129);
        for (int c : {2, 3})
            EXPECT_EQ(valuelists::rowCount(targetList(t, c)), t == kXpdlTarget ? 128 : 129) << t << "/" << c;
    }
}

// For every column of an ordinary target and of the XPDL target, every row of
// its list with the other columns on ordinary rows and on "OFF": encode,
// decode, get the value back, and never write a byte of 128 or more.
TEST(TargetRoundTrip, EveryValueOfEveryColumn)
{
    for (int t : {0, 12, kXpdlTarget, MT})
        for (int c = 0; c < kColumns; ++c)
            for (std::int64_t p = 0; p < valuelists::rowCount(targetList(t, c)); ++p)
                for (TargetEntry e : {TargetEntry{3, 17, 0, 9}, TargetEntry{15, OFF, OFF, OFF}}) {
                    if (t == kXpdlTarget)
                        e[2] = e[3] = 5;
                    e[c] = p;
                    Bytes rec{};
                    encodeTarget(rec, t, e);
                    ASSERT_EQ(decodeTarget(rec, t), e) << "target " << t << " column " << c << " position " << p;
                    for (std::uint8_t b : rec)
                        ASSERT_LT(b, 128);
                }
}

// ---- target bytes outside the lists -----------------------------------------------

// Decoding never corrects a value; writing a target back never produces a
// byte of 128 or more, and what it writes decodes to rows of the lists. A
// target the editor could have written comes back byte for byte.
TEST(TargetOutOfRange, WritingBackGivesSevenBitBytesInsideTheLists)
{
    const std::uint8_t samples[] = {0, 1, 15, 16, 31, 48, 96, 100, 112, 127, 128, 143, 200, 255};
    for (int t : {7, kXpdlTarget})
        for (std::uint8_t st : samples)
            for (std::uint8_t v1 : samples)
                for (std::uint8_t v2 : samples) {
                    Bytes rec{};
                    rec[4 * t] = st;
                    rec[4 * t + 1] = v1;
                    rec[4 * t + 2] = v2;
                    rec[4 * t + 3] = v1;
                    const Bytes stored = rec;
                    const TargetEntry e = decodeTarget(rec, t);
                    bool valid = st < 128 && v1 < 128 && v2 < 128;
                    for (int c = 0; c < kColumns; ++c)
                        valid = valid && inList(e[c], targetList(t, c));

                    const TargetEntry out = encodeTarget(rec, t, e);
                    for (int n = 0; n < 128; ++n)
                        ASSERT_LT(rec[n], 128) << "byte " << n << " from " << int(st) << "/" << int(v1) << "/" << int(v2);
                    EXPECT_EQ(decodeTarget(rec, t), out);
                    for (int c = 0; c < kColumns; ++c)
                        EXPECT_TRUE(inList(out[c], targetList(t, c)));
                    if (valid) {
                        EXPECT_EQ(out, e);
                        EXPECT_EQ(rec, stored);
                    }
                }
}

TEST(TargetOutOfRange, FlaggedValuesWithoutARow)
{
    Bytes rec{};
    // Channel "3" with #NUM's flag over a byte of 127: #NUM has no row; the
    // next write keeps the flag's meaning ("OFF") and stores 0.
    rec[0] = 2 + 16; rec[1] = 127; rec[2] = 127; rec[3] = 0;
    TargetEntry e = decodeTarget(rec, 0);
    EXPECT_EQ(e, (TargetEntry{2, 255, 127, 0}));
    EXPECT_FALSE(inList(e[1], targetList(0, 1)));
    EXPECT_EQ(encodeTarget(rec, 0, e), (TargetEntry{2, OFF, 127, 0}));
    EXPECT_EQ((std::array<std::uint8_t, 4>{rec[0], rec[1], rec[2], rec[3]}), (std::array<std::uint8_t, 4>{18, 0, 127, 0}));
}

// The XPDL row's V.MAX and V.MIN lists have no "OFF", so a value under its
// flag has no row. When #NUM of that row is edited, the write drops the stray
// flag and keeps the stored byte, 0 included (not the list's last row).
TEST(TargetOutOfRange, StrayXpdlFlagsAreDroppedAndTheStoredValueKept)
{
    const struct {
        const char *what;
        std::array<std::uint8_t, 4> stored; // status, #NUM, V.MAX, V.MIN
        TargetEntry decoded;
        std::array<std::uint8_t, 4> written; // after #NUM "7"
    } cases[] = {
        {"V.MAX flag over 100", {32, 5, 100, 0}, {0, 5, 228, 0}, {0, 7, 100, 0}},
        {"V.MAX flag over 0", {32, 5, 0, 9}, {0, 5, 128, 9}, {0, 7, 0, 9}},
        {"V.MIN flag over 0", {64 + 3, 5, 90, 0}, {3, 5, 90, 128}, {3, 7, 90, 0}},
    };
    const int x = 4 * kXpdlTarget;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Bytes rec = sentinelRecord();
        std::copy(c.stored.begin(), c.stored.end(), rec.begin() + x);
        const Bytes before = rec;
        TargetEntry e = decodeTarget(rec, kXpdlTarget);
        EXPECT_EQ(e, c.decoded);
        e[1] = 7;
        encodeTarget(rec, kXpdlTarget, e);
        EXPECT_EQ((std::array<std::uint8_t, 4>{rec[x], rec[x + 1], rec[x + 2], rec[x + 3]}), c.written);
        for (int n : changedBytes(before, rec))
            EXPECT_TRUE(n >= x && n < x + 4) << n;
    }
}

// ---- MIDI IN CH and OUT/THRU -----------------------------------------------------------

TEST(UnitMidiSettings, EachWritesItsOneByte)
{
    const struct { const char *what; bool in; std::int64_t position, written; } cases[] = {
        {"IN \"1\"", true, 0, 0},       {"IN \"16\"", true, 15, 15},   {"IN \"--\"", true, 16, 16},
        {"IN past \"--\"", true, 20, 16}, {"OUT", false, 0, 0},          {"THRU", false, 1, 1},
        {"past THRU", false, 7, 1},     {"below the list", false, -1, 0},
    };
    for (const auto &c : cases) {
        Bytes rec = sentinelRecord();
        const Bytes before = rec;
        const int byte = c.in ? 120 : 121;
        EXPECT_EQ(c.in ? encodeMidiInCh(rec, c.position) : encodeMidiOutThru(rec, c.position), c.written) << c.what;
        EXPECT_EQ(rec[byte], c.written) << c.what;
        EXPECT_EQ(changedBytes(before, rec), std::vector<int>{byte}) << c.what;
        EXPECT_EQ(c.in ? decodeMidiInCh(rec) : decodeMidiOutThru(rec), c.written) << c.what;
    }
    Bytes rec{};
    rec[120] = 20; // no row: decoded as stored, so the display can show none
    rec[121] = 2;
    EXPECT_EQ(decodeMidiInCh(rec), 20);
    EXPECT_FALSE(inList(decodeMidiInCh(rec), ListKind::InputChannel));
    EXPECT_FALSE(inList(decodeMidiOutThru(rec), ListKind::OutputMode));
}

// ---- utility settings --------------------------------------------------------------------

TEST(UtilityLists, RowCountsInRecordOrder)
{
    const std::array<int, kUtilitySettings> rows{42, 3, 2, 3, 72, 2, 4, 3, 50, 3, 3, 4, 2, 2, 2, 2, 7, 2, 5};
    for (int k = 0; k < kUtilitySettings; ++k)
        EXPECT_EQ(valuelists::rowCount(utilityList(k)), rows[k]) << "setting " << k;
    for (int k = 0; k < kUtilitySettings; ++k)
        EXPECT_EQ(redrawsRouting(k), k == 12 || k == 13) << k;
}

TEST(UtilityEncoding, WritesOnlyItsOwnByte)
{
    const struct { const char *what; int k; std::int64_t position, written; } cases[] = {
        {"OPERATE.MODE SET 01", 0, 2, 2},   {"OPERATE.MODE SET 40", 0, 41, 41},
        {"MAX BANK NUM 72", 4, 71, 71},     {"XPDL RATE 50 ms", 8, 49, 49},
        {"LP5 RETURN STEREO", 12, 1, 1},    {"GROUP SELECT C1 TO C5", 18, 4, 4},
        {"first row", 7, 0, 0},             {"past the last row", 16, 99, 6},
    };
    for (const auto &c : cases) {
        Bytes rec = sentinelRecord();
        const Bytes before = rec;
        EXPECT_EQ(encodeUtility(rec, c.k, c.position), c.written) << c.what;
        EXPECT_EQ(rec[c.k], c.written) << c.what;
        for (int n : changedBytes(before, rec))
            EXPECT_EQ(n, c.k) << c.what;
        EXPECT_EQ(decodeUtility(rec)[c.k], c.written) << c.what;
    }
}

TEST(UtilityDecoding, BytesAsStoredAndNothingPastByte18)
{
    Bytes rec = sentinelRecord();
    rec[3] = 99; // no row: decoded as stored
    const UtilityValues v = decodeUtility(rec);
    EXPECT_EQ(v[3], 99);
    EXPECT_FALSE(inList(v[3], utilityList(3)));
    EXPECT_EQ(v[18], 0x55);
}
