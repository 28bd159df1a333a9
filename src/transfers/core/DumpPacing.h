#pragma once
// The pacing of DATA DUMP: the 512 packets of the serialised image, one per
// tick, in packet order, from the dump's own copy of the image taken when the
// user confirmed (edits, File New or File Open during the dump change nothing
// that is sent).

#include "data/Packet.h"
#include "midi/core/SysEx.h"
#include "transfers/core/TransferJob.h"

#include <optional>
#include <span>
#include <vector>

namespace transfers {

// The bar's maximum: the bar is full from packet 505 on.
inline constexpr int kDumpBarMaximum = 505;

// Progress shown while packet `packet` is sent: the bar at the packet's
// number, the label one percent every five packets, 100 from packet 500 on.
constexpr TransferProgress dumpProgress(int packet)
{
    return {packet, kDumpBarMaximum, packet / 5 < 100 ? packet / 5 : 100};
}

class DumpPacing {
public:
    explicit DumpPacing(std::span<const std::uint8_t, varlox::kImageSize> image);

    // This tick's packet in its send buffer, counted as sent; or nothing when
    // the dump is over (all 512 packets sent, or cancelled), which finishes it.
    std::optional<midi::SendBuffer> next();

    void cancel() { m_stop = true; }
    bool finished() const { return m_finished; }
    // Packets handed out so far (the number of the next one).
    int sent() const { return m_sendCnt; }
    TransferProgress progress() const { return m_progress; }

private:
    std::vector<std::uint8_t> m_image; // the dump's own copy
    int m_sendCnt = 0;
    bool m_stop = false;
    bool m_finished = false;
    TransferProgress m_progress = dumpProgress(0);
};

} // namespace transfers
