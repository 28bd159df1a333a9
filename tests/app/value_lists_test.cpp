// The selectors' value lists: row counts and sample rows as the unit's data
// format needs them (a row's position is the stored value).
#include "data/ValueLists.h"
#include "forms/core/SelectorLists.h"

#include <gtest/gtest.h>

#include <set>

using valuelists::kindOf;
using valuelists::rows;
using valuelists::selectorLists;

namespace {

// One expected list per selector: the row count and some position-to-text pairs, where the
// position is the value stored for that text.
struct Sample {
    const char *selector;
    int count;                                   // rows in its list
    std::vector<std::pair<int, std::string>> at; // position -> text
};

// The values are offsets into the list. For BpmPBpm_CmbBox, stored 0 shows "40" and 169 shows
// "209", with "OFF" one row past the numbers at 170. UtilOpMode_CmbBox shows "SET 01" at 2, after
// PRESET and SONG.
const std::vector<Sample> kSamples = {
    {"Pc1Num_CmbBox", 129, {{0, "1"}, {127, "128"}, {128, "OFF"}}},
    {"Pc8Num_CmbBox", 129, {{0, "1"}, {128, "OFF"}}},
    {"Pc1Msb_CmbBox", 129, {{0, "0"}, {127, "127"}, {128, "OFF"}}},
    {"Pc5Lsb_CmbBox", 129, {{128, "OFF"}}},
    {"Pc3Ch_CmbBox", 16, {{0, "1"}, {15, "16"}}},
    {"Cc2Num_CmbBox", 129, {{128, "OFF"}}},
    {"Cc8Val_CmbBox", 128, {{0, "0"}, {127, "127"}}},
    {"Cc4Ch_CmbBox", 16, {{15, "16"}}},
    {"XpdlPSel_CmbBox", 2, {{0, "PST"}, {1, "GLB"}}},
    {"XpdlPCh_CmbBox", 16, {{0, "1"}}},
    {"XpdlPNum_CmbBox", 129, {{128, "OFF"}}},
    {"XpdlPBeg_CmbBox", 130, {{127, "127"}, {128, "OFF"}, {129, "PDL"}}},
    {"XpdlPMax_CmbBox", 128, {{127, "127"}}},
    {"XpdlPMin_CmbBox", 128, {{0, "0"}}},
    {"BpmPSel_CmbBox", 2, {{0, "PST"}, {1, "GLB"}}},
    {"BpmPBpm_CmbBox", 171, {{0, "40"}, {169, "209"}, {170, "OFF"}}},
    {"BpmSBpm_CmbBox", 172, {{0, "40"}, {169, "209"}, {170, "PST"}, {171, "GLB"}}},
    {"CcL1Ch_CmbBox", 16, {{0, "1"}}},
    {"CcXpdlNum_CmbBox", 129, {{128, "OFF"}}},
    {"CcXpdlVOn_CmbBox", 128, {{127, "127"}}},
    {"CcXpdlVOff_CmbBox", 128, {{127, "127"}}},
    {"CcMTVOn_CmbBox", 129, {{128, "OFF"}}},
    {"CcC5VOff_CmbBox", 129, {{128, "OFF"}}},
    {"CcVLVOn_CmbBox", 129, {{128, "OFF"}}},
    {"MidiInCh_CmbBox", 17, {{0, "1"}, {15, "16"}, {16, "--"}}},
    {"MidiOutThru_CmbBox", 2, {{0, "OUT"}, {1, "THRU"}}},
    {"UtilOpMode_CmbBox", 42, {{0, "PRESET"}, {1, "SONG"}, {2, "SET 01"}, {10, "SET 09"}, {11, "SET 10"}, {41, "SET 40"}}},
    {"UtilClickless_CmbBox", 3, {{1, "BI CHANGE"}, {2, "ALWAYS ON"}}},
    {"UtilHoldBankDown_CmbBox", 2, {{0, "MUTE"}, {1, "BANK DOWN"}}},
    {"UtilMutePosition_CmbBox", 3, {{1, "OUT.L/R"}, {2, "NO ASSIGN"}}},
    {"UtilMaxBankNum_CmbBox", 72, {{0, "1"}, {8, "9"}, {71, "72"}}},
    {"UtilDupPcSend_CmbBox", 2, {{0, "NO SEND"}}},
    {"UtilTempoSyncWith_CmbBox", 4, {{3, "MTC+F1"}}},
    {"UtilTempoSyncTime_CmbBox", 3, {{0, "1 BAR"}, {1, "2 BARS"}, {2, "CONTINUE"}}},
    {"UtilXpdlRate_CmbBox", 50, {{0, "1 ms"}, {49, "50 ms"}}},
    {"UtilFs1_CmbBox", 3, {{2, "REV LATCH"}}},
    {"UtilFs2_CmbBox", 3, {{1, "MOMENTARY"}}},
    {"UtilIsoOutSource_CmbBox", 4, {{3, "POST.VL"}}},
    {"UtilLp8Return_CmbBox", 2, {{1, "STEREO"}}},
    {"UtilLp9Return_CmbBox", 2, {{0, "MONO"}}},
    {"UtilLp9SendSprit_CmbBox", 2, {{1, "ON"}}},
    {"UtilGlobalPreset_CmbBox", 2, {{0, "DISABLE"}, {1, "ENABLE"}}},
    {"UtilLpOnMute_CmbBox", 7, {{0, "NO ASSIGN"}, {6, "LOOP6"}}},
    {"UtilBpmDisplay_CmbBox", 2, {{0, "OFF"}}},
    {"UtilGroupselect_CmbBox", 5, {{4, "C1 TO C5"}}},
    {"PresetCopy_CmbBox", 361, {{0, " BK01 PRST1"}, {44, " BK09 PRST5"}, {45, " BK10 PRST1"}, {359, " BK72 PRST5"}, {360, " GLOB PRST"}}},
    {"SongCopy_CmbBox", 99, {{0, " SONG 01"}, {8, " SONG 09"}, {9, " SONG 10"}, {98, " SONG 99"}}},
    {"SetCopy_CmbBox", 40, {{0, " SET 01"}, {39, " SET 40"}}},
};

} // namespace

