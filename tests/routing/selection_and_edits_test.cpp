// Selecting a loop on the panel and the four edits: order bytes, selection
// and message of every press.
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace routingtest;
using routing::EditKind;
using routing::PictureId;
using routing::Place;

namespace {

constexpr std::int64_t kLeft = 0, kRight = 1, kSpill = 2, kMix = 3;

// Exactly one order cell shows a selected picture: the one at `cell`.
void expectOnlySelected(const Panel &p, std::optional<int> cell)
{
    // Walks all 27 order cells of the panel; when `cell` is empty, every cell must show an
    // unselected picture.
    for (int k = 0; k < 27; ++k) {
        const std::string_view name = pictures::name(p.order[k]);
        // A picture counts as selected when its name has at least three characters and ends in "S"
        // or "SD", e.g. "L1S" or "L2SD". "DryS" ends in "S" but is excluded. Names such as
        // "Mono0", "MIX00" or "L1D" never match.
        const bool selected = name.size() >= 3 && (name.ends_with("S") || name.ends_with("SD")) &&
                              name != "DryS";
        // `cell` is an optional, so with nullopt the right-hand side is false for every k and no
        // cell may look selected.
        EXPECT_EQ(selected, cell && *cell == k) << "cell " << k << " shows " << name;
    }
}

// ---- Selection --------------------------------------------------------------------------

struct ClickCase {
    // Printed by PrintTo as the case's label in failure output; the generated test names are only
    // the case index.
    const char *what;
    Order order;
    // Cells passed to ChangeLpImg in sequence. In these cases cell k stands for address {k / 9, k
    // % 9 + 1}: cell 2 gives {0, 3}, cell 10 gives {1, 2} and cell 16 gives {1, 8}.
    std::vector<int> clicks;
    std::optional<int> selected; // cell index afterwards
    // Compared only when a cell is expected to be selected, so the unselected cases leave it
    // empty.
    Place address;               // SelectAddress afterwards (when selected)
    std::optional<PictureId> shows; // the selected cell's picture
};
// Lets gtest name a failing case by its `what` text instead of dumping the struct's bytes.
void PrintTo(const ClickCase &c, std::ostream *os) { *os << c.what; }

class Selection : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Selection, MarksTheClickedLoop)
{
    const ClickCase &c = GetParam();
    LoopOrder m = shown(c.order);
    // A copy of the panel before any click, so the loop below can prove that only the selected
    // cell was repainted.
    const Panel drawn = m.panel();
    // Clicks apply in order, and a click that selects nothing must not clear an earlier selection.
    // In "output end after a selection", clicks 8 and 17 leave cell 2 selected.
    for (int k : c.clicks)
        m.ChangeLpImg(k);
    EXPECT_EQ(m.selectedCell(), c.selected);
    expectOnlySelected(m.panel(), c.selected);
    if (c.selected) {
        EXPECT_EQ(m.SelectAddress, c.address);
        // The selected cell shows the selected variant of its loop picture, e.g. L3S at cell 2 of
        // kBuiltIn.
        EXPECT_EQ(m.panel().order[*c.selected], *c.shows);
    }
    // Only the selected cell differs from the drawing.
    for (int k = 0; k < 27; ++k) {
        // Selecting never touches connector pictures, in any cell.
        EXPECT_EQ(m.panel().connector[k], drawn.connector[k]);
        // Every order cell other than the selected one must match the drawing, so selection
        // repaints exactly one cell.
        if (!c.selected || k != *c.selected) {
            EXPECT_EQ(m.panel().order[k], drawn.order[k]) << k;
        }
    }
}

// The second array, where given, is the second row of the order, which the record stores from byte
// 20 on, as the working-buffer check in the Edits test shows.
constexpr Order kL2MixFree{{0, 97, 2, 3, 4, 5, 6, 7}, {15, 11, 15, 15, 15, 15, 15, 15}};
constexpr Order kL3InL2{{0, 97, 3, 4, 5, 6, 7, 12}, {15, 2, 15, 15, 15, 15, 15, 15}};
constexpr Order kTwoSpills{{16, 17, 2, 3, 7, 6, 4, 5}};

