// The song and set-list record fields and the row texts of the SONG / SET
// page, without any window.
#include "editors/songset/core/SongSetCodec.h"
#include "editors/songset/core/SongSetRows.h"

#include "data/Module1.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace songset;

namespace {

using recordbytes::Bytes;
using recordbytes::changedBytes;
using recordbytes::sentinelRecord;

// Builds the default image by calling InitialLoad and then ArrangeData. The row-text tests read
// song and preset titles from its SysExBuffer.
std::unique_ptr<varlox::Module1> defaultImage()
{
    auto m = std::make_unique<varlox::Module1>();
    m->InitialLoad();
    m->ArrangeData();
    return m;
}

} // namespace

// ---- slots -------------------------------------------------------------------

struct SlotCase {
    const char *what;
    // Zero-based slot index p; the case labels count from one, so "slot 3" is p = 2.
    int slot;
    bool tempo;              // false: a preset number; true: a tempo selector position
    // A preset number, or a row position in the tempo selector; out-of-range values are clamped
    // rather than rejected.
    std::int64_t value;
    std::array<std::uint8_t, 2> bytes; // bytes 8p, 8p+1 or 8p+2, 8p+3
};

class SlotEncoding : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotEncoding, WritesOnlyTheFieldsTwoBytes)
{
    const SlotCase &c = GetParam();
    Bytes rec = sentinelRecord();
    const Bytes before = rec;
    if (c.tempo)
        storeSlotTempo(rec, c.slot, c.value);
    else
        storeSlotPreset(rec, c.slot, c.value);
    // Preset bytes are 8p and 8p+1, tempo bytes 8p+2 and 8p+3. For example, p = 2 with a tempo
    // writes bytes 18 and 19.
    const int at = 8 * c.slot + (c.tempo ? 2 : 0);
    EXPECT_EQ(rec[at], c.bytes[0]);
    EXPECT_EQ(rec[at + 1], c.bytes[1]);
    // Every byte that differs from the sentinel must be one of the two field bytes. A field byte
    // that happens to equal the sentinel is simply not reported.
    for (int n : changedBytes(before, rec))
        EXPECT_TRUE(n == at || n == at + 1) << n;
}

// Values are split as v / 128 and v % 128: preset 200 gives {1, 72}, and 359 gives {2, 103}. Tempo
// position p stores 40 + p, so position 169 stores 209 as {1, 81}, and positions 170 and 171 store
// 210 and 211. Presets clamp to 359 and positions to 0..171.
INSTANTIATE_TEST_SUITE_P(Table, SlotEncoding, ::testing::Values(
    SlotCase{"slot 3 preset 200", 2, false, 200, {1, 72}},
    SlotCase{"slot 1 preset 0", 0, false, 0, {0, 0}},
    SlotCase{"slot 5 preset 359", 4, false, 359, {2, 103}},
    SlotCase{"preset 127 / 128 boundary", 1, false, 128, {1, 0}},
    SlotCase{"preset above 359 is clamped", 1, false, 16000, {2, 103}},
    SlotCase{"tempo \"40\"", 2, true, 0, {0, 40}},
    SlotCase{"tempo \"127\"", 2, true, 87, {0, 127}},
    SlotCase{"tempo \"128\"", 2, true, 88, {1, 0}},
    SlotCase{"tempo \"209\"", 0, true, 169, {1, 81}},
    SlotCase{"tempo \"PST\"", 4, true, 170, {1, 82}},
    SlotCase{"tempo \"GLB\"", 4, true, 171, {1, 83}},
    SlotCase{"tempo past the list is clamped", 3, true, 400, {1, 83}},
    SlotCase{"no tempo selection is clamped to the first row", 3, true, -1, {0, 40}}));

TEST(SlotDecoding, ValuesOutsideTheirListsNameNoRow)
{
    // Decoding reverses the split. {2, 104} gives 360, past 359, so it has no preset row; tempo
    // values under 40 or over 211, such as 39, 212 or 250 ({1, 122}), have no selector position.
    struct Case { const char *what; std::array<std::uint8_t, 4> bytes; std::int64_t presetRow, tempoPosition; };
    const Case cases[] = {
        {"default slot", {0, 0, 1, 83}, 0, 171},
        {"preset 200, tempo 40", {1, 72, 0, 40}, 200, 0},
        {"preset 359, PST", {2, 103, 1, 82}, 359, 170},
        {"the global preset has no row", {2, 104, 1, 0}, kNoRow, 88},
        {"preset 16000", {125, 0, 1, 83}, kNoRow, 171},
        {"tempo 5", {0, 1, 0, 5}, 1, kNoRow},
        {"tempo 250", {0, 1, 1, 122}, 1, kNoRow},
        {"tempo 212", {0, 1, 1, 84}, 1, kNoRow},
        {"tempo 39", {0, 1, 0, 39}, 1, kNoRow},
    };
    for (const Case &c : cases) {
        Bytes rec = sentinelRecord();
        // Bytes 16..19 form slot index 2, which storedSlot(rec, 2) reads back.
        std::copy(c.bytes.begin(), c.bytes.end(), rec.begin() + 16); // slot 3
        const varlox::SongSlot s = storedSlot(rec, 2);
        EXPECT_EQ(presetRow(s.preset), c.presetRow) << c.what;
        EXPECT_EQ(tempoPosition(s.tempo), c.tempoPosition) << c.what;
    }
}

