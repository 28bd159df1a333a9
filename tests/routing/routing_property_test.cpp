// Random clicks and presses on well-formed orders, and on random stored
// orders that break the invariant.
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <stdexcept>

using namespace routingtest;

namespace {

// The rules of a well-formed order, written out independently of the model:
// each element once, the main chain without gaps and then end markers, 11 or
// a plain element under each mix point and 15 under every other cell.
::testing::AssertionResult wellFormed(const Order &o)
{
    std::array<int, 8> seen{};
    int c = 0;
    for (; c < 8 && o.row0[c] != 12; ++c) {
        const int code = o.row0[c], under = o.row1[c];
        const bool mix = code >= 96 && code <= 103;
        if (!(code <= 7 || (code >= 16 && code <= 23) || mix))
            return ::testing::AssertionFailure() << "code " << code << " in the main chain: " << o;
        ++seen[code & 15];
        if (mix && under <= 7)
            ++seen[under];
        else if (under != (mix ? 11 : 15))
            return ::testing::AssertionFailure() << "branch cell " << under << " in column " << c << ": " << o;
    }
    for (; c < 8; ++c)
        if (o.row0[c] != 12 || o.row1[c] != 15)
            return ::testing::AssertionFailure() << "cell after the chain end in column " << c << ": " << o;
    for (int e = 0; e < 8; ++e)
        if (seen[e] != 1)
            return ::testing::AssertionFailure() << "element " << e << " occurs " << seen[e] << " times: " << o;
    return ::testing::AssertionSuccess();
}

bool orderPicture(routing::PictureId id)
{
    return pictures::index(id) < 32 || id == routing::PictureId::DryM || id == routing::PictureId::DryS ||
           id == routing::PictureId::LpBlank1;
}

bool connectorPicture(routing::PictureId id)
{
    return (id >= routing::PictureId::MIX00 && id <= routing::PictureId::MIX49) || id == routing::PictureId::Mono0 ||
           id == routing::PictureId::Stereo0 || id == routing::PictureId::SignalBlank;
}

void expectCellsOfTheirKind(const Panel &p)
{
    for (int k = 0; k < 27; ++k) {
        EXPECT_TRUE(orderPicture(p.order[k])) << pictures::name(p.order[k]);
        EXPECT_TRUE(connectorPicture(p.connector[k])) << pictures::name(p.connector[k]);
    }
    // The output end column never shows a loop.
    for (int k : {8, 17, 26}) {
        EXPECT_EQ(p.order[k], routing::PictureId::LpBlank1);
    }
}

constexpr ReturnSettings kModes[] = {kMono, kLp5Stereo, kLp6Stereo, kBothStereo};

// How often each element (a byte's low four bits, 0-7) occurs over the 16
// order bytes of a record.
std::array<int, 8> loopCounts(const Bytes &rec)
{
    std::array<int, 8> counts{};
    for (int b : {8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26, 27})
        if ((rec[b] & 15) < 8)
            ++counts[rec[b] & 15];
    return counts;
}

// Bytes outside the order are 0x55 in presetRecord and must stay so.
void expectOnlyOrderBytesWritten(const Bytes &rec)
{
    for (int b = 0; b < 128; ++b) {
        if ((b < 8 || b > 15) && (b < 20 || b > 27)) {
            ASSERT_EQ(rec[b], 0x55) << "byte " << b;
        }
    }
}

TEST(RoutingProperty, RandomEditsFromTheBuiltInOrderKeepItWellFormed)
{
    std::mt19937 random(20240613);
    for (const ReturnSettings &mode : kModes) {
        for (int run = 0; run < 200; ++run) {
            Bytes rec = presetRecord(kBuiltIn);
            LoopOrder m;
            m.show(rec, mode);
            for (int step = 0; step < 60; ++step) {
                if (random() % 3 == 0) {
                    m.ChangeLpImg(static_cast<int>(random() % 18));
                    continue;
                }
                const Bytes before = rec;
                const std::optional<int> selected = m.selectedCell();
                const Message msg = m.OrderChange(static_cast<int>(random() % 4), mode, rec);
                ASSERT_TRUE(wellFormed(storedOrder(rec)));
                expectOnlyOrderBytesWritten(rec);
                expectCellsOfTheirKind(m.panel());
                if (msg != Message::None) {
                    ASSERT_EQ(rec, before);
                    ASSERT_EQ(m.selectedCell(), selected);
                } else {
                    // An accepted edit keeps a loop selected, shown as selected.
                    ASSERT_TRUE(m.selectedCell());
                    const auto shownName = pictures::name(m.panel().order[*m.selectedCell()]);
                    ASSERT_TRUE(shownName.ends_with("S") || shownName.ends_with("SD")) << shownName;
                }
            }
        }
    }
}

// What the presses on stored orders came to.
struct Tally {
    int presses = 0;
    int changed = 0;    // presses that changed the record
    int cantBeMixed = 0; // presses refused with "This Loop can't be mixed !!!"
    Tally &operator+=(const Tally &o)
    {
        presses += o.presses;
        changed += o.changed;
        cantBeMixed += o.cantBeMixed;
        return *this;
    }
};

// What every press on any stored order keeps to: only the order's bytes are
// written and never a byte of 128 or more; every loop stays in the record as
// often as it was; a refusal leaves the record and the selection as they
// were; an accepted press leaves the selection on a loop of the order; the
// working order is what the record holds; and an order that was well formed
// stays so.
void pressAway(const Order &o, const ReturnSettings &mode, std::mt19937 &random, int steps, Tally &tally)
{
    Bytes rec = presetRecord(o);
    LoopOrder m;
    m.show(rec, mode);
    expectCellsOfTheirKind(m.panel());
    const bool wasWellFormed = m.wellFormed();
    for (int step = 0; step < steps; ++step) {
        m.ChangeLpImg(static_cast<int>(random() % 18));
        const Bytes before = rec;
        const std::optional<int> selected = m.selectedCell();
        const Message msg = m.OrderChange(static_cast<int>(random() % 4), mode, rec);
        expectOnlyOrderBytesWritten(rec);
        for (int b = 0; b < 128; ++b)
            EXPECT_TRUE(rec[b] < 128 || rec[b] == before[b]) << "byte " << b << " = " << int(rec[b]) << ": " << o;
        EXPECT_EQ(loopCounts(rec), loopCounts(before)) << "a loop lost or doubled by " << storedOrder(before)
                                                       << " -> " << storedOrder(rec);
        expectCellsOfTheirKind(m.panel());
        if (msg != Message::None) {
            EXPECT_EQ(rec, before) << o;
            EXPECT_EQ(m.selectedCell(), selected) << o;
        } else {
            EXPECT_TRUE(m.selectedCell() && routing::holdsLoop(m.LoopOrderBf1[m.SelectAddress.row][m.SelectAddress.column]))
                << o;
        }
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(m.LoopOrderBf1[0][c + 1], rec[8 + c]) << o;
            EXPECT_EQ(m.LoopOrderBf1[1][c + 1], rec[20 + c]) << o;
        }
        if (wasWellFormed) {
            EXPECT_TRUE(wellFormed(storedOrder(rec))) << o;
        }
        ++tally.presses;
        if (rec != before)
            ++tally.changed;
        if (msg == Message::CantBeMixed)
            ++tally.cantBeMixed;
        if (::testing::Test::HasFailure())
            throw std::runtime_error("stopped at the first fault");
    }
    m.redraw(ReturnSettings{static_cast<std::int64_t>(random() % 256), static_cast<std::int64_t>(random() % 256), 0});
    expectCellsOfTheirKind(m.panel());
}