TEST(ValueLists, SampleSelectorsHaveTheirRows)
{
    for (const Sample &s : kSamples) {
        SCOPED_TRACE(s.selector);
        // kindOf returns null for an unknown name, as the last ValueLists test shows, so the
        // ASSERT ends this sample before the dereference.
        const auto *kind = kindOf(s.selector);
        ASSERT_NE(kind, nullptr);
        const auto &list = rows(*kind);
        EXPECT_EQ(static_cast<int>(list.size()), s.count);
        for (const auto &[pos, text] : s.at) {
            // This guards the list[pos] access below against a sample position past the end of a
            // short list.
            ASSERT_LT(pos, static_cast<int>(list.size()));
            EXPECT_EQ(list[pos], text) << "at " << pos;
        }
    }
}

TEST(ValueLists, AllSelectorsTogether)
{
    // Each selector appears once with its list kind. Kinds are shared between selectors, so the
    // 15076 total counts a shared list once for every selector that uses it.
    const auto table = selectorLists();
    EXPECT_EQ(table.size(), 169u);
    std::set<std::string> names;
    std::size_t total = 0;
    for (const auto &s : table) {
        // insert returns false in .second when the name is already present, which catches a
        // selector listed twice.
        EXPECT_TRUE(names.insert(s.name).second) << "twice: " << s.name;
        total += rows(s.kind).size();
    }
    EXPECT_EQ(total, 15076u);
    EXPECT_EQ(kindOf("NoSuch_CmbBox"), nullptr);
}

TEST(ValueLists, RowTextsFollowTheFormatRules)
{
    // Only copy targets begin with a blank (exactly one); no row ends with
    // one; no list holds a text twice; inner blanks are single.
    for (const auto &s : selectorLists()) {
        SCOPED_TRACE(s.name);
        const auto &list = rows(s.kind);
        // Copy targets are recognised only by the "Copy_CmbBox" part of the name.
        const bool copyTarget = s.name.find("Copy_CmbBox") != std::string::npos;
        std::set<std::string> seen;
        for (const auto &row : list) {
            ASSERT_FALSE(row.empty());
            EXPECT_TRUE(seen.insert(row).second) << "twice: " << row;
            // This holds in both directions: copy-target rows must begin with a blank, and all
            // other rows must not.
            EXPECT_EQ(row.front() == ' ', copyTarget) << '"' << row << '"';
            if (copyTarget) {
                // This second character check makes the leading blank exactly one.
                EXPECT_NE(row[1], ' ');
            }
            EXPECT_NE(row.back(), ' ');
            // No double blank anywhere in a row keeps inner blanks single.
            EXPECT_EQ(row.find("  "), std::string::npos) << '"' << row << '"';
        }
    }
}

TEST(ValueLists, NumberRunsAreAscendingWithoutPadding)
{
    // Every purely numeric row of the tempo and channel lists is the
    // previous plus one, written without leading zeros.
    const struct { const char *selector; int first, last; } runs[] = {
        {"BpmPBpm_CmbBox", 40, 209}, {"BpmSBpm_CmbBox", 40, 209}, {"Pc1Num_CmbBox", 1, 128},
        {"Cc1Val_CmbBox", 0, 127}, {"MidiInCh_CmbBox", 1, 16}, {"UtilMaxBankNum_CmbBox", 1, 72},
    };
    for (const auto &r : runs) {
        SCOPED_TRACE(r.selector);
        const auto &list = rows(*kindOf(r.selector));
        // The row for value v sits at v - first. For BpmPBpm that puts "40" at 0 and "209" at 169.
        for (int v = r.first; v <= r.last; ++v)
            ASSERT_EQ(list[v - r.first], std::to_string(v));
    }
}

// The codecs clamp by the row counts alone; they must be the lists' own.
TEST(ValueListsTest, RowCountsAreTheListsOwn)
{
    // This walks every kind numbered from 0 through SetCopy, one at a time.
    for (int k = 0; k <= static_cast<int>(valuelists::ListKind::SetCopy); ++k) {
        const auto kind = static_cast<valuelists::ListKind>(k);
        SCOPED_TRACE(k);
        // rowCount must equal the length of the list that rows returns for the same kind.
        EXPECT_EQ(valuelists::rowCount(kind), static_cast<int>(rows(kind).size()));
    }
}