// ---- titles ------------------------------------------------------------------

TEST(SongTitle, StoresBytes48To59Only)
{
    struct Case { std::u32string text; std::string stored; };
    const Case cases[] = {
        {U"ABC", "ABC         "},
        {U"", "            "},
        {U"AB~CD", "AB CD       "},          // a tilde is stored as a blank
        {U"\u00e9t\u00e9 SONG", " t  SONG    "}, // so is an accented letter
        {U"TWELVE CHARS", "TWELVE CHARS"},
    };
    for (const Case &c : cases) {
        Bytes rec = sentinelRecord();
        const Bytes before = rec;
        storeTitle(rec, c.text);
        EXPECT_EQ(std::string(rec.begin() + 48, rec.begin() + 60), c.stored);
        for (int n : changedBytes(before, rec))
            EXPECT_TRUE(n >= 48 && n <= 59) << n;
    }
}

TEST(SongTitle, ShowsOddBytesAsBlanksAndTrimsOnlyTheEnd)
{
    Bytes rec{};
    const std::array<std::uint8_t, 12> title{' ', 'A', 0, 'B', 126, 200, 'C', ' ', ' ', 31, 127, ' '};
    std::copy(title.begin(), title.end(), rec.begin() + 48);
    // Bytes 0, 31, 126, 127 and 200 display as blanks. displayedTitle keeps all 12 characters,
    // while trimmedTitle drops only the trailing blanks, so the leading blank stays.
    EXPECT_EQ(displayedTitle(rec), " A B  C     ");
    EXPECT_EQ(trimmedTitle(rec), " A B  C");
}

// ---- set lists ---------------------------------------------------------------

TEST(SetList, StoresOnlyThePositionsByte)
{
    struct Case { int position; std::int64_t song; std::uint8_t byte; };
    // Songs clamp to 0..98 before being stored in the byte at the position index: 120 stores 98
    // and -4 stores 0.
    const Case cases[] = {{2, 11, 11}, {16, 11, 11}, {0, 0, 0}, {39, 98, 98}, {5, 120, 98}, {5, -4, 0}};
    for (const Case &c : cases) {
        Bytes rec = sentinelRecord();
        const Bytes before = rec;
        storeSong(rec, c.position, c.song);
        EXPECT_EQ(rec[c.position], c.byte);
        // Exactly one byte changes, or none when the sentinel already held that value at the
        // position.
        EXPECT_EQ(changedBytes(before, rec).size(), before[c.position] == c.byte ? 0u : 1u);
        EXPECT_EQ(storedSong(rec, c.position), c.byte);
    }
}

TEST(SetList, SongIndexesOutsideTheSongsNameNoRow)
{
    // Song rows are 0..98; everything outside, negative included, is kNoRow.
    EXPECT_EQ(songRow(0), 0);
    EXPECT_EQ(songRow(98), 98);
    EXPECT_EQ(songRow(99), kNoRow);
    EXPECT_EQ(songRow(120), kNoRow);
    EXPECT_EQ(songRow(-1), kNoRow);
}

// ---- row texts ---------------------------------------------------------------

TEST(RowTexts, NumbersHaveTwoDigits)
{
    struct Case { std::string got, want; };
    // Songs, positions and sets show index + 1 padded to two digits, e.g. 8 shows "09". Preset
    // slots show one digit, PRST1..PRST5.
    const Case cases[] = {
        {songRowPrefix(0), " SONG 01 : "},
        {songRowPrefix(8), " SONG 09 : "},
        {songRowPrefix(9), " SONG 10 : "},
        {songRowPrefix(98), " SONG 99 : "},
        {positionRowPrefix(8), " SONG 09 : "},
        {positionRowPrefix(39), " SONG 40 : "},
        {slotRowPrefix(0), " PRST1 : "},
        {slotRowPrefix(4), " PRST5 : "},
        {setRowText(0), " SET 01"},
        {setRowText(9), " SET 10"},
        {setRowText(39), " SET 40"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(RowTexts, TitlesComeFromTheImageOrAreBlank)
{
    auto m = defaultImage();
    const Image &image = m->SysExBuffer;
    EXPECT_EQ(songRowPrefix(0) + songTitleOf(image, 0), " SONG 01 :       SONG01");
    EXPECT_EQ(songRowPrefix(9) + songTitleOf(image, 9), " SONG 10 :       SONG10");
    EXPECT_EQ(slotRowPrefix(0) + presetTitleOf(image, 0), " PRST1 :   BK01 PRST1");
    EXPECT_EQ(presetTitleOf(image, 359), "  BK72 PRST5");
    EXPECT_EQ(positionRowPrefix(4) + songTitleOf(image, 4), " SONG 05 :       SONG05");
    // Numbers that name no record read nothing and show a blank title.
    for (std::int64_t n : {-1LL, 99LL, 120LL, 16000LL})
        EXPECT_EQ(songTitleOf(image, n), std::string(12, ' ')) << n;
    // Preset titles exist for 0..359; 360 and above, or a negative number, read as 12 blanks, as
    // songs past 98 do.
    for (std::int64_t n : {-1LL, 360LL, 511LL, 512LL, 16000LL})
        EXPECT_EQ(presetTitleOf(image, n), std::string(12, ' ')) << n;
}
