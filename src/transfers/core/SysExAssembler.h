#pragma once
// The receiving side of DATA LOAD: the System Exclusive bytes of the input's
// events, in arrival order, collected into the load's own buffer, and the
// progress that their count shows.
//
// An input event carries four bytes in stream order. A message starts with
// an event whose first byte is F0 and may go on over many events, across
// any number of ticks. Rules, byte by byte:
//   - no message under way: an event that does not start with F0 is dropped
//     whole;
//   - F0 starts a message;
//   - inside a message every byte is stored, whatever it is, up to and
//     including the F7 that ends it; the event's bytes after the F7 are
//     dropped (the library pads the last event of a message). Only F7 is
//     looked for: an F0 or another status byte inside a message is stored
//     like a data byte, so a damaged answer still comes to its full length
//     and is then refused by validation instead of being waited for;
//   - a real-time byte (F8..FF) may come between any two bytes on the wire
//     and is no part of the message: inside an event it is skipped and the
//     message goes on; an event that starts with one is a real-time message
//     of its own and is dropped whole.
// Nothing is ever stored past the end of the buffer: once it is full, every
// further byte is dropped.

#include "midi/core/SysEx.h"
#include "transfers/core/TransferJob.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace transfers {

// The input of a load is opened with room for this many events (about 5 s of
// a full-speed dump at some 780 events a second).
inline constexpr int kLoadInputEvents = 4096;
// One tick reads at most this many times: a tick can empty a full queue and
// take the overflow report behind it, and a stream that never stops cannot
// hold the GUI thread.
inline constexpr int kLoadReadsPerTick = kLoadInputEvents + 1;

// The bar's maximum; it is full from 505 * 133 bytes on.
inline constexpr int kLoadBarMaximum = 505;

// Progress with `count` bytes in: the bar at count / 133, the label one
// percent per 690 bytes, at most 100.
constexpr TransferProgress loadProgress(std::size_t count)
{
    const int percent = int(count / 690);
    return {int(count / 133), kLoadBarMaximum, percent < 100 ? percent : 100};
}

class SysExAssembler {
public:
    explicit SysExAssembler(std::span<std::uint8_t> buffer) : m_buffer(buffer) {}

    // Takes one event's four bytes.
    void add(const midi::EventBytes &event);

    std::size_t size() const { return m_count; }
    bool full() const { return m_count >= m_buffer.size(); }
    // True while the last event ended inside a message.
    bool inMessage() const { return m_inMessage; }
    std::span<const std::uint8_t> bytes() const { return m_buffer.first(m_count); }

private:
    void store(std::uint8_t byte);

    std::span<std::uint8_t> m_buffer;
    std::size_t m_count = 0;
    bool m_inMessage = false;
};

} // namespace transfers
