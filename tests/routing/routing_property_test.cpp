// Random clicks and presses on well-formed orders, and random stored orders.
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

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

// Runs every display, click and edit on a stored order; the model indexes
// its arrays with bounds checks, so a wrong index throws.
void exerciseStoredOrder(const Order &o, std::mt19937 &random)
{
    for (const ReturnSettings &mode : kModes) {
        Bytes rec = presetRecord(o);
        const Bytes stored = rec;
        LoopOrder m;
        m.show(rec, mode);
        expectCellsOfTheirKind(m.panel());
        const bool editable = m.wellFormed();
        for (int step = 0; step < 8; ++step) {
            m.ChangeLpImg(static_cast<int>(random() % 18));
            const Message msg = m.OrderChange(static_cast<int>(random() % 4), mode, rec);
            expectOnlyOrderBytesWritten(rec);
            expectCellsOfTheirKind(m.panel());
            if (!editable) {
                // Never rewritten: refused, or nothing selected to edit.
                ASSERT_TRUE(msg == Message::CantBeMixed || msg == Message::SelectALoop) << o;
                ASSERT_EQ(rec, stored) << o;
            }
        }
        m.redraw(ReturnSettings{static_cast<std::int64_t>(random() % 256), static_cast<std::int64_t>(random() % 256),
                                0});
        expectCellsOfTheirKind(m.panel());
    }
}

TEST(RoutingProperty, EveryByteValueInEveryOrderByteIsShownAndNeverRewritten)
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
            ASSERT_NO_THROW(exerciseStoredOrder(o, random)) << o;
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(RoutingProperty, NearlyWellFormedOrdersAreShownAndNeverRewrittenWrongly)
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
                ASSERT_NO_THROW(exerciseStoredOrder(o, random)) << o;
            }
}

} // namespace
