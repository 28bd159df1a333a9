#pragma once
// The pacing of a transfer that sends (DATA DUMP, the firmware update):
// messages 0 to count - 1, one a tick, in order. Where message n comes from
// and how it is written are the job's; the pacing says which message this
// tick sends, what the progress shows, and when the transfer is over.
//
// cancel() only asks: the next tick finishes the transfer without sending.
// With Cancel::AtOnceBeforeFirst, a cancel while nothing has been sent
// finishes it on the spot.

#include "transfers/core/TransferJob.h"

#include <functional>
#include <optional>

namespace transfers {

class SendPacing {
public:
    // The progress shown while message n is sent (before the first, that of message 0).
    using ProgressOf = std::function<TransferProgress(int n)>;
    enum class Cancel { AtNextTick, AtOnceBeforeFirst };

    SendPacing(int count, ProgressOf progressOf, Cancel cancel);

    // The index of this tick's message, counted as sent; or nothing when the
    // transfer is over (all messages sent, or cancelled), which finishes it.
    std::optional<int> next();

    void cancel();
    bool finished() const { return m_finished; }
    // Messages handed out so far (the index of the next one).
    int sent() const { return m_sent; }
    TransferProgress progress() const { return m_progressOf(m_sent > 0 ? m_sent - 1 : 0); }

private:
    int m_count;
    ProgressOf m_progressOf;
    Cancel m_cancel;
    int m_sent = 0;
    bool m_stop = false;
    bool m_finished = false;
};

// DATA DUMP's bar maximum: the bar is full from packet 505 on.
inline constexpr int kDumpBarMaximum = 505;

// DATA DUMP's progress while packet `packet` is sent: the bar at the
// packet's number, the label one percent every five packets, 100 from
// packet 500 on.
constexpr TransferProgress dumpProgress(int packet)
{
    return {packet, kDumpBarMaximum, packet / 5 < 100 ? packet / 5 : 100};
}

} // namespace transfers
