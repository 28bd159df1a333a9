// The working order: reading, code splitting, the chain walk, the
// neighbourhood and the gap operations.
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

using namespace routingtest;
using routing::Place;

namespace {

TEST(LoopOrderRead, TakesBytes8To15And20To27)
{
    // Bytes 7, 16, 19 and 28 flank the two eight-byte ranges, so an off-by-one read would put 99
    // into LoopOrderOrigin.
    Bytes rec = presetRecord({{0, 97, 2, 3, 4, 5, 6, 12}, {15, 7, 15, 15, 15, 15, 15, 15}});
    rec[7] = rec[16] = rec[19] = rec[28] = 99; // neighbours of the order bytes
    LoopOrder m;
    m.LoopOrderRead(rec);
    EXPECT_EQ(m.LoopOrderOrigin[0], (std::array<std::int64_t, 8>{0, 97, 2, 3, 4, 5, 6, 12}));
    EXPECT_EQ(m.LoopOrderOrigin[1], (std::array<std::int64_t, 8>{15, 7, 15, 15, 15, 15, 15, 15}));
    // The working order is untouched until it is loaded.
    EXPECT_EQ(m.LoopOrderBf1[0][1], 0);
}

// After show, each 11-cell Row holds the stored order in columns 1-8, a sentinel in columns 0 and
// 9 (12 on row 0, 15 on row 1) and zero in column 10.
TEST(LoopOrderRead, LoadingKeepsTheSentinelsBesideTheEightCells)
{
    LoopOrder m = shown(kBuiltIn);
    EXPECT_EQ(m.LoopOrderBf1[0], (LoopOrder::Row{12, 0, 1, 2, 3, 7, 6, 4, 5, 12, 0}));
    EXPECT_EQ(m.LoopOrderBf1[1], (LoopOrder::Row{15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 0}));
}

struct ConvertCase {
    std::int64_t code, spillOver, mix, nibble;
};

// The cases show how a code is split: 16-31 set SpillOver, 32 and above set RtnBf1, and RtnBf2
// takes the low four bits; for example, 103 gives mix 1 and nibble 7, and 255 gives mix 1, not
// spill, and nibble 15.
TEST(LoopOrderConvert, SplitsACodeIntoItsReadings)
{
    const ConvertCase cases[] = {
        {16, 1, 0, 0}, {31, 1, 0, 15}, {15, 0, 0, 15}, {32, 0, 1, 0},
        {103, 0, 1, 7}, {12, 0, 0, 12}, {0, 0, 0, 0}, {255, 0, 1, 15},
    };
    LoopOrder m;
    for (const ConvertCase &c : cases) {
        m.LoopOrderConvert(c.code);
        EXPECT_EQ(m.SpillOver, c.spillOver) << c.code;
        EXPECT_EQ(m.RtnBf1, c.mix) << c.code;
        EXPECT_EQ(m.RtnBf2, c.nibble) << c.code;
    }
}

// n is the 1-based count of elements to walk, and place is the expected {row, column} in the
// working order, where column 0 is the left sentinel.
struct WalkCase {
    const char *what;
    Order order;
    int n;
    Place place;
};
// gtest prints a failing parameter through this, so only the label appears.
void PrintTo(const WalkCase &c, std::ostream *os) { *os << c.what; }

class ChainWalk : public ::testing::TestWithParam<WalkCase> {};

// RowLineCheck both returns the place and stores it in RowLine; the test checks both.
TEST_P(ChainWalk, FindsTheNthElement)
{
    const WalkCase &c = GetParam();
    LoopOrder m = shown(c.order);
    EXPECT_EQ(m.RowLineCheck(c.n), c.place);
    EXPECT_EQ(m.RowLine, c.place);
}

// The 97 in column 2 is a mix point whose branch loop 7 sits below it, so the walk counts that
// loop right after it; the 8th element therefore lands at {0, 7}, not {0, 8}.
constexpr Order kBmInBranch{{0, 97, 2, 3, 4, 5, 6, 12}, {15, 7, 15, 15, 15, 15, 15, 15}};
// The 11 under the mix point is a free input, so the walk skips it and the 3rd element stays at
// {0, 3}.
constexpr Order kFreeInputBmLast{{0, 97, 2, 3, 4, 5, 6, 7}, {15, 11, 15, 15, 15, 15, 15, 15}};
// The mix point 103 in column 7 carries loop 6 below it, so the 8th element is at {1, 7}.
constexpr Order kLastMixWithLoop{{0, 1, 2, 3, 4, 5, 103, 12}, {15, 15, 15, 15, 15, 15, 6, 15}};

INSTANTIATE_TEST_SUITE_P(
    Orders, ChainWalk,
    ::testing::Values(WalkCase{"built-in 6th", kBuiltIn, 6, {0, 6}}, WalkCase{"built-in 7th", kBuiltIn, 7, {0, 7}},
                      WalkCase{"built-in 8th", kBuiltIn, 8, {0, 8}},
                      WalkCase{"mix point 2nd", kBmInBranch, 2, {0, 2}},
                      WalkCase{"branch loop right after its mix point", kBmInBranch, 3, {1, 2}},
                      WalkCase{"branch order 8th", kBmInBranch, 8, {0, 7}},
                      WalkCase{"free input is skipped", kFreeInputBmLast, 3, {0, 3}},
                      WalkCase{"free input order 8th", kFreeInputBmLast, 8, {0, 8}},
                      WalkCase{"last mix point's branch loop is 8th", kLastMixWithLoop, 8, {1, 7}},
                      WalkCase{"the walk does not stop at an end marker", Order{{0, 1, 12, 2, 3, 4, 5, 6}}, 7, {0, 8}},
                      // Fewer than n elements: the sentinel place after the chain.
                      WalkCase{"missing 8th", Order{{0, 1, 12, 2, 3, 4, 5, 6}}, 8, {0, 9}},
                      WalkCase{"markers only", Order{{12, 12, 12, 12, 12, 12, 12, 12}}, 6, {0, 9}}),
    [](const auto &info) { return std::to_string(info.index); });

// RowLineEnd.column + 1 is the first column after the chain; here it is 8, even though row 0
// column 8 still holds an end marker.
TEST(ChainWalk, TheLastElementInABranchLeavesTheColumnAfterItForTheGapOperations)
{
    LoopOrder m = shown(kLastMixWithLoop);
    m.RowLineEnd = m.RowLineCheck(8);
    EXPECT_EQ(m.RowLineEnd.column + 1, 8);
}

// BfCheck(1) reads columns 0-2 as row-0/row-1 pairs: the sentinels 12 and 15, then 16 (spill,
// nibble 0) over 15, then 97 (mix, nibble 1) over the free input 11.
TEST(BfCheck, ReadsTheLeftSentinelsForTheFirstColumn)
{
    LoopOrder m = shown({{16, 97, 2, 3, 4, 5, 6, 7}, {15, 11, 15, 15, 15, 15, 15, 15}});
    m.BfCheck(1);
    EXPECT_EQ(m.BfNumber, (std::array<std::int64_t, 6>{12, 15, 0, 15, 1, 11}));
    EXPECT_EQ(m.BfType, (std::array<std::int64_t, 6>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(m.BfSpill, (std::array<std::int64_t, 6>{0, 0, 1, 0, 0, 0}));
}

// BfFillDec(3) drops the 2 in column 3 and shifts columns 4-8 left; columns 8 and 9 end as
// sentinels, and column 10 keeps 77.
TEST(BfFillDec, ClosesAGapWithTheSentinelsWhenTheLastElementIsInColumn8)
{
    LoopOrder m = shown(kBuiltIn);
    m.LoopOrderBf1[0][10] = 77; // scratch column: read, and overwritten at column 9
    m.LoopOrderBf1[1][10] = 78;
    m.RowLineEnd = m.RowLineCheck(8);
    ASSERT_EQ(m.RowLineEnd, (Place{0, 8}));
    m.BfFillDec(3);
    EXPECT_EQ(m.LoopOrderBf1[0], (LoopOrder::Row{12, 0, 1, 3, 7, 6, 4, 5, 12, 12, 77}));
    EXPECT_EQ(m.LoopOrderBf1[1], (LoopOrder::Row{15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 78}));
}

// BfFillInc(2) copies column 2 into column 3 on both rows and shifts the rest right up to
// RowLineEnd, so the end marker moves from column 8 into column 9.
TEST(BfFillInc, OpensAGapAndMovesTheMarkerIntoColumn9)
{
    LoopOrder m = shown({{0, 97, 3, 4, 5, 6, 7, 12}, {15, 2, 15, 15, 15, 15, 15, 15}});
    m.LoopOrderBf1[0][10] = 77;
    m.RowLineEnd = m.RowLineCheck(8);
    ASSERT_EQ(m.RowLineEnd, (Place{0, 7}));
    m.BfFillInc(2);
    EXPECT_EQ(m.LoopOrderBf1[0], (LoopOrder::Row{12, 0, 97, 97, 3, 4, 5, 6, 7, 12, 77}));
    EXPECT_EQ(m.LoopOrderBf1[1], (LoopOrder::Row{15, 15, 2, 2, 15, 15, 15, 15, 15, 15, 0}));
}

struct FormCase {
    const char *what;
    Order order;
    bool wellFormed;
};

// The rejected cases cover duplicates, gaps, codes out of range, a branch cell under a plain loop
// or past the end, and a mix point inside a branch.
TEST(WellFormed, AcceptsExactlyTheOrdersTheEditsBuild)
{
    const FormCase cases[] = {
        {"built-in", kBuiltIn, true},
        {"spill-overs and a mix point with a loop", {{16, 97, 3, 20, 21, 22, 23, 12}, {15, 2, 15, 15, 15, 15, 15, 15}}, true},
        {"mix point with a free input", kFreeInputBmLast, true},
        {"VL as a mix point from a file", {{0, 1, 2, 3, 4, 5, 102, 12}, {15, 15, 15, 15, 15, 15, 7, 15}}, true},
        {"doubled loop", {{0, 0, 2, 3, 7, 6, 4, 5}}, false},
        {"missing loop", {{0, 1, 2, 3, 7, 6, 4, 12}}, false},
        {"end marker in the middle", {{0, 1, 12, 3, 7, 6, 4, 5}}, false},
        {"unknown code", {{0, 1, 8, 3, 7, 6, 4, 5}}, false},
        {"code above 7 in a branch", {{0, 97, 3, 7, 6, 4, 5, 12}, {15, 13, 15, 15, 15, 15, 15, 15}}, false},
        {"branch loop under a plain loop", {{0, 1, 3, 7, 6, 4, 5, 12}, {15, 2, 15, 15, 15, 15, 15, 15}}, false},
        {"free input under a plain loop", {{0, 1, 2, 3, 7, 6, 4, 5}, {15, 11, 15, 15, 15, 15, 15, 15}}, false},
        {"empty cell under a mix point", {{0, 97, 2, 3, 7, 6, 4, 5}}, false},
        {"mix point in a branch", {{97, 2, 3, 4, 5, 6, 7, 12}, {96, 15, 15, 15, 15, 15, 15, 15}}, false},
        {"branch cell after the end", {{0, 1, 2, 3, 7, 6, 4, 5}, {15, 15, 15, 15, 15, 15, 15, 11}}, false},
        {"byte of 128 or more", {{128, 1, 2, 3, 7, 6, 4, 5}}, false},
    };
    // Each order is loaded afresh through shown, and a failure prints its label.
    for (const FormCase &c : cases) {
        LoopOrder m = shown(c.order);
        EXPECT_EQ(m.wellFormed(), c.wellFormed) << c.what;
    }
}

} // namespace
