// The routing panel's rows: the 3 x 9 grid of order and connector cells,
// the input picture and the four buttons.
#include "window_rows_lookup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using forms::Kind;
using formtest::rowOf;

namespace {

// Checks the routing panel's rows inside GroupBox5 on page 1: a 3 x 9 grid of paired Order and
// Signal canvas cells, the input picture Canvas1 and four buttons. cellName builds a cell's name
// from a prefix, column cc and row rr, each printed as two digits, so Order, 8, 2 gives
// Order0802_PB. The tests check each cell's box, tab index and events against formulas, check
// creation order through forms::routingPanelRows, compare the fixed controls with literals and
// check that no two controls overlap.
std::string cellName(const char *prefix, int cc, int rr)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d%02d_PB", prefix, cc, rr);
    return buf;
}

TEST(RoutingPanelRows, EveryCellStandsOnTheGridRule)
{
    const int rowTop[] = {666, 618, 570}; // by rr: bottom, middle, top
    for (int rr = 0; rr < 3; ++rr)
        for (int cc = 0; cc < 9; ++cc) {
            const auto *order = rowOf(cellName("Order", cc, rr));
            const auto *signal = rowOf(cellName("Signal", cc, rr));
            ASSERT_NE(order, nullptr);
            ASSERT_NE(signal, nullptr);
            SCOPED_TRACE(order->name);
            EXPECT_EQ(order->kind, Kind::Canvas);
            EXPECT_EQ(signal->kind, Kind::Canvas);
            // Each column is 54 wide: an 18-wide signal cell, a 2 gap, a 32-wide order cell and
            // another 2. For cc 3 the signal cell is at 610 and the order cell at 630. Only the
            // last column's order cell narrows to 18.
            EXPECT_EQ(signal->left, 448 + 54 * cc);
            EXPECT_EQ(order->left, signal->left + 20);
            EXPECT_EQ(signal->width, 18);
            EXPECT_EQ(order->width, cc < 8 ? 32 : 18);
            EXPECT_EQ(order->top, rowTop[rr]);
            EXPECT_EQ(signal->top, rowTop[rr]);
            EXPECT_EQ(order->height, 46);
            EXPECT_EQ(signal->height, 46);
            // Tab indexes count down from the top row's right end: rr 2, cc 8 gives 72 - 48 - 16 =
            // 8, while rr 0, cc 0 gives 72. Each signal cell takes the next number after its order
            // cell.
            EXPECT_EQ(order->tabIndex, 72 - 24 * rr - 2 * cc);
            EXPECT_EQ(signal->tabIndex, order->tabIndex + 1);
            // Each signal cell is created immediately after its order cell.
            EXPECT_EQ(order->order + 1, signal->order);
            EXPECT_STREQ(order->container, "GroupBox5");
            EXPECT_EQ(order->page, 1);
            // Only the order cells of the two lower rows take a press.
            EXPECT_EQ(order->events, rr < 2 ? forms::MouseDown : forms::NoEvent);
            EXPECT_EQ(signal->events, forms::NoEvent);
        }
}

TEST(RoutingPanelRows, PanelIsCreatedTopRowFirstRightToLeftBetweenItsButtons)
{
    const auto rows = forms::routingPanelRows();
    ASSERT_EQ(rows.size(), 60u);
    // Creation starts with the panel, MIX and the input picture. The cells follow from the top row
    // (rr 2), right to left, with order before signal.
    const char *const head[] = {"GroupBox5", "MixBtn", "Canvas1", "Order0802_PB", "Signal0802_PB", "Order0702_PB"};
    for (std::size_t i = 0; i < std::size(head); ++i)
        EXPECT_STREQ(rows[i].name, head[i]);
    // The 54 cells start at index 3, so the last pair, column 0 of the bottom row, lands at 55 and
    // 56.
    EXPECT_STREQ(rows[55].name, "Order0000_PB");
    EXPECT_STREQ(rows[56].name, "Signal0000_PB");
    EXPECT_STREQ(rows[57].name, "SpillOverBtn");
    EXPECT_STREQ(rows[58].name, "RightShiftBtn");
    EXPECT_STREQ(rows[59].name, "LeftShiftBtn");
    // Orders run with no gaps from 338 to 397 across the sixty rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].order, 338 + int(i));

    const auto *panel = rowOf("GroupBox5");
    EXPECT_STREQ(panel->text, "ORDER / SPILL-OVER / PARALELL MIX ");
    EXPECT_TRUE(panel->bold);
    EXPECT_EQ(panel->textSize, 15);
    EXPECT_STREQ(panel->container, "TabPanel1");
    EXPECT_EQ(panel->page, 1);
    EXPECT_EQ(panel->tabIndex, 11);
}

TEST(RoutingPanelRows, ButtonsAndInputPictureKeepTheirPlaces)
{
    struct Single {
        const char *name, *caption;
        formtest::Rect box;
        int tab;
        std::uint8_t events;
    };
    const Single singles[] = {
        {"MixBtn", "MIX", {1020, 615, 70, 30}, 0, forms::Action},
        {"Canvas1", "", {399, 579, 47, 138}, 1, forms::NoEvent},
        {"SpillOverBtn", "SP.OV", {945, 615, 70, 30}, 74, forms::Action},
        {"RightShiftBtn", ">>", {1020, 673, 70, 30}, 75, forms::Action},
        {"LeftShiftBtn", "<<", {945, 673, 70, 30}, 76, forms::Action},
    };
    for (const auto &s : singles) {
        const auto *row = rowOf(s.name);
        ASSERT_NO_FATAL_FAILURE(formtest::expectBox(row, s.box));
        EXPECT_STREQ(row->text, s.caption) << s.name;
        EXPECT_EQ(row->tabIndex, s.tab) << s.name;
        EXPECT_EQ(row->events, s.events) << s.name;
    }
}

TEST(RoutingPanelRows, NoTwoControlsOfThePanelOverlapAndAllLieInside)
{
    const auto rows = forms::routingPanelRows();
    // rows[0] is GroupBox5, as the previous test asserts; every other row must lie within its box.
    const auto &panel = rows[0];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto &a = rows[i];
        EXPECT_GE(a.left, panel.left) << a.name;
        EXPECT_GE(a.top, panel.top) << a.name;
        EXPECT_LE(a.left + a.width, panel.left + panel.width) << a.name;
        EXPECT_LE(a.top + a.height, panel.top + panel.height) << a.name;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const auto &b = rows[j];
            // Two boxes are apart when one ends at or before the other begins on either axis, so
            // controls that only share an edge pass.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

} // namespace