// The cases cover no click, repeated and replacing clicks, and cells that select nothing. Cells 18
// and 26 lie inside the 27-cell panel yet, like -1 and 99, leave nothing selected in kBuiltIn.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Selection,
    ::testing::Values(
        ClickCase{"nothing clicked", kBuiltIn, {}, std::nullopt, {}, std::nullopt},
        ClickCase{"first loop", kBuiltIn, {0}, 0, {0, 1}, PictureId::L1S},
        ClickCase{"output end of row 0", kBuiltIn, {8}, std::nullopt, {}, std::nullopt},
        ClickCase{"output end after a selection", kBuiltIn, {2, 8, 17}, 2, {0, 3}, PictureId::L3S},
        ClickCase{"empty branch cell and free input keep L3", kL2MixFree, {2, 11, 10}, 2, {0, 3}, PictureId::L3S},
        ClickCase{"another loop takes the selection", kBuiltIn, {2, 5}, 5, {0, 6}, PictureId::VLS},
        ClickCase{"the same loop twice", kBuiltIn, {2, 2}, 2, {0, 3}, PictureId::L3S},
        ClickCase{"a mix point", kL2MixFree, {1}, 1, {0, 2}, PictureId::L2S},
        ClickCase{"a spill-over loop", kTwoSpills, {1}, 1, {0, 2}, PictureId::L2SD},
        ClickCase{"a branch loop", kL3InL2, {10}, 10, {1, 2}, PictureId::L3S},
        ClickCase{"a branch loop in display column 7", Order{{0, 1, 2, 3, 4, 5, 7, 102}, {15, 15, 15, 15, 15, 15, 15, 6}},
                  {16}, 16, {1, 8}, PictureId::VLS},
        ClickCase{"a cell after an early end marker shows no loop", Order{{0, 1, 12, 3, 4, 5, 6, 7}}, {4},
                  std::nullopt, {}, std::nullopt},
        ClickCase{"a code without an element", Order{{0, 8, 1, 3, 4, 5, 6, 7}}, {1}, std::nullopt, {}, std::nullopt},
        ClickCase{"out of range indexes", kBuiltIn, {-1, 18, 26, 99}, std::nullopt, {}, std::nullopt}),
    [](const auto &info) { return std::to_string(info.index); });

// Clicking cell 1 of kTwoSpills must leave cell 0 as L1D: only the clicked loop changes its
// picture, and the other cell keeps its own picture.
TEST(Selection, OtherSpillOverLoopsKeepTheirSpillOverPicture)
{
    LoopOrder m = shown(kTwoSpills);
    m.ChangeLpImg(1);
    EXPECT_EQ(m.panel().order[0], PictureId::L1D);
}

// Showing a different record clears the selection. SelectBit drops to 0, and an edit press then
// answers SelectALoop instead of acting on the old cell.
TEST(Selection, DoesNotSurviveAnotherPreset)
{
    LoopOrder m = shown(kBuiltIn);
    ASSERT_TRUE(m.ChangeLpImg(2));
    const Bytes other = presetRecord(kL2MixFree);
    m.show(other, kMono);
    EXPECT_EQ(m.SelectBit, 0);
    EXPECT_EQ(m.selectedCell(), std::nullopt);
    // A fresh, writable record for OrderChange; only the returned message is checked here.
    Bytes rec = presetRecord(kL2MixFree);
    EXPECT_EQ(m.OrderChange(kLeft, kMono, rec), Message::SelectALoop);
}

// A redraw for new return settings keeps cell 7 selected as L6S. It also takes the new settings
// into LpStereo1, {0, 1, 0} for kLp6Stereo, and connector 8 then shows Stereo0.
TEST(Selection, SurvivesARedrawForTheReturnSettings)
{
    LoopOrder m = shown(kBuiltIn);
    ASSERT_TRUE(m.ChangeLpImg(7));
    const Panel &p = m.redraw(kLp6Stereo);
    EXPECT_EQ(p.order[7], PictureId::L6S);
    EXPECT_EQ(p.connector[8], PictureId::Stereo0);
    EXPECT_EQ(m.LpStereo1, (std::array<std::int64_t, 3>{0, 1, 0}));
}

// ---- Edits ------------------------------------------------------------------------------

