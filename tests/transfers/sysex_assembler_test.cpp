// The byte assembler of DATA LOAD: which bytes of the input's events it
// keeps, in what order, across events, and that it never stores past its
// buffer.

#include "transfers/core/SysExAssembler.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Events = std::vector<midi::EventBytes>;

TEST(SysExAssembler, KeepsSystemExclusiveBytesOnlyInArrivalOrder)
{
    // `inMessage` is whether a message is still open after the last event, which decides whether
    // the next event continues it.
    struct Case {
        const char *what;
        Events events;
        Bytes stored;
        bool inMessage;
    };
    // Every event here carries four bytes. Outside a message only an F0 starts storing. Inside a
    // message every byte is stored, status bytes and F0 included, except the real-time bytes F8,
    // FA and FE, and only an F7 ends it. Bytes after that F7 in the same event are dropped, even
    // an F0, so the next event finds no message open.
    const std::vector<Case> cases = {
        {"a whole message in one event", {{0xF0, 0x01, 0x02, 0xF7}}, {0xF0, 0x01, 0x02, 0xF7}, false},
        {"bytes after the F7 are padding", {{0xF0, 0xF7, 0x01, 0x02}}, {0xF0, 0xF7}, false},
        {"an F0 after the F7 is dropped with the event's rest, and so is the next event",
         {{0xF0, 0x01, 0xF7, 0xF0}, {0x02, 0x03, 0xF7, 0x00}}, {0xF0, 0x01, 0xF7}, false},
        {"an event that neither starts nor continues a message", {{0x01, 0x02, 0x03, 0x04}}, {}, false},
        {"a message under way goes on in the next event",
         {{0xF0, 0x01, 0x02, 0x03}}, {0xF0, 0x01, 0x02, 0x03}, true},
        {"and ends at its F7 there", {{0xF0, 0x01, 0x02, 0x03}, {0x04, 0x05, 0xF7, 0x06}},
         {0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7}, false},
        {"an F7 first in the next event", {{0xF0, 0x01, 0x02, 0x03}, {0xF7, 0x07, 0x08, 0x09}},
         {0xF0, 0x01, 0x02, 0x03, 0xF7}, false},
        {"no F7 in the next event either", {{0xF0, 0x01, 0x02, 0x03}, {0x04, 0x05, 0x06, 0x07}},
         {0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}, true},
        {"two messages back to back", {{0xF0, 0x01, 0xF7, 0x00}, {0xF0, 0x02, 0xF7, 0x00}},
         {0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}, false},
        {"real-time bytes inside words are skipped",
         {{0xF0, 0x01, 0xF8, 0x02}, {0x03, 0xFE, 0xF7, 0x00}}, {0xF0, 0x01, 0x02, 0x03, 0xF7}, false},
        {"a real-time event amid a message is skipped",
         {{0xF0, 0x01, 0x02, 0x03}, {0xF8, 0x00, 0x00, 0x00}, {0x04, 0xF7, 0x00, 0x00}},
         {0xF0, 0x01, 0x02, 0x03, 0x04, 0xF7}, false},
        {"a real-time event between messages is dropped", {{0xFA, 0x00, 0x00, 0x00}}, {}, false},
        {"a status byte inside a message is stored; only the F7 ends it",
         {{0xF0, 0x01, 0x90, 0x40}, {0x7F, 0x02, 0xF7, 0x00}}, {0xF0, 0x01, 0x90, 0x40, 0x7F, 0x02, 0xF7}, false},
        {"a status byte first in an event amid a message is stored too",
         {{0xF0, 0x01, 0x02, 0x03}, {0xB0, 0x04, 0xF7, 0x00}}, {0xF0, 0x01, 0x02, 0x03, 0xB0, 0x04, 0xF7}, false},
        {"an F0 inside a message is stored like any other byte",
         {{0xF0, 0x01, 0x02, 0x03}, {0xF0, 0x04, 0xF7, 0x00}}, {0xF0, 0x01, 0x02, 0x03, 0xF0, 0x04, 0xF7}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh zeroed buffer for each case, so no bytes or state carry over between cases. At
        // 64 bytes it holds the longest expected result (8 bytes), so full() stays false.
        std::array<std::uint8_t, 64> buffer{};
        transfers::SysExAssembler assembler(buffer);
        for (const auto &e : c.events)
            assembler.add(e);
        EXPECT_EQ(Bytes(assembler.bytes().begin(), assembler.bytes().end()), c.stored);
        EXPECT_EQ(assembler.size(), c.stored.size());
        EXPECT_EQ(assembler.inMessage(), c.inMessage);
        EXPECT_FALSE(assembler.full());
    }
}

TEST(SysExAssembler, NeverStoresPastItsBuffer)
{
    std::array<std::uint8_t, 10> memory{};
    // 0xAA marks bytes the assembler must never touch, so a store past the 6-byte span would show
    // up in the last four.
    memory.fill(0xAA);
    transfers::SysExAssembler assembler{std::span<std::uint8_t>(memory).first(6)};
    // F0 01 02 03 fill four places and 04 05 the last two. Then 06 07, the F7 and the whole second
    // message find no room and are dropped.
    for (const midi::EventBytes &e : Events{{0xF0, 0x01, 0x02, 0x03}, {0x04, 0x05, 0x06, 0x07}, {0xF7, 0, 0, 0},
                                            {0xF0, 0x08, 0xF7, 0x00}})
        assembler.add(e);
    EXPECT_TRUE(assembler.full());
    EXPECT_EQ(assembler.size(), 6u);
    // The first six bytes are stored in arrival order, and bytes 6-9 still hold their 0xAA marks.
    EXPECT_EQ(Bytes(memory.begin(), memory.end()), (Bytes{0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0xAA, 0xAA, 0xAA, 0xAA}));
}

TEST(SysExAssembler, ProgressFollowsTheByteCount)
{
    struct Case {
        std::size_t count;
        int bar, percent;
    };
    // Percent rises by one every 690 bytes (689 gives 0, 690 gives 1) and stays at 100 beyond
    // 69000. The bar rises by one every 133 bytes (67165 = 505 × 133 reaches 505) and keeps rising
    // past the maximum, up to 531 at 70656 bytes.
    for (const Case &c : std::vector<Case>{{0, 0, 0},
                                           {689, 5, 0},
                                           {690, 5, 1},
                                           {505 * 133 - 1, 504, 97},
                                           {505 * 133, 505, 97},
                                           {100 * 690 - 1, 518, 99},
                                           {100 * 690, 518, 100},
                                           {70656, 531, 100}}) {
        SCOPED_TRACE(c.count);
        const transfers::TransferProgress p = transfers::loadProgress(c.count);
        EXPECT_EQ(p.value, c.bar);
        EXPECT_EQ(p.percent, c.percent);
        // The maximum stays 505 whatever the count.
        EXPECT_EQ(p.maximum, 505);
    }
}

} // namespace
