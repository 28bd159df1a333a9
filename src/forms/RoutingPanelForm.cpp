/*
 * Holds, as data, the 60 rows that lay out the routing panel's group box on page 1, in the order
 * they are created: the group box, its MIX button and Canvas1, the 54 cell canvases, then the
 * SP.OV and shift buttons. routingPanelRows hands the table out unchanged as a read-only span.
 * GroupBox5 covers lefts 310 to 1110 and tops 542 to 730, and every other row lies inside it;
 * Canvas1, ending at 717, reaches lowest. Cell rows are 48 apart (tops 570, 618, 666) with 46-high
 * cells, so two pixels lie between rows. The four buttons form a 2 by 2 block right of the cells,
 * at lefts 945 and 1020 and tops 615 and 673.
 */
#include "forms/ControlRow.h"

// Routing panel on the PRESET SETTING page, #338 - #397 of the main window's
// design order. The grid has 9 columns cc (00 left) by 3 rows rr (02 top,
// 00 bottom); each place pairs a connector cell Signal<cc><rr>_PB with the
// order cell Order<cc><rr>_PB 20 pixels to its right. Created top row first,
// each row from column 08 to 00. Only the order cells of the two lower rows
// take a mouse press.
// Columns: order, name, kind, container, page, left, top, width, height (window
// content coordinates), tab index, caption, bold, text size, alignment, events,
// multiline, text colour.