struct EditCase {
    const char *what;
    Order before;
    ReturnSettings settings;
    // Cell selected before the presses. The test asserts that ChangeLpImg accepts it, so a case
    // with an unselectable cell stops there.
    int click;
    // Edit kinds applied in order to the same record, so each press sees the result of the ones
    // before it.
    std::vector<std::int64_t> presses;
    std::vector<Message> messages; // one per press
    Order after;
    // Cell expected selected after the last press. A successful move carries the selection with
    // the loop: "<< on L3" ends on cell 1, and "<< into a free mixer input" ends on cell 10 in the
    // second row.
    int selected;
};
void PrintTo(const EditCase &c, std::ostream *os) { *os << c.what; }

class Edits : public ::testing::TestWithParam<EditCase> {};

TEST_P(Edits, RewriteTheOrderAndMoveTheSelection)
{
    const EditCase &c = GetParam();
    // The record built from c.before is both the input and the output of every OrderChange call
    // below.
    Bytes rec = presetRecord(c.before);
    LoopOrder m;
    m.show(rec, c.settings);
    ASSERT_TRUE(m.ChangeLpImg(c.click));
    std::vector<Message> messages;
    for (std::int64_t kind : c.presses) {
        // Snapshots are taken per press, so a refusal is checked against the state just before
        // that press, not the state at the start of the case.
        const Bytes before = rec;
        const std::optional<int> selectedBefore = m.selectedCell();
        messages.push_back(m.OrderChange(kind, c.settings, rec));
        // Any message other than None is treated as a refusal, and a refusal must leave both the
        // record bytes and the selected cell untouched.
        if (messages.back() != Message::None) {
            // A refusal leaves the record and the selection as they were.
            EXPECT_EQ(rec, before);
            EXPECT_EQ(m.selectedCell(), selectedBefore);
        }
        // The working order is what the record holds now.
        for (int col = 0; col < 8; ++col) {
            EXPECT_EQ(m.LoopOrderBf1[0][col + 1], rec[8 + col]);
            EXPECT_EQ(m.LoopOrderBf1[1][col + 1], rec[20 + col]);
        }
        // Edits report only through the returned Message; ErrorCode must stay 0 after every press,
        // refusals included.
        EXPECT_EQ(m.ErrorCode, 0);
    }
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(storedOrder(rec), c.after);
    EXPECT_EQ(m.selectedCell(), c.selected);
    expectOnlySelected(m.panel(), c.selected);
    // No byte outside the order changed.
    const Bytes expected = presetRecord(c.after);
    EXPECT_EQ(rec, expected);
}

using M = Message;
// Short names keep the message column of the case table readable.
constexpr M None = M::None, Mixers = M::NoMoreMixers, Inputs = M::NoMoreMixerInputs, Cant = M::CantBeMixed;
constexpr Order kL6InL5Last{{0, 1, 2, 3, 6, 7, 100, 12}, {15, 15, 15, 15, 15, 15, 5, 15}};
constexpr Order kSpillVlNextToMix{{16, 97, 6, 2, 3, 4, 5, 7}, {15, 11, 15, 15, 15, 15, 15, 15}};
constexpr Order kOverLimit{{16, 97, 98, 3, 7, 6, 4, 5}, {15, 11, 11, 15, 15, 15, 15, 15}};
constexpr Order kL3TwiceBmNinth{{0, 97, 2, 3, 4, 5, 6, 7}, {15, 2, 15, 15, 15, 15, 15, 15}};
constexpr Order kFreeInputPastTheEnd{{96, 98, 4, 5, 6, 7, 97, 2}, {1, 3, 15, 15, 15, 15, 11, 15}};

