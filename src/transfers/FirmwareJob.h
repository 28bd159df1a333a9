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
// The buffers are read at each step: they must stay as they are while the
// job runs (the update command refuses to read a new file while a transfer
// is open). A row or end position outside the buffers is never read.

#include "transfers/core/TransferJob.h"

#include <cstdint>

class MidiKitStream;
namespace varlox { struct Module1; }

class FirmwareJob final : public transfers::TransferJob {
public:
    // The output and the image stay the caller's.
    FirmwareJob(MidiKitStream &output, const varlox::Module1 &m);

    void step() override;
    void cancel() override;
    bool finished() const override { return m_finished; }
    transfers::TransferProgress progress() const override { return m_progress; }

    // Messages sent so far (the index of the next one).
    std::int64_t messagesSent() const { return m_sendCnt; }

private:
    bool sendNext();

    MidiKitStream &m_output;
    const varlox::Module1 &m_module;
    std::int64_t m_sendCnt = 0;
    bool m_stop = false;
    bool m_finished = false;
    transfers::TransferProgress m_progress;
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
