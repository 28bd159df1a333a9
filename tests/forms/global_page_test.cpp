// The GLOBAL SETTING page's rows: UTILITY group, GLOBAL MIDI grid and the
// MIDI IN / OUT/THRU box, checked against the layout rules of the page.
#include "window_rows_lookup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using forms::Align;
using forms::Kind;
using formtest::expectBox;
using formtest::Rect;
using formtest::rowOf;

namespace {

// Checks the GLOBAL SETTING page's rows, found by name with rowOf or listed by
// forms::globalPageRows, against layout rules worked out inside each test. Utility settings sit on
// a two-column grid derived from their record index k, with a switch of per-cell exceptions.
// GLOBAL MIDI selectors follow a rule derived from each target's block and row. Headings, creation
// order, tab numbers and the MIDI IN / OUT/THRU box are checked against literal tables. expectBox
// runs under ASSERT_NO_FATAL_FAILURE, so a fatal failure inside it ends the test before the row's
// fields are read.
struct UtilitySetting {
    int k;
    const char *label;
    const char *caption;
    const char *selector;
};

// Utility settings in utility-record order, with the captions as the unit shows them.
const UtilitySetting kUtility[] = {
    {0, "Label93", "OPERATE.MODE", "UtilOpMode_CmbBox"},
    {1, "Label94", "CLICK.LESS", "UtilClickless_CmbBox"},
    {2, "Label95", "HOLD \"BANK DOWN\"", "UtilHoldBankDown_CmbBox"},
    {3, "Label96", "MUTE POSITION", "UtilMutePosition_CmbBox"},
    {4, "Label97", "MAX BANK NUM", "UtilMaxBankNum_CmbBox"},
    {5, "Label98", "DUPLICATE PC SEND", "UtilDupPcSend_CmbBox"},
    {6, "Label99", "TEMPO SYNC.WITH", "UtilTempoSyncWith_CmbBox"},
    {7, "Label100", "TEPO SYNC.TIME", "UtilTempoSyncTime_CmbBox"},
    {8, "Label101", "XPDL RATE", "UtilXpdlRate_CmbBox"},
    {9, "Label102", "FUNC. SWITCH1", "UtilFs1_CmbBox"},
    {10, "Label103", "FUNC. SWITCH2", "UtilFs2_CmbBox"},
    {11, "Label104", "ISO-OUT SOURCE", "UtilIsoOutSource_CmbBox"},
    {12, "Label105", "LP5 RETURN", "UtilLp8Return_CmbBox"},
    {13, "Label106", "LP6 RETURN", "UtilLp9Return_CmbBox"},
    {14, "Label107", "LP6 SEND.R SPLIT", "UtilLp9SendSprit_CmbBox"},
    {15, "Label108", "GLOBAL PRESET", "UtilGlobalPreset_CmbBox"},
    {16, "Label109", "LP-ON WHEN MUTE", "UtilLpOnMute_CmbBox"},
    {17, "Label110", "BPM DISPLAY", "UtilBpmDisplay_CmbBox"},
    {18, "Label81", "GROUP SELECT", "UtilGroupselect_CmbBox"},
};

TEST(GlobalPageRows, UtilitySettingsStandOnTheirGridWithTheKnownExceptions)
{
    for (const auto &s : kUtility) {
        SCOPED_TRACE(s.label);
        // k 0 to 18 fill rows of two cells: k 7 gives r 3, c 1, so the selector top is 167 + 53 *
        // 3 = 326 and its left edge is 960.
        const int r = s.k / 2, c = s.k % 2;
        const int selectorTop = 167 + 53 * r;
        int selectorLeft = c == 0 ? 817 : 960;
        int labelLeft = c == 0 ? 826 : 969;
        int labelWidth = 130;
        // Cells that stand off the grid rule; a k not listed keeps the rule's values. For k 17 the
        // label starts at 978 with width 100 instead of 969 and 130.
        switch (s.k) {
        case 1: selectorLeft = 959; break;
        case 2: labelLeft = 820; break;
        case 16: labelLeft = 822; break;
        case 17: labelLeft = 978; labelWidth = 100; break;
        case 18: labelLeft = 828; labelWidth = 100; break;
        }
        const auto *label = rowOf(s.label);
        // The 20-high label starts 18 above its selector, so its bottom 2 pixels overlap the
        // selector's top edge. That overlap is why the stacking check below matters.
        ASSERT_NO_FATAL_FAILURE(expectBox(label, {labelLeft, selectorTop - 18, labelWidth, 20}));
        EXPECT_EQ(label->kind, Kind::Label);
        EXPECT_STREQ(label->text, s.caption);
        EXPECT_STREQ(label->container, "GroupBox8");
        EXPECT_EQ(label->page, 2);
        EXPECT_EQ(label->align, Align::Left);
        // Only labels in the right column (c == 1) are multiline.
        EXPECT_EQ(label->multiline, c == 1);
        EXPECT_FALSE(label->bold);
        EXPECT_EQ(label->textSize, 0);
        EXPECT_EQ(label->events, forms::NoEvent);

        const auto *selector = rowOf(s.selector);
        ASSERT_NO_FATAL_FAILURE(expectBox(selector, {selectorLeft, selectorTop, 130, 23}));
        EXPECT_EQ(selector->kind, Kind::ComboBox);
        EXPECT_STREQ(selector->container, "GroupBox8");
        EXPECT_EQ(selector->events, forms::TextChanged);
        // The label lies over its selector, except in the cells k 1 and 18.
        if (s.k == 1 || s.k == 18)
            EXPECT_GT(selector->order, label->order);
        else
            EXPECT_LT(selector->order, label->order);
    }
}

TEST(GlobalPageRows, UtilityRowsAreCreatedInTabOrderRightAfterTheFirstSelector)
{
    // The first 37 rows are read by position, so the size is asserted first.
    const auto rows = forms::globalPageRows();
    ASSERT_GE(rows.size(), 37u);
    int lastTab = 1; // UtilOpMode_CmbBox holds 0, and no control of the group holds 1
    // Rows are created consecutively from order 151, and tab indexes rise strictly. Starting above
    // 1 and ending at 38 across 37 rows forces them to be exactly 2 to 38. UtilOpMode_CmbBox, at
    // tab 0, is therefore not among these rows.
    for (int i = 0; i < 37; ++i) {
        EXPECT_EQ(rows[i].order, 151 + i);
        EXPECT_STREQ(rows[i].container, "GroupBox8");
        EXPECT_GT(rows[i].tabIndex, lastTab) << rows[i].name;
        lastTab = rows[i].tabIndex;
    }
    EXPECT_STREQ(rows[0].name, "Label93");
    EXPECT_STREQ(rows[36].name, "UtilGroupselect_CmbBox");
    EXPECT_EQ(lastTab, 38);
    // GroupBox7 comes next, so the utility block ends at order 187; the milestones test puts
    // GroupBox7 at 188.
    EXPECT_STREQ(rows[37].name, "GroupBox7");
}

// One GLOBAL MIDI row: rightBlock chooses the block of four selectors, r gives the row within it,
// and label and caption describe the row's label.
struct Target {
    int t;
    const char *code;  // as in the selector names
    bool rightBlock;
    int r;             // row in its block; -1 for the XPDL row
    const char *label;
    const char *caption;
};

// The left block holds rows 0 to 10 and the right block rows 0 to 7, plus the XPDL row with r -1.
// Some captions differ from their codes: B1 shows CC.BI and B2 shows CC.BM.
const Target kTargets[] = {
    {0, "L1", false, 0, "Label62", "CC.L1"},   {1, "L2", false, 1, "Label64", "CC.L2"},
    {2, "L3", false, 2, "Label66", "CC.L3"},   {3, "L4", false, 3, "Label68", "CC.L4"},
    {4, "L5", false, 4, "Label70", "CC.L5"},   {5, "L6", false, 5, "Label72", "CC.L6"},
    {6, "VL", false, 6, "Label80", "CC.VL"},   {7, "OL", false, 7, "Label89", "CC.OL"},
    {8, "OR", false, 8, "Label63", "CC.OR"},   {9, "F1", false, 9, "Label82", "CC.F1"},
    {10, "F2", false, 10, "Label84", "CC.F2"}, {11, "B1", true, 0, "Label65", "CC.BI"},
    {12, "B2", true, 1, "Label67", "CC.BM"},   {13, "C1", true, 2, "Label71", "CC.C1"},
    {14, "C2", true, 3, "Label73", "CC.C2"},   {15, "C3", true, 4, "Label75", "CC.C3"},
    {16, "C4", true, 5, "Label77", "CC.C4"},   {17, "C5", true, 6, "Label79", "CC.C5"},
    {18, "Xpdl", true, -1, "Label85", "XPDL"}, {19, "MT", true, 7, "Label134", "CC.MT"},
};
// Column suffixes from left to right, used to build names such as CcL1Ch_CmbBox.
const char *const kColumns[] = {"Ch", "Num", "VOn", "VOff"};

TEST(GlobalPageRows, GlobalMidiSelectorsAndRowLabelsStandOnTheGridRule)
{
    for (const auto &t : kTargets) {
        SCOPED_TRACE(t.code);
        // Rows step 49 down from 167, and the XPDL row sits apart at 569. Example: C3 in the right
        // block has r 4, which gives top 167 + 196 = 363 and block left 474.
        const int rowTop = t.r < 0 ? 569 : 167 + 49 * t.r;
        const int blockLeft = t.rightBlock ? 474 : 104;
        // Columns are 74 apart and selectors 62 wide, which leaves a 12-pixel gap. The last column
        // of the left block starts at 104 + 222 = 326.
        for (int c = 0; c < 4; ++c) {
            const std::string name = std::string("Cc") + t.code + kColumns[c] + "_CmbBox";
            const auto *sel = rowOf(name);
            ASSERT_NO_FATAL_FAILURE(expectBox(sel, {blockLeft + 74 * c, rowTop, 62, 23}));
            EXPECT_EQ(sel->kind, Kind::ComboBox);
            EXPECT_STREQ(sel->container, "GroupBox7");
            EXPECT_EQ(sel->page, 2);
            EXPECT_EQ(sel->events, forms::TextChanged) << name;
        }
        const auto *label = rowOf(t.label);
        // Row labels sit 3 below the row top and 57 left of their block (47 for 104, 417 for 474).
        ASSERT_NO_FATAL_FAILURE(expectBox(label, {t.rightBlock ? 417 : 47, rowTop + 3, 45, 20}));
        EXPECT_STREQ(label->text, t.caption);
        EXPECT_EQ(label->align, Align::Center);
        EXPECT_STREQ(label->container, "GroupBox7");
    }
}

TEST(GlobalPageRows, ColumnHeadingsStandOverTheirColumns)
{
    // offset is added to columnLeft to give the heading's left edge. Label112's box, for example,
    // starts at 178 - 3 = 175.
    struct Heading {
        const char *name, *caption;
        int columnLeft, offset, top, width;
    };
    // Over the two blocks: "CH" at the column, "#NUM" 3, "V.ON" 7, "V.OFF" 6 to its left.
    // Over the XPDL row "#NUM" and "V.MAX" stand off that rule (548 and 620).
    const Heading headings[] = {
        {"Label111", "CH", 104, 0, 149, 30},     {"Label112", "#NUM", 178, -3, 149, 45},
        {"Label113", "V.ON", 252, -7, 149, 45},  {"Label114", "V.OFF", 326, -6, 149, 45},
        {"Label115", "CH", 474, 0, 149, 30},     {"Label116", "#NUM", 548, -3, 149, 45},
        {"Label117", "V.ON", 622, -7, 149, 45},  {"Label118", "V.OFF", 696, -6, 149, 45},
        {"Label122", "CH", 474, 0, 551, 30},     {"Label121", "#NUM", 548, 0, 551, 45},
        {"Label120", "V.MAX", 622, -2, 551, 45}, {"Label119", "V.MIN", 696, -6, 551, 45},
    };
    for (const auto &h : headings) {
        const auto *row = rowOf(h.name);
        ASSERT_NO_FATAL_FAILURE(expectBox(row, {h.columnLeft + h.offset, h.top, h.width, 20}));
        EXPECT_STREQ(row->text, h.caption);
        EXPECT_EQ(row->align, Align::Center);
    }
    // Each heading lies over the top of the selector beneath it, except the
    // right block's "#NUM", which CcB1Num_CmbBox covers.
    const std::pair<const char *, const char *> beneath[] = {
        {"Label111", "CcL1Ch_CmbBox"},   {"Label112", "CcL1Num_CmbBox"}, {"Label113", "CcL1VOn_CmbBox"},
        {"Label114", "CcL1VOff_CmbBox"}, {"Label115", "CcB1Ch_CmbBox"},  {"Label117", "CcB1VOn_CmbBox"},
        {"Label118", "CcB1VOff_CmbBox"}, {"Label122", "CcXpdlCh_CmbBox"}, {"Label121", "CcXpdlNum_CmbBox"},
        {"Label120", "CcXpdlVOn_CmbBox"}, {"Label119", "CcXpdlVOff_CmbBox"},
    };
    // A greater order than the selector is taken to mean that the heading lies over it. Label116
    // is checked the other way round below.
    for (const auto &[heading, selector] : beneath)
        EXPECT_GT(rowOf(heading)->order, rowOf(selector)->order) << heading;
    EXPECT_LT(rowOf("Label116")->order, rowOf("CcB1Num_CmbBox")->order);
}

TEST(GlobalPageRows, GlobalMidiGroupKeepsItsDesignOrderAndTabNumbers)
{
    // Spot checks of creation order across GroupBox7's span, from the group itself at 188 up to
    // Label134 at 307.
    const std::pair<const char *, int> milestones[] = {
        {"GroupBox7", 188}, {"GroupBox9", 278}, {"MidiInCh_CmbBox", 279}, {"Label92", 284},
        {"Label111", 285},  {"Label119", 296},  {"CcF2VOff_CmbBox", 297}, {"CcF1VOff_CmbBox", 300},
        {"Label80", 301},   {"Label66", 302},   {"CcMTCh_CmbBox", 303},   {"Label134", 307},
    };
    for (const auto &[name, order] : milestones)
        EXPECT_EQ(rowOf(name)->order, order) << name;

    // Tab indexes that no child of GroupBox7 may hold, together with the range 120 to 134 excluded
    // below.
    const std::set<int> unused = {15, 34, 35, 36, 37, 39, 60, 61, 62, 63, 68, 70, 71, 72, 73, 78, 80, 81,
                                  82, 83, 88, 90, 94, 95, 96, 97, 99, 103, 104, 105, 106, 107, 109, 113};
    std::set<int> tabs;
    int children = 0;
    // Only rows whose container is GroupBox7 are counted. GroupBox9's own children name GroupBox9
    // and are skipped.
    for (const auto &row : forms::globalPageRows()) {
        if (std::string(row.container) != "GroupBox7")
            continue;
        ++children;
        // insert's second member is false for a repeat, so any tab index shared by two children
        // fails.
        EXPECT_TRUE(tabs.insert(row.tabIndex).second) << "shared tab index " << row.tabIndex;
        EXPECT_FALSE(unused.count(row.tabIndex)) << row.name;
        EXPECT_FALSE(row.tabIndex >= 120 && row.tabIndex <= 134) << row.name;
    }
    // 0 to 161 is 162 indexes; minus the 34 in unused and the 15 in 120 to 134 leaves 113. With no
    // repeats, every allowed index is therefore used exactly once.
    EXPECT_EQ(children, 113);
    EXPECT_EQ(*tabs.begin(), 0);
    EXPECT_EQ(*tabs.rbegin(), 161);
}

TEST(GlobalPageRows, MidiInAndOutThruBoxHoldsTwoSelectorsUnderTwoLineCaptions)
{
    const auto *box = rowOf("GroupBox9");
    ASSERT_NO_FATAL_FAILURE(expectBox(box, {429, 607, 329, 73}));
    EXPECT_STREQ(box->text, "");
    EXPECT_FALSE(box->bold);
    EXPECT_EQ(box->textSize, 0);
    // The box has its own tab index of 140; its six children are numbered 0 to 5 among themselves.
    EXPECT_EQ(box->tabIndex, 140);

    struct Child {
        const char *name, *caption;
        Rect box;
        int tab;
    };
    // Two-line captions: MIDI at top 631 over OUT/THRU at 647, and MIDI IN over CH. The selectors,
    // at 637, sit between the two lines.
    const Child children[] = {
        {"MidiInCh_CmbBox", "", {511, 637, 71, 23}, 0}, {"MidiOutThru_CmbBox", "", {672, 637, 74, 23}, 1},
        {"Label90", "MIDI IN", {439, 631, 60, 20}, 2},  {"Label87", "MIDI", {600, 631, 45, 20}, 3},
        {"Label91", "OUT/THRU", {594, 647, 70, 20}, 4}, {"Label92", "CH", {439, 647, 50, 20}, 5},
    };
    for (const auto &c : children) {
        const auto *row = rowOf(c.name);
        ASSERT_NO_FATAL_FAILURE(expectBox(row, c.box));
        EXPECT_STREQ(row->container, "GroupBox9");
        EXPECT_EQ(row->tabIndex, c.tab);
        // Labels check caption and centring; the selectors, the only non-labels listed here, check
        // the text-changed event instead.
        if (row->kind == Kind::Label) {
            EXPECT_STREQ(row->text, c.caption);
            EXPECT_EQ(row->align, Align::Center);
        } else {
            EXPECT_EQ(row->events, forms::TextChanged);
        }
    }
}

} // namespace