// Each case lists one message per press. A refused case repeats its before order as after and
// keeps the clicked cell as selected, so the refusal checks in the test also cover the final
// state.
INSTANTIATE_TEST_SUITE_P(
    Presses, Edits,
    ::testing::Values(
        EditCase{"<< on L3", kBuiltIn, kMono, 2, {kLeft}, {None}, Order{{0, 2, 1, 3, 7, 6, 4, 5}}, 1},
        EditCase{"<< then >> on L3", kBuiltIn, kMono, 2, {kLeft, kRight}, {None, None}, kBuiltIn, 2},
        EditCase{"SP.OV on L3", kBuiltIn, kMono, 2, {kSpill}, {None}, Order{{0, 1, 18, 3, 7, 6, 4, 5}}, 2},
        EditCase{"SP.OV twice", kBuiltIn, kMono, 2, {kSpill, kSpill}, {None, None}, kBuiltIn, 2},
        EditCase{"MIX on L3", kBuiltIn, kMono, 2, {kMix}, {None},
                 Order{{0, 1, 98, 3, 7, 6, 4, 5}, {15, 15, 11, 15, 15, 15, 15, 15}}, 2},
        EditCase{"MIX twice", kBuiltIn, kMono, 2, {kMix, kMix}, {None, None}, kBuiltIn, 2},
        EditCase{"SP.OV on VL", kBuiltIn, kMono, 5, {kSpill}, {Cant}, kBuiltIn, 5},
        EditCase{"SP.OV on BM", kBuiltIn, kMono, 4, {kSpill}, {Cant}, kBuiltIn, 4},
        EditCase{"MIX on VL", kBuiltIn, kMono, 5, {kMix}, {Cant}, kBuiltIn, 5},
        EditCase{"MIX on BM", kBuiltIn, kMono, 4, {kMix}, {Cant}, kBuiltIn, 4},
        EditCase{"MIX on a spill-over loop", kTwoSpills, kMono, 0, {kMix}, {Cant}, kTwoSpills, 0},
        EditCase{"MIX on a branch loop", kL3InL2, kMono, 10, {kMix}, {Inputs}, kL3InL2, 10},
        EditCase{"SP.OV on a branch loop", kL3InL2, kMono, 10, {kSpill}, {Cant}, kL3InL2, 10},
        EditCase{"SP.OV on a mix point", kL3InL2, kMono, 1, {kSpill}, {Cant}, kL3InL2, 1},
        EditCase{"<< into a free mixer input", kL2MixFree, kMono, 2, {kLeft}, {None}, kL3InL2, 10},
        EditCase{"<< out of the branch to the left", kL2MixFree, kMono, 2, {kLeft, kLeft}, {None, None},
                 Order{{0, 2, 1, 3, 4, 5, 6, 7}}, 1},
        EditCase{">> out of the branch to the right", kL2MixFree, kMono, 2, {kLeft, kRight}, {None, None},
                 Order{{0, 1, 2, 3, 4, 5, 6, 7}}, 2},
        EditCase{">> into a free mixer input", kL2MixFree, kMono, 0, {kRight}, {None},
                 Order{{97, 2, 3, 4, 5, 6, 7, 12}, {0, 15, 15, 15, 15, 15, 15, 15}}, 9},
        EditCase{"<< towards a mix point with a loop", kL3InL2, kMono, 2, {kLeft}, {Inputs}, kL3InL2, 2},
        EditCase{">> towards a mix point with a loop", kL3InL2, kMono, 0, {kRight}, {Inputs}, kL3InL2, 0},
        EditCase{"a spill-over loop towards a mix point", kSpillVlNextToMix, kMono, 0, {kRight}, {Cant},
                 kSpillVlNextToMix, 0},
        EditCase{"VL towards a mix point", kSpillVlNextToMix, kMono, 2, {kLeft}, {Cant}, kSpillVlNextToMix, 2},
        EditCase{"BM towards a mix point", Order{{7, 97, 0, 2, 3, 4, 5, 6}, {15, 11, 15, 15, 15, 15, 15, 15}}, kMono,
                 0, {kRight}, {Cant}, Order{{7, 97, 0, 2, 3, 4, 5, 6}, {15, 11, 15, 15, 15, 15, 15, 15}}, 0},
        EditCase{"<< on the first element", kBuiltIn, kMono, 0, {kLeft}, {None}, kBuiltIn, 0},
        EditCase{">> on the last element", kBuiltIn, kMono, 7, {kRight}, {None}, kBuiltIn, 7},
        EditCase{">> on the branch loop of the last mix point", kL6InL5Last, kMono, 15, {kRight}, {None},
                 kL6InL5Last, 15},
        EditCase{"<< and >> on a mix point", kL6InL5Last, kMono, 6, {kLeft, kRight}, {None, None}, kL6InL5Last, 6},
        EditCase{"MIX on a mix point with a loop", kL6InL5Last, kMono, 6, {kMix}, {None}, kL6InL5Last, 6},
        EditCase{"<< takes a branch loop out at column 1",
                 Order{{97, 2, 3, 4, 5, 6, 7, 12}, {0, 15, 15, 15, 15, 15, 15, 15}}, kMono, 9, {kLeft}, {None},
                 Order{{0, 1, 2, 3, 4, 5, 6, 7}}, 0},
        EditCase{"a third mixer", Order{{16, 97, 2, 3, 7, 6, 4, 5}, {15, 11, 15, 15, 15, 15, 15, 15}}, kMono, 2,
                 {kMix}, {Mixers}, Order{{16, 97, 2, 3, 7, 6, 4, 5}, {15, 11, 15, 15, 15, 15, 15, 15}}, 2},
        EditCase{"a move into a free input over the limit",
                 Order{{16, 1, 2, 3, 6, 7, 100, 5}, {15, 15, 15, 15, 15, 15, 11, 15}}, kLp6Stereo, 7, {kLeft}, {Mixers},
                 Order{{16, 1, 2, 3, 6, 7, 100, 5}, {15, 15, 15, 15, 15, 15, 11, 15}}, 7},
        // The limit reads the stereo flags of the order shown before the
        // press: L5's flag was cleared where L5 stood 7th with spill-over.
        EditCase{"the flags of the order before the press", Order{{16, 1, 2, 3, 7, 6, 20, 5}}, kLp5Stereo, 6,
                 {kRight}, {None}, Order{{16, 1, 2, 3, 7, 6, 5, 20}}, 7},
        EditCase{"an order over the limit refuses until it is back within", kOverLimit, kMono, 3,
                 {kLeft, kSpill, kRight}, {Mixers, Mixers, Mixers}, kOverLimit, 3},
        EditCase{"taking a spill-over off brings it within the limit", kOverLimit, kMono, 0, {kSpill}, {None},
                 Order{{0, 97, 98, 3, 7, 6, 4, 5}, {15, 11, 11, 15, 15, 15, 15, 15}}, 0},
        EditCase{"any other kind changes nothing", kBuiltIn, kMono, 2, {4, -1}, {None, None}, kBuiltIn, 2},
        // An order no edit builds is edited by the same rules.
        EditCase{"doubled loop", Order{{0, 0, 2, 3, 7, 6, 4, 5}}, kMono, 2, {kLeft, kRight, kSpill, kMix},
                 {None, None, None, Cant}, Order{{0, 0, 18, 3, 7, 6, 4, 5}}, 2},
        EditCase{"a loop passes a code without an element", Order{{0, 1, 8, 2, 7, 6, 4, 5}}, kMono, 3, {kLeft},
                 {None}, Order{{0, 1, 2, 8, 7, 6, 4, 5}}, 2},
        EditCase{"into a free mixer input beside a doubled loop",
                 Order{{0, 97, 2, 3, 7, 6, 4, 4}, {15, 11, 15, 15, 15, 15, 15, 15}}, kMono, 2, {kLeft}, {None},
                 Order{{0, 97, 3, 7, 6, 4, 4, 12}, {15, 2, 15, 15, 15, 15, 15, 15}}, 10},
        EditCase{"a byte of 128 or more stays as it is", Order{{0, 1, 2, 3, 7, 6, 4, 133}}, kMono, 0, {kMix}, {None},
                 Order{{96, 1, 2, 3, 7, 6, 4, 133}, {11, 15, 15, 15, 15, 15, 15, 15}}, 0},
        // ... and refused, unchanged, only where the rules can't be followed.
        EditCase{"fewer than eight elements", Order{{0, 1, 2, 3, 7, 6, 4, 12}}, kMono, 2,
                 {kLeft, kRight, kSpill, kMix}, {Cant, Cant, Cant, Cant}, Order{{0, 1, 2, 3, 7, 6, 4, 12}}, 2},
        EditCase{"a branch loop leaves a mix point that names no element",
                 Order{{104, 1, 2, 3, 7, 6, 4, 5}, {0, 15, 15, 15, 15, 15, 15, 15}}, kMono, 9, {kLeft, kRight},
                 {Cant, Cant}, Order{{104, 1, 2, 3, 7, 6, 4, 5}, {0, 15, 15, 15, 15, 15, 15, 15}}, 9},
        EditCase{"MIX on a mix point with no branch under it", Order{{96, 1, 2, 3, 7, 6, 4, 5}}, kMono, 0, {kMix},
                 {Cant}, Order{{96, 1, 2, 3, 7, 6, 4, 5}}, 0},
        EditCase{"MIX on a plain loop over a free input",
                 Order{{0, 1, 2, 3, 7, 6, 4, 5}, {11, 15, 15, 15, 15, 15, 15, 15}}, kMono, 0, {kMix}, {Cant},
                 Order{{0, 1, 2, 3, 7, 6, 4, 5}, {11, 15, 15, 15, 15, 15, 15, 15}}, 0},
        EditCase{">> on a ninth element would leave the order",
                 Order{{96, 1, 2, 3, 7, 6, 4, 5}, {2, 15, 15, 15, 15, 15, 15, 15}}, kMono, 7, {kRight}, {Cant},
                 Order{{96, 1, 2, 3, 7, 6, 4, 5}, {2, 15, 15, 15, 15, 15, 15, 15}}, 7},
        // L3 in L2's branch and in the chain, which already fills the
        // order: taking the branch loop out would push BM out of the record.
        EditCase{"a branch loop out of a full chain would drop its last loop", kL3TwiceBmNinth, kMono, 10,
                 {kLeft, kRight}, {Cant, Cant}, kL3TwiceBmNinth, 10},
        EditCase{"MIX that would give a code of exactly 128", Order{{32, 1, 2, 3, 7, 6, 4, 5}}, kMono, 0, {kMix},
                 {Cant}, Order{{32, 1, 2, 3, 7, 6, 4, 5}}, 0},
        // A loop past the chain's eighth element moves into a free input on
        // its left, and closing the gap then overwrites that mix point with
        // the chain end: the selection would end on an empty cell.
        EditCase{"a move past the eighth element would destroy the mix point", kFreeInputPastTheEnd, kMono, 7,
                 {kLeft}, {Cant}, kFreeInputPastTheEnd, 7},
        EditCase{"the same past a mix point that names no element: no loop lost, still refused",
                 Order{{96, 98, 4, 5, 6, 7, 107, 2}, {1, 3, 15, 15, 15, 15, 11, 15}}, kMono, 7, {kLeft}, {Cant},
                 Order{{96, 98, 4, 5, 6, 7, 107, 2}, {1, 3, 15, 15, 15, 15, 11, 15}}, 7}),
    [](const auto &info) { return std::to_string(info.index); });

