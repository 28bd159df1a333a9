#pragma once
// DATA DUMP as a job: each step sends the next packet of the dump's own copy
// of the serialised image on the output, one System Exclusive write; the step
// after the last packet, or the first after cancel(), finishes the job
// without sending. The copy is taken when the job is made (edits, File New
// or File Open during the dump change nothing that is sent).

#include "data/Packet.h"
#include "transfers/core/SendPacing.h"
#include "transfers/core/TransferJob.h"

#include <cstdint>
#include <span>
#include <vector>

class MidiKitStream;

class DataDumpJob final : public transfers::TransferJob {
public:
    // `image`: the serialised image, copied now. The output stays the caller's.
    DataDumpJob(MidiKitStream &output, std::span<const std::uint8_t, varlox::kImageSize> image);

    void step() override;
    void cancel() override { m_pacing.cancel(); }
    bool finished() const override { return m_pacing.finished(); }
    transfers::TransferProgress progress() const override { return m_pacing.progress(); }

    int packetsSent() const { return m_pacing.sent(); }

private:
    MidiKitStream &m_output;
    std::vector<std::uint8_t> m_image; // the dump's own copy
    transfers::SendPacing m_pacing{varlox::kPacketCount, transfers::dumpProgress,
                                   transfers::SendPacing::Cancel::AtNextTick};
};
