// What every cell of the routing panel shows for an order.
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace routingtest;

namespace {

// One parameterised display case: the stored order, the stereo flags forced onto the model, and
// the three expected row texts.
struct DisplayCase {
    const char *what;
    Order order;
    std::array<std::int64_t, 3> stereo; // the stereo flags the drawing reads
    std::string row0, row1, row2;       // expected rows, see rowText
};
// Lets gtest name a failing case by its description instead of dumping its bytes.
void PrintTo(const DisplayCase &c, std::ostream *os) { *os << c.what; }

class PanelDisplay : public ::testing::TestWithParam<DisplayCase> {};

// The order is read and laid out for line set 0 under mono settings, and only then are the case's
// stereo flags written, just before drawing.
TEST_P(PanelDisplay, PaintsEveryCell)
{
    const DisplayCase &c = GetParam();
    LoopOrder m;
    const Bytes rec = presetRecord(c.order);
    m.LoopOrderRead(rec);
    m.LoopOrderLineCheck(kMono); // line set 0: MIX00..MIX0D
    // For example, {0, 1, 0} makes only the output connector after L6 Stereo0, while {0, 0, 1}
    // puts Stereo0 on the connector before L6.
    m.LpStereo2 = c.stereo;
    const Panel &p = m.DisplayLoopOrder();
    EXPECT_EQ(rowText(p, 0), c.row0);
    EXPECT_EQ(rowText(p, 1), c.row1);
    EXPECT_EQ(rowText(p, 2), c.row2);
}

// Each row alternates connector and order picture over the nine columns, 18 tokens, so the ninth
// column's order cell, which never holds a loop, ends every row as '.'.
const std::string kBuiltInRow = "Mono0 L1 Mono0 L2 Mono0 L3 Mono0 L4 Mono0 BM Mono0 VL Mono0 L5 Mono0 L6 Mono0 .";

// Mix codes are 96 plus an element: in the free-input case, 97 at column 1 draws L2 between MIX00
// and MIX05, and its branch code 11 draws DryM below it between MIX01 and MIX04.
INSTANTIATE_TEST_SUITE_P(
    Orders, PanelDisplay,
    ::testing::Values(
        DisplayCase{"built-in order", kBuiltIn, {0, 0, 0}, kBuiltInRow, kBlankRow, kBlankRow},
        DisplayCase{"L6 stereo return at the output end", kBuiltIn, {0, 1, 0},
                    "Mono0 L1 Mono0 L2 Mono0 L3 Mono0 L4 Mono0 BM Mono0 VL Mono0 L5 Mono0 L6 Stereo0 .", kBlankRow,
                    kBlankRow},
        DisplayCase{"both stereo: the line before L6", kBuiltIn, {0, 0, 1},
                    "Mono0 L1 Mono0 L2 Mono0 L3 Mono0 L4 Mono0 BM Mono0 VL Mono0 L5 Stereo0 L6 Mono0 .", kBlankRow,
                    kBlankRow},
        DisplayCase{"mix point with a free input",
                    {{0, 97, 3, 7, 6, 4, 5, 12}, {15, 11, 15, 15, 15, 15, 15, 15}},
                    {0, 0, 0},
                    "Mono0 L1 MIX00 L2 MIX05 L4 Mono0 BM Mono0 VL Mono0 L5 Mono0 L6 Mono0 . . .",
                    ". . MIX01 DryM MIX04 . . . . . . . . . . . . .",
                    kBlankRow},
        DisplayCase{"two mix points side by side",
                    {{0, 97, 98, 7, 6, 4, 5, 12}, {15, 11, 3, 15, 15, 15, 15, 15}},
                    {0, 0, 0},
                    "Mono0 L1 MIX00 L2 MIX0A L3 MIX05 BM Mono0 VL Mono0 L5 Mono0 L6 Mono0 . . .",
                    ". . MIX01 DryM MIX06 L4 MIX04 . . . . . . . . . . .",
                    kBlankRow},
        DisplayCase{"mix point right after a mix point with a loop",
                    {{0, 97, 98, 7, 6, 4, 5, 12}, {15, 3, 11, 15, 15, 15, 15, 15}},
                    {0, 0, 0},
                    "Mono0 L1 MIX00 L2 MIX0A L3 MIX05 BM Mono0 VL Mono0 L5 Mono0 L6 Mono0 . . .",
                    ". . MIX01 L4 MIX06 DryM MIX04 . . . . . . . . . . .",
                    kBlankRow},
        DisplayCase{"L6 as the last mix point, mono dry path",
                    {{0, 1, 2, 3, 7, 6, 4, 101}, {15, 15, 15, 15, 15, 15, 15, 11}},
                    {0, 0, 0},
                    "Mono0 L1 Mono0 L2 Mono0 L3 Mono0 L4 Mono0 BM Mono0 VL Mono0 L5 MIX00 L6 MIX05 .",
                    ". . . . . . . . . . . . . . MIX01 DryM MIX04 .",
                    kBlankRow},
        DisplayCase{"L6 as the last mix point, stereo dry path",
                    {{0, 1, 2, 3, 7, 6, 4, 101}, {15, 15, 15, 15, 15, 15, 15, 11}},
                    {1, 1, 1},
                    "Mono0 L1 Mono0 L2 Mono0 L3 Mono0 L4 Mono0 BM Mono0 VL Mono0 L5 MIX00 L6 MIX05 .",
                    ". . . . . . . . . . . . . . MIX01 DryS MIX04 .",
                    kBlankRow},
        DisplayCase{"spill-over pictures, L5 stereo return after a spill-over L5",
                    {{16, 1, 2, 3, 7, 6, 5, 20}},
                    {1, 0, 0},
                    "Mono0 L1D Mono0 L2 Mono0 L3 Mono0 L4 Mono0 BM Mono0 VL Mono0 L6 Mono0 L5D Stereo0 .",
                    kBlankRow, kBlankRow},
        DisplayCase{"an early end marker ends the drawing",
                    {{0, 1, 12, 3, 4, 5, 6, 7}},
                    {0, 0, 0},
                    "Mono0 L1 Mono0 L2 Mono0 . . . . . . . . . . . . .",
                    kBlankRow, kBlankRow},
        DisplayCase{"branch cell coded as a mix point",
                    {{97, 2, 3, 4, 5, 6, 7, 12}, {96, 15, 15, 15, 15, 15, 15, 15}},
                    {0, 0, 0},
                    "MIX00 L2 MIX05 L3 Mono0 L4 Mono0 L5 Mono0 L6 Mono0 VL Mono0 BM Mono0 . . .",
                    "MIX02 L1 MIX03 . . . . . . . . . . . . . . .",
                    "MIX08 DryM MIX09 . . . . . . . . . . . . . . ."},
        // Orders no edit builds: a code that names no element leaves its
        // cell blank and the drawing goes on after it.
        DisplayCase{"unknown codes in the main chain",
                    {{0, 8, 1, 15, 11, 2, 200, 3}},
                    {0, 0, 0},
                    "Mono0 L1 Mono0 . Mono0 L2 Mono0 . Mono0 . Mono0 L3 MIX00 . MIX05 L4 Mono0 .",
                    ". . . . . . . . . . . . MIX01 . MIX04 . . .",
                    kBlankRow},
        DisplayCase{"mix code without an element, end marker and empty cell under mix points",
                    {{104, 97, 98, 3, 4, 5, 6, 28}, {12, 15, 11, 15, 15, 15, 15, 15}},
                    {0, 0, 0},
                    "MIX00 . MIX0A L2 MIX0A L3 MIX05 L4 Mono0 L5 Mono0 L6 Mono0 VL Mono0 . . .",
                    "MIX01 . MIX06 . MIX06 DryM MIX04 . . . . . . . . . . .",
                    kBlankRow}),
    [](const auto &info) { return std::to_string(info.index); });

// A picture index past the end of the line set's list falls back to SignalBlank for that
// connector, while the loop picture in the same column is still drawn.
TEST(PanelDisplay, AskedForAPictureTheLineSetLacksDrawsABlankConnector)
{
    // Line set 2 has ten pictures; side-by-side mix points would ask for
    // MIX0A. The line check never pairs them, so force it here.
    LoopOrder m;
    const Bytes rec = presetRecord({{0, 97, 98, 7, 6, 4, 5, 12}, {15, 11, 3, 15, 15, 15, 15, 15}});
    m.LoopOrderRead(rec);
    m.LoopOrderLineCheck(kMono);
    // Shrunk after the line check and before drawing, so the drawing meets the shorter list.
    m.SelectLine_Image.resize(10);
    const Panel &p = m.DisplayLoopOrder();
    EXPECT_EQ(p.connector[2], routing::PictureId::SignalBlank);
    EXPECT_EQ(p.order[2], routing::PictureId::L3);
}

// Checks that the drawing reads the working buffer LoopOrderBf1, not LoopOrderOrigin, and that the
// cursor follows the edited cell.
TEST(PanelDisplay, WhileALoopIsSelectedTheWorkingOrderIsDrawnNotTheStoredOne)
{
    LoopOrder m = shown(kBuiltIn);
    // Clicking order cell 2, which shows L3, must be accepted as a selection.
    ASSERT_TRUE(m.ChangeLpImg(2));
    // Working-buffer columns sit one to the right of the record's, so column 2 here is record
    // column 1, which is drawn as panel cell 1.
    m.LoopOrderBf1[0][2] = 2; // an edit in progress: L3 before L2
    m.LoopOrderBf1[0][3] = 1;
    m.LoopOrderLineCheck(kMono);
    const Panel &p = m.DisplayLoopOrder();
    EXPECT_EQ(rowText(p, 0), "Mono0 L1 Mono0 L3 Mono0 L2 Mono0 L4 Mono0 BM Mono0 VL Mono0 L5 Mono0 L6 Mono0 .");
    // The stored copy is left alone and still holds L2's code in that slot.
    EXPECT_EQ(m.LoopOrderOrigin[0][1], 1);
    // Buffer column 2 is panel cell 1, so the cursor now lands on the moved L3, drawn as L3S.
    m.SelectAddress = {0, 2};
    m.SelectCursor();
    EXPECT_EQ(m.panel().order[1], routing::PictureId::L3S);
}

} // namespace