// Presses away on `o` in each of the four stereo modes.
Tally exerciseStoredOrder(const Order &o, std::mt19937 &random, int steps = 8)
{
    Tally tally;
    for (const ReturnSettings &mode : kModes)
        pressAway(o, mode, random, steps, tally);
    return tally;
}

TEST(RoutingProperty, AnyByteInEveryOrderByteIsShownAndEditedWithinTheOrder)
{
    std::mt19937 random(7);
    for (int position = 0; position < 16; ++position) {
        for (int value = 0; value < 256; ++value) {
            Order o;
            for (int c = 0; c < 8; ++c) {
                o.row0[c] = static_cast<int>(random() % 256);
                o.row1[c] = static_cast<int>(random() % 256);
            }
            (position < 8 ? o.row0[position] : o.row1[position - 8]) = value;
            try {
                exerciseStoredOrder(o, random);
            } catch (const std::exception &e) {
                FAIL() << e.what() << ": " << o;
            }
        }
    }
}

// Orders of the codes a file from the unit holds, thrown together: loops
// doubled or missing, markers in the chain, stray branch cells. Many of
// them take edits, so the rules run on every kind of damage.
TEST(RoutingProperty, OrdersOfKnownCodesInAnyArrangementAreEditedWithinTheOrder)
{
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 15, 16, 17, 20, 21, 22, 96, 97, 100, 101, 103};
    std::mt19937 random(23);
    int changed = 0;
    for (int run = 0; run < 2000; ++run) {
        Order o;
        for (int c = 0; c < 8; ++c) {
            o.row0[c] = codes[random() % std::size(codes)];
            o.row1[c] = random() % 2 ? 15 : codes[random() % std::size(codes)];
        }
        try {
            changed += exerciseStoredOrder(o, random, 20).changed;
        } catch (const std::exception &e) {
            FAIL() << e.what() << ": " << o;
        }
    }
    EXPECT_GT(changed, 2000); // edits do happen on such orders
}

