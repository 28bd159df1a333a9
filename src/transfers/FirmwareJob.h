#pragma once
// The firmware update as a job: each step sends the next firmware message of
// Module1's firmware buffers (message n is bytes 0 to FirmwareRow(n) of row
// n, from its F0 through its F7) on the output, one System Exclusive write;
// the step after the last message finishes the job without sending.
//
// cancel() finishes the job at once while nothing has been sent (the unit
// has not begun to take a firmware); once a message has gone, it only asks,
// and the next step finishes the job without sending.
//
// The messages to send are counted when the job is made: rows 0 to
// FirmwareLine, up to the first whose end lies outside its row. The buffers
// must stay as they are while the job runs (the update command refuses to
// read a new file while a transfer is open).

#include "transfers/core/SendPacing.h"
#include "transfers/core/TransferJob.h"

#include <cstdint>

class MidiKitStream;
namespace varlox { struct Module1; }

class FirmwareJob final : public transfers::TransferJob {
public:
    // The output and the image stay the caller's.
    FirmwareJob(MidiKitStream &output, const varlox::Module1 &m);

    void step() override;
    void cancel() override { m_pacing.cancel(); }
    bool finished() const override { return m_pacing.finished(); }
    transfers::TransferProgress progress() const override { return m_pacing.progress(); }

private:
    MidiKitStream &m_output;
    const varlox::Module1 &m_module;
    transfers::SendPacing m_pacing;
};

namespace transfers {

// Progress shown while message `n` of the messages 0..`line` is sent: the
// bar at n * 102 / line (so it passes its maximum of 100 on the last
// message), the label at most 100; 0 for a file of one message.
constexpr TransferProgress firmwareProgress(std::int64_t n, std::int64_t line)
{
    const std::int64_t p = line > 0 ? n * 102 / line : 0;
    return {int(p), 100, int(p < 100 ? p : 100)};
}

} // namespace transfers