// For every one of the four kinds, a press with nothing selected must return SelectALoop, write
// nothing into the record and leave the panel as it was.
TEST(Edits, WithoutASelectionShowSelectALoopAndWriteNothing)
{
    for (std::int64_t kind : {kLeft, kRight, kSpill, kMix}) {
        Bytes rec = presetRecord(kBuiltIn);
        rec[8] = 0; // as stored
        LoopOrder m;
        m.show(rec, kMono);
        const Panel before = m.panel();
        rec[8] = 42; // a write-back would put 0 here again
        EXPECT_EQ(m.OrderChange(kind, kMono, rec), Message::SelectALoop);
        EXPECT_EQ(rec[8], 42);
        // The panel captured before the refused press must equal the panel after it, picture for
        // picture.
        EXPECT_EQ(m.panel(), before);
    }
}

// Each message text must match character for character, including the trailing " !!!"; None maps
// to the empty string.
TEST(Edits, TheMessagesReadExactly)
{
    EXPECT_EQ(routing::messageText(Message::SelectALoop), "Select a loop !!!");
    EXPECT_EQ(routing::messageText(Message::NoMoreMixers), "No more mixers !!!");
    EXPECT_EQ(routing::messageText(Message::NoMoreMixerInputs), "No more mixer inputs !!!");
    EXPECT_EQ(routing::messageText(Message::CantBeMixed), "This Loop can't be mixed !!!");
    EXPECT_EQ(routing::messageText(Message::None), "");
}

// After a successful << on L3 in kL2MixFree, both panel rows are compared as text. The selected
// picture L3S now appears in row 1, while row 0 no longer shows L3 at all.
TEST(Edits, APressRepaintsThePanelWithTheSelectionOnTheMovedLoop)
{
    Bytes rec = presetRecord(kL2MixFree);
    LoopOrder m;
    m.show(rec, kMono);
    m.ChangeLpImg(2);
    m.OrderChange(kLeft, kMono, rec);
    EXPECT_EQ(rowText(m.panel(), 0), "Mono0 L1 MIX00 L2 MIX05 L4 Mono0 L5 Mono0 L6 Mono0 VL Mono0 BM Mono0 . . .");
    EXPECT_EQ(rowText(m.panel(), 1), ". . MIX01 L3S MIX04 . . . . . . . . . . . . .");
}

} // namespace
