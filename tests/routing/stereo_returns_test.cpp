// Stereo flags and line picture sets by return mode and order, and the
// mixer limit.
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace routingtest;

namespace {

struct LineCase {
    const char *what;
    ReturnSettings settings;
    Order order;
    std::int64_t lineStatus;
    std::array<std::int64_t, 3> stereo;
};
void PrintTo(const LineCase &c, std::ostream *os) { *os << c.what; }

class LineCheck : public ::testing::TestWithParam<LineCase> {};

// LineStatus chooses which MIX picture set fills SelectLine_Image, and LpStereo2 holds the stereo
// flags judged from the settings and the order.
TEST_P(LineCheck, ChoosesTheLineSetAndTheStereoFlags)
{
    const LineCase &c = GetParam();
    LoopOrder m = shown(c.order, c.settings);
    EXPECT_EQ(m.LineStatus, c.lineStatus);
    EXPECT_EQ(m.LpStereo2, c.stereo);
    // The set's pictures in index order: MIX00..MIX0D, or MIX<s>0..MIX<s>9.
    const std::string first = c.lineStatus == 0 ? "MIX00" : "MIX" + std::to_string(c.lineStatus) + "0";
    const std::string last = c.lineStatus == 0 ? "MIX0D" : "MIX" + std::to_string(c.lineStatus) + "9";
    // ASSERT rather than EXPECT, because the front, back and index checks below would read out of
    // range on a short set.
    ASSERT_EQ(m.SelectLine_Image.size(), c.lineStatus == 0 ? 14u : 10u);
    EXPECT_EQ(pictures::name(m.SelectLine_Image.front()), first);
    EXPECT_EQ(pictures::name(m.SelectLine_Image.back()), last);
    // A middle picture is checked too, so that a set with the right size and ends but the wrong
    // order still fails. Index 10 of set 0 is MIX0A, and index 5 of set 3 is MIX35.
    EXPECT_EQ(pictures::name(m.SelectLine_Image[c.lineStatus == 0 ? 10 : 5]),
              c.lineStatus == 0 ? "MIX0A" : "MIX" + std::to_string(c.lineStatus) + "5");
}

constexpr Order kL5MixLast{{0, 1, 2, 3, 7, 6, 5, 100}, {15, 15, 15, 15, 15, 15, 15, 11}};
constexpr Order kL5InLastBranch{{0, 1, 2, 3, 7, 6, 101, 12}, {15, 15, 15, 15, 15, 15, 4, 15}};
constexpr Order kL6InLastBranch{{0, 1, 2, 3, 7, 6, 100, 12}, {15, 15, 15, 15, 15, 15, 5, 15}};
// Also used by the mixer-limit table, where under the L5 flag alone this order counts one mixer.
constexpr Order kL5MixFreeThenL6{{0, 1, 2, 3, 7, 6, 100, 5}, {15, 15, 15, 15, 15, 15, 11, 15}};

// Each row gives settings, order, expected LineStatus and expected LpStereo2. The same kBuiltIn
// order yields different flags per setting: {0, 0, 0} under kLp5Stereo but {0, 1, 0} under
// kLp6Stereo.
INSTANTIATE_TEST_SUITE_P(
    Orders, LineCheck,
    ::testing::Values(
        LineCase{"built-in, both mono", kMono, kBuiltIn, 0, {0, 0, 0}},
        LineCase{"built-in, L5 stereo: L5 is 7th without a mix point", kLp5Stereo, kBuiltIn, 0, {0, 0, 0}},
        LineCase{"built-in, L6 stereo", kLp6Stereo, kBuiltIn, 0, {0, 1, 0}},
        LineCase{"built-in, both stereo", kBothStereo, kBuiltIn, 0, {1, 1, 1}},
        LineCase{"L5 stereo, L5 mix point last", kLp5Stereo, kL5MixLast, 2, {1, 0, 0}},
        LineCase{"L5 stereo, plain L5 last", kLp5Stereo, Order{{0, 1, 2, 3, 7, 6, 5, 4}}, 0, {1, 0, 0}},
        LineCase{"L5 stereo, spill-over L5 last", kLp5Stereo, Order{{0, 1, 2, 3, 7, 6, 5, 20}}, 0, {1, 0, 0}},
        LineCase{"L5 stereo, L5 in the last branch", kLp5Stereo, kL5InLastBranch, 3, {1, 0, 0}},
        LineCase{"L6 stereo, L6 in the branch of an L5 mix point", kLp6Stereo, kL6InLastBranch, 3, {0, 1, 0}},
        LineCase{"L5 stereo, L5 mix point 7th with L6 in its branch", kLp5Stereo, kL6InLastBranch, 2, {1, 0, 0}},
        LineCase{"both stereo, L5 mix point with L6 in its branch", kBothStereo, kL6InLastBranch, 1, {1, 1, 0}},
        LineCase{"both stereo, L5 then L6 mix point", kBothStereo,
                 Order{{0, 1, 2, 3, 7, 6, 4, 101}, {15, 15, 15, 15, 15, 15, 15, 11}}, 4, {1, 1, 1}},
        LineCase{"both stereo, L5 mix point then L6", kBothStereo, kL5MixFreeThenL6, 2, {1, 1, 1}},
        // L5 7th as a mix point, but the last loop is L6 after it, not in its branch.
        LineCase{"L5 stereo, L5 mix point with a free input then L6", kLp5Stereo, kL5MixFreeThenL6, 0, {0, 0, 0}},
        LineCase{"both stereo, L5 in a branch then L6", kBothStereo,
                 Order{{0, 1, 2, 7, 6, 99, 5, 12}, {15, 15, 15, 15, 15, 4, 15, 15}}, 3, {1, 1, 1}},
        LineCase{"both stereo, L6 last, L5 elsewhere", kBothStereo, Order{{0, 1, 2, 4, 3, 7, 6, 5}}, 0, {0, 1, 0}},
        LineCase{"both stereo, L6 mix point last, L5 elsewhere", kBothStereo,
                 Order{{0, 1, 2, 4, 3, 7, 6, 101}, {15, 15, 15, 15, 15, 15, 15, 11}}, 2, {0, 1, 0}},
        LineCase{"both stereo, L6 in the branch of a mix point, L5 elsewhere", kBothStereo,
                 Order{{0, 1, 2, 4, 3, 7, 102, 12}, {15, 15, 15, 15, 15, 15, 5, 15}}, 3, {0, 1, 0}},
        LineCase{"both stereo, L5 last, L6 elsewhere", kBothStereo, Order{{0, 1, 2, 5, 3, 7, 6, 4}}, 0, {1, 0, 0}},
        LineCase{"both stereo, L5 in the branch of L6", kBothStereo,
                 Order{{0, 1, 2, 3, 7, 6, 101, 12}, {15, 15, 15, 15, 15, 15, 4, 15}}, 1, {1, 1, 0}},
        LineCase{"both stereo, L5 mix point last", kBothStereo,
                 Order{{0, 1, 2, 5, 3, 7, 6, 100}, {15, 15, 15, 15, 15, 15, 15, 11}}, 2, {1, 0, 0}},
        LineCase{"both stereo, neither last", kBothStereo, Order{{0, 1, 4, 5, 2, 3, 7, 6}}, 0, {0, 0, 0}},
        LineCase{"both stereo, last loop in the branch of an L5 mix point", kBothStereo,
                 Order{{0, 1, 2, 5, 7, 6, 100, 12}, {15, 15, 15, 15, 15, 15, 3, 15}}, 2, {1, 0, 0}},
        LineCase{"crowded: two spill-overs, L5 and L6 plain", kBothStereo, Order{{16, 17, 2, 3, 7, 6, 4, 5}}, 0,
                 {1, 1, 1}},
        LineCase{"crowded: L5 with spill-over loses its flag", kBothStereo, Order{{0, 1, 2, 19, 7, 6, 20, 5}}, 0,
                 {0, 1, 0}},
        LineCase{"crowded: L5 mix point last loses set 2", kLp5Stereo,
                 Order{{16, 1, 2, 3, 7, 6, 5, 100}, {15, 15, 15, 15, 15, 15, 15, 11}}, 0, {0, 0, 0}},
        LineCase{"LP5 RETURN stored as 2 counts as both stereo", ReturnSettings{2, 0, 0}, kBuiltIn, 0, {2, 0, 1}},
        LineCase{"LP6 SEND.R SPLIT changes nothing", ReturnSettings{0, 1, 1}, kBuiltIn, 0, {0, 1, 0}},
        // Orders no edit builds are judged by the same rules without harm.
        LineCase{"fewer than eight elements", kBothStereo, Order{{0, 1, 12, 2, 3, 4, 5, 6}}, 0, {0, 0, 0}},
        LineCase{"codes of 128 and more", kBothStereo, Order{{255, 128, 200, 4, 5, 12, 12, 12}}, 0, {0, 0, 0}}),
    [](const auto &info) { return std::to_string(info.index); });

// LpStereo1 keeps the settings exactly as passed, {1, 0, 1} here, whatever flags the order then
// produces in LpStereo2.
TEST(LineCheck, KeepsTheSettingsAsStored)
{
    LoopOrder m = shown(kBuiltIn, ReturnSettings{1, 0, 1});
    EXPECT_EQ(m.LpStereo1, (std::array<std::int64_t, 3>{1, 0, 1}));
}

// While SelectBit is set, LoopOrderLineCheck judges the working buffer LoopOrderBf1 as it stands.
// Once SelectBit is 0, it first reloads that buffer from the stored order.
TEST(LineCheck, JudgesTheWorkingOrderWhileALoopIsSelected)
{
    LoopOrder m = shown(kBuiltIn, kLp5Stereo);
    ASSERT_TRUE(m.ChangeLpImg(0));
    // The edited working order ends with an L5 mix point; the stored one does not.
    m.LoopOrderBf1[0] = {12, 0, 1, 2, 3, 7, 6, 5, 100, 12, 0};
    m.LoopOrderBf1[1][8] = 11;
    m.LoopOrderLineCheck(kLp5Stereo);
    // The same status as the "L5 stereo, L5 mix point last" row, which shows the edited buffer was
    // judged, not the stored kBuiltIn.
    EXPECT_EQ(m.LineStatus, 2);
    // Nothing selected: the stored order replaces the working one first.
    m.SelectBit = 0;
    m.LoopOrderLineCheck(kLp5Stereo);
    EXPECT_EQ(m.LineStatus, 0);
    // Column 8 is back to kBuiltIn's last code 5, so the stored order replaced the edited buffer
    // before the judgement that gave 0.
    EXPECT_EQ(m.LoopOrderBf1[0][8], 5);
}

// ---- Mixer limit ----------------------------------------------------------------------

struct MixerCase {
    const char *what;
    std::array<std::int64_t, 3> stereo; // the flags of the order shown before
    Order order;
    // Expected mixerCount(); a count of 3 or more must also make LoopOrderCheck set ErrorCode to
    // 1.
    std::int64_t mixers;
};
void PrintTo(const MixerCase &c, std::ostream *os) { *os << c.what; }

class MixerLimit : public ::testing::TestWithParam<MixerCase> {};

TEST_P(MixerLimit, CountsTheMixersAndFlagsThreeOrMore)
{
    const MixerCase &c = GetParam();
    LoopOrder m = shown(c.order);
    // Overwritten after showing, so the count uses the case's flags rather than those computed
    // when the order was shown.
    m.LpStereo2 = c.stereo;
    EXPECT_EQ(m.mixerCount(), c.mixers);
    // Cleared first, because LoopOrderCheck can raise the error but never lowers it, as
    // NeverClearsAnErrorAlreadySet checks.
    m.ErrorCode = 0;
    m.LoopOrderCheck();
    EXPECT_EQ(m.ErrorCode, c.mixers >= 3 ? 1 : 0);
}

// The third flag is 0 in every set here, so kBoth is {1, 1, 0} even though some both-stereo orders
// in the line table produce {1, 1, 1}.
constexpr std::array<std::int64_t, 3> kNone{0, 0, 0}, kL5{1, 0, 0}, kL6{0, 1, 0}, kBoth{1, 1, 0};

// The count for one order depends on the flags. Order{{16, 1, 2, 3, 7, 6, 5, 20}} counts 3 with
// kL5 but 2 with kNone, and end markers or branch cells add nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, MixerLimit,
    ::testing::Values(
        MixerCase{"built-in, mono", kNone, kBuiltIn, 0}, MixerCase{"built-in, L5", kL5, kBuiltIn, 0},
        MixerCase{"built-in, L6", kL6, kBuiltIn, 0}, MixerCase{"built-in, both", kBoth, kBuiltIn, 0},
        MixerCase{"two mix points", kNone, Order{{96, 97, 2, 3, 7, 6, 4, 5}, {11, 11, 15, 15, 15, 15, 15, 15}}, 2},
        MixerCase{"three mix points", kNone, Order{{96, 97, 98, 3, 7, 6, 4, 5}, {11, 11, 11, 15, 15, 15, 15, 15}}, 3},
        MixerCase{"spill-over and two mix points", kNone,
                  Order{{16, 97, 18, 3, 7, 6, 4, 5}, {15, 11, 15, 15, 15, 15, 15, 15}}, 3},
        MixerCase{"L5 mix point last with L5 stereo", kL5,
                  Order{{16, 1, 2, 3, 7, 6, 5, 100}, {15, 15, 15, 15, 15, 15, 15, 11}}, 3},
        MixerCase{"spill-over L5 last with L5 stereo", kL5, Order{{16, 1, 2, 3, 7, 6, 5, 20}}, 3},
        MixerCase{"plain L5 last with L5 stereo", kL5, Order{{16, 1, 2, 3, 7, 6, 5, 4}}, 1},
        MixerCase{"L5 in the last branch with L5 stereo", kL5,
                  Order{{16, 1, 2, 3, 7, 6, 101, 12}, {15, 15, 15, 15, 15, 15, 4, 15}}, 3},
        MixerCase{"last loop in the branch of an L5 mix point", kL5,
                  Order{{16, 1, 2, 3, 7, 5, 100, 12}, {15, 15, 15, 15, 15, 15, 6, 15}}, 3},
        MixerCase{"L5 mix point 7th with a free input, L6 after it", kL5, kL5MixFreeThenL6, 1},
        MixerCase{"spill-over L5 last judged without L5's flag", kNone, Order{{16, 1, 2, 3, 7, 6, 5, 20}}, 2},
        MixerCase{"L6 mix point last with both stereo", kBoth,
                  Order{{0, 1, 2, 3, 7, 6, 4, 101}, {15, 15, 15, 15, 15, 15, 15, 11}}, 2},
        MixerCase{"L5 in a branch before an L6 mix point", kBoth,
                  Order{{0, 1, 2, 7, 6, 99, 101, 12}, {15, 15, 15, 15, 15, 4, 11, 15}}, 4},
        MixerCase{"L4 in an L5 branch before an L6 mix point", kBoth,
                  Order{{0, 1, 2, 7, 6, 100, 101, 12}, {15, 15, 15, 15, 15, 3, 11, 15}}, 4},
        MixerCase{"L6 in the last branch, both stereo", kBoth,
                  Order{{0, 1, 2, 3, 7, 6, 100, 12}, {15, 15, 15, 15, 15, 15, 5, 15}}, 2},
        MixerCase{"L5 spill-over then L6, both stereo", kBoth, Order{{0, 1, 2, 3, 7, 6, 20, 5}}, 2},
        MixerCase{"L5 last in a branch, both stereo", kBoth,
                  Order{{0, 1, 2, 3, 7, 5, 102, 12}, {15, 15, 15, 15, 15, 15, 4, 15}}, 2},
        MixerCase{"a branch loop and a free input add nothing themselves", kNone,
                  Order{{0, 97, 3, 100, 7, 6, 5, 12}, {15, 2, 15, 11, 15, 15, 15, 15}}, 2},
        MixerCase{"end markers add nothing", kNone, Order{{16, 1, 12, 12, 12, 12, 12, 12}}, 1}),
    [](const auto &info) { return std::to_string(info.index); });

// An ErrorCode already nonzero, 2 here, survives a check of an order that is under the limit.
TEST(MixerLimit, NeverClearsAnErrorAlreadySet)
{
    LoopOrder m = shown(kBuiltIn);
    m.ErrorCode = 2;
    m.LoopOrderCheck();
    EXPECT_EQ(m.ErrorCode, 2);
}

} // namespace