namespace forms {

namespace {

// Along a row, an order cell's left is 468 + 54 × cc, where 54 is a 32-wide order cell, 2 pixels,
// the 18-wide connector cell and 2 more pixels. For column 03 of row 01 that gives 468 + 162 = 630
// for Order0301_PB and 630 − 20 = 610 for Signal0301_PB. The column 08 order cell is 18 wide, the
// connector width, not 32. Tab indices run two per place from column 08: 8 to 25 in row 02, 32 to
// 49 in row 01 and 56 to 73 in row 00. Rows with an event spell out caption, bold, size and
// alignment because the rows are filled by position and events comes after them.
constexpr ControlRow kRows[] = {
    {338, "GroupBox5",     Kind::GroupBox,   "TabPanel1", 1, 310,  542, 800, 188, 11, "ORDER / SPILL-OVER / PARALELL MIX ", true,  15},
    {339, "MixBtn",        Kind::PushButton, "GroupBox5", 1, 1020, 615, 70,  30,  0,  "MIX",                                false, 0,  Align::Left, Action},
    {340, "Canvas1",       Kind::Canvas,     "GroupBox5", 1, 399,  579, 47,  138, 1},

    // row 02 (connecting lines only)
    {341, "Order0802_PB",  Kind::Canvas,     "GroupBox5", 1, 900,  570, 18,  46,  8},
    {342, "Signal0802_PB", Kind::Canvas,     "GroupBox5", 1, 880,  570, 18,  46,  9},
    {343, "Order0702_PB",  Kind::Canvas,     "GroupBox5", 1, 846,  570, 32,  46,  10},
    {344, "Signal0702_PB", Kind::Canvas,     "GroupBox5", 1, 826,  570, 18,  46,  11},
    {345, "Order0602_PB",  Kind::Canvas,     "GroupBox5", 1, 792,  570, 32,  46,  12},
    {346, "Signal0602_PB", Kind::Canvas,     "GroupBox5", 1, 772,  570, 18,  46,  13},
    {347, "Order0502_PB",  Kind::Canvas,     "GroupBox5", 1, 738,  570, 32,  46,  14},
    {348, "Signal0502_PB", Kind::Canvas,     "GroupBox5", 1, 718,  570, 18,  46,  15},
    {349, "Order0402_PB",  Kind::Canvas,     "GroupBox5", 1, 684,  570, 32,  46,  16},
    {350, "Signal0402_PB", Kind::Canvas,     "GroupBox5", 1, 664,  570, 18,  46,  17},
    {351, "Order0302_PB",  Kind::Canvas,     "GroupBox5", 1, 630,  570, 32,  46,  18},
    {352, "Signal0302_PB", Kind::Canvas,     "GroupBox5", 1, 610,  570, 18,  46,  19},
    {353, "Order0202_PB",  Kind::Canvas,     "GroupBox5", 1, 576,  570, 32,  46,  20},
    {354, "Signal0202_PB", Kind::Canvas,     "GroupBox5", 1, 556,  570, 18,  46,  21},
    {355, "Order0102_PB",  Kind::Canvas,     "GroupBox5", 1, 522,  570, 32,  46,  22},
    {356, "Signal0102_PB", Kind::Canvas,     "GroupBox5", 1, 502,  570, 18,  46,  23},
    {357, "Order0002_PB",  Kind::Canvas,     "GroupBox5", 1, 468,  570, 32,  46,  24},
    {358, "Signal0002_PB", Kind::Canvas,     "GroupBox5", 1, 448,  570, 18,  46,  25},

    // row 01
    {359, "Order0801_PB",  Kind::Canvas,     "GroupBox5", 1, 900,  618, 18,  46,  32, "",                                   false, 0,  Align::Left, MouseDown},
    {360, "Signal0801_PB", Kind::Canvas,     "GroupBox5", 1, 880,  618, 18,  46,  33},
    {361, "Order0701_PB",  Kind::Canvas,     "GroupBox5", 1, 846,  618, 32,  46,  34, "",                                   false, 0,  Align::Left, MouseDown},
    {362, "Signal0701_PB", Kind::Canvas,     "GroupBox5", 1, 826,  618, 18,  46,  35},
    {363, "Order0601_PB",  Kind::Canvas,     "GroupBox5", 1, 792,  618, 32,  46,  36, "",                                   false, 0,  Align::Left, MouseDown},
    {364, "Signal0601_PB", Kind::Canvas,     "GroupBox5", 1, 772,  618, 18,  46,  37},
    {365, "Order0501_PB",  Kind::Canvas,     "GroupBox5", 1, 738,  618, 32,  46,  38, "",                                   false, 0,  Align::Left, MouseDown},
    {366, "Signal0501_PB", Kind::Canvas,     "GroupBox5", 1, 718,  618, 18,  46,  39},
    {367, "Order0401_PB",  Kind::Canvas,     "GroupBox5", 1, 684,  618, 32,  46,  40, "",                                   false, 0,  Align::Left, MouseDown},
    {368, "Signal0401_PB", Kind::Canvas,     "GroupBox5", 1, 664,  618, 18,  46,  41},
    {369, "Order0301_PB",  Kind::Canvas,     "GroupBox5", 1, 630,  618, 32,  46,  42, "",                                   false, 0,  Align::Left, MouseDown},
    {370, "Signal0301_PB", Kind::Canvas,     "GroupBox5", 1, 610,  618, 18,  46,  43},
    {371, "Order0201_PB",  Kind::Canvas,     "GroupBox5", 1, 576,  618, 32,  46,  44, "",                                   false, 0,  Align::Left, MouseDown},
    {372, "Signal0201_PB", Kind::Canvas,     "GroupBox5", 1, 556,  618, 18,  46,  45},
    {373, "Order0101_PB",  Kind::Canvas,     "GroupBox5", 1, 522,  618, 32,  46,  46, "",                                   false, 0,  Align::Left, MouseDown},
    {374, "Signal0101_PB", Kind::Canvas,     "GroupBox5", 1, 502,  618, 18,  46,  47},
    {375, "Order0001_PB",  Kind::Canvas,     "GroupBox5", 1, 468,  618, 32,  46,  48, "",                                   false, 0,  Align::Left, MouseDown},
    {376, "Signal0001_PB", Kind::Canvas,     "GroupBox5", 1, 448,  618, 18,  46,  49},

    // row 00
    {377, "Order0800_PB",  Kind::Canvas,     "GroupBox5", 1, 900,  666, 18,  46,  56, "",                                   false, 0,  Align::Left, MouseDown},
    {378, "Signal0800_PB", Kind::Canvas,     "GroupBox5", 1, 880,  666, 18,  46,  57},
    {379, "Order0700_PB",  Kind::Canvas,     "GroupBox5", 1, 846,  666, 32,  46,  58, "",                                   false, 0,  Align::Left, MouseDown},
    {380, "Signal0700_PB", Kind::Canvas,     "GroupBox5", 1, 826,  666, 18,  46,  59},
    {381, "Order0600_PB",  Kind::Canvas,     "GroupBox5", 1, 792,  666, 32,  46,  60, "",                                   false, 0,  Align::Left, MouseDown},
    {382, "Signal0600_PB", Kind::Canvas,     "GroupBox5", 1, 772,  666, 18,  46,  61},
    {383, "Order0500_PB",  Kind::Canvas,     "GroupBox5", 1, 738,  666, 32,  46,  62, "",                                   false, 0,  Align::Left, MouseDown},
    {384, "Signal0500_PB", Kind::Canvas,     "GroupBox5", 1, 718,  666, 18,  46,  63},
    {385, "Order0400_PB",  Kind::Canvas,     "GroupBox5", 1, 684,  666, 32,  46,  64, "",                                   false, 0,  Align::Left, MouseDown},
    {386, "Signal0400_PB", Kind::Canvas,     "GroupBox5", 1, 664,  666, 18,  46,  65},
    {387, "Order0300_PB",  Kind::Canvas,     "GroupBox5", 1, 630,  666, 32,  46,  66, "",                                   false, 0,  Align::Left, MouseDown},
    {388, "Signal0300_PB", Kind::Canvas,     "GroupBox5", 1, 610,  666, 18,  46,  67},
    {389, "Order0200_PB",  Kind::Canvas,     "GroupBox5", 1, 576,  666, 32,  46,  68, "",                                   false, 0,  Align::Left, MouseDown},
    {390, "Signal0200_PB", Kind::Canvas,     "GroupBox5", 1, 556,  666, 18,  46,  69},
    {391, "Order0100_PB",  Kind::Canvas,     "GroupBox5", 1, 522,  666, 32,  46,  70, "",                                   false, 0,  Align::Left, MouseDown},
    {392, "Signal0100_PB", Kind::Canvas,     "GroupBox5", 1, 502,  666, 18,  46,  71},
    {393, "Order0000_PB",  Kind::Canvas,     "GroupBox5", 1, 468,  666, 32,  46,  72, "",                                   false, 0,  Align::Left, MouseDown},
    {394, "Signal0000_PB", Kind::Canvas,     "GroupBox5", 1, 448,  666, 18,  46,  73},


    {395, "SpillOverBtn",  Kind::PushButton, "GroupBox5", 1, 945,  615, 70,  30,  74, "SP.OV",                              false, 0,  Align::Left, Action},
    {396, "RightShiftBtn", Kind::PushButton, "GroupBox5", 1, 1020, 673, 70,  30,  75, ">>",                                 false, 0,  Align::Left, Action},
    {397, "LeftShiftBtn",  Kind::PushButton, "GroupBox5", 1, 945,  673, 70,  30,  76, "<<",                                 false, 0,  Align::Left, Action},
};

} // namespace

// Returns a view of the file's constant table, so the span stays valid for the whole run and every
// call sees the same 60 rows in the same order. Callers can read the rows but cannot change them.
// Canvas1 is 47 by 138, which is the size the picture catalogue gives the Guitar picture, and 138
// is three cell heights of 46.
std::span<const ControlRow> routingPanelRows()
{
    // The array converts to a span over all its rows, indexed from 0. Index i is therefore design
    // order 338 + i: for example, index 21 is Order0801_PB (#359) and index 59 is LeftShiftBtn
    // (#397).
    return kRows;
}

} // namespace forms