TEST(RoutingProperty, NearlyWellFormedOrdersAreEditedWithinTheOrder)
{
    // One byte of a well-formed order changed to a code the order knows:
    // the kinds of damage a file is most likely to hold.
    const Order bases[] = {kBuiltIn,
                           {{16, 97, 3, 20, 21, 22, 23, 12}, {15, 2, 15, 15, 15, 15, 15, 15}},
                           {{0, 1, 2, 3, 7, 6, 4, 101}, {15, 15, 15, 15, 15, 15, 15, 11}}};
    const int codes[] = {0, 4, 5, 6, 7, 11, 12, 15, 16, 20, 21, 96, 100, 101, 103, 127};
    std::mt19937 random(11);
    for (const Order &base : bases)
        for (int position = 0; position < 16; ++position)
            for (int code : codes) {
                Order o = base;
                (position < 8 ? o.row0[position] : o.row1[position - 8]) = code;
                try {
                    exerciseStoredOrder(o, random);
                } catch (const std::exception &e) {
                    FAIL() << e.what() << ": " << o;
                }
            }
}

// Orders that hold all eight elements in the main chain and, in the branch
// of a mix point or two, one of them a second time: nine or ten loops in an
// order of eight columns. Taking a branch loop out opens a gap in a chain
// that has no room left, so many presses would push a loop out of the record
// and must be refused; the rest (swaps, SP.OV, MIX, moves into a free input)
// are edited. With seed 31 the run presses 32000 times on 1000 such orders
// (eight presses in each of the four stereo modes): 10788 presses change the
// order and 8342 are refused with "This Loop can't be mixed !!!". Without
// the check that every loop stays, 605 presses on 386 of the orders lose one.
TEST(RoutingProperty, OrdersHoldingALoopTwiceNeverLoseALoop)
{
    std::mt19937 random(31);
    constexpr int kOrders = 1000;
    Tally tally;
    for (int run = 0; run < kOrders; ++run) {
        Order o{{0, 1, 2, 3, 4, 5, 6, 7}};
        std::shuffle(o.row0.begin(), o.row0.end(), random);
        // One or two of L1-L6 become mix points, each with a loop of the
        // chain (or now and then a free input) in its branch.
        const int mixes = 1 + static_cast<int>(random() % 2);
        for (int k = 0; k < mixes; ++k) {
            const int c = static_cast<int>(random() % 8);
            if (o.row0[c] >= 6) // VL, BM or already a mix point
                continue;
            o.row0[c] += 96;
            o.row1[c] = random() % 5 == 0 ? 11 : static_cast<int>(random() % 8);
        }
        // Now and then a spill-over, or room at the end of the chain.
        if (random() % 4 == 0) {
            const int c = static_cast<int>(random() % 8);
            if (o.row0[c] < 6)
                o.row0[c] += 16;
        }
        if (random() % 4 == 0 && o.row0[7] < 96) {
            o.row0[7] = 12;
            o.row1[7] = 15;
        }
        try {
            tally += exerciseStoredOrder(o, random);
        } catch (const std::exception &e) {
            FAIL() << e.what() << ": " << o;
        }
    }
    std::cout << "[          ] " << kOrders << " orders holding a loop twice, " << tally.presses << " presses: "
              << tally.changed << " changed the order, " << tally.cantBeMixed
              << " refused with \"This Loop can't be mixed !!!\"\n";
    // Both happen often: the rules still edit such orders, and the refusal
    // that keeps every loop is reached.
    EXPECT_GT(tally.changed, kOrders);
    EXPECT_GT(tally.cantBeMixed, kOrders);
}

} // namespace
