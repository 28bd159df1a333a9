#pragma once
// DATA DUMP as a job: each step sends the next packet of the dump's own copy
// of the serialised image on the output, one System Exclusive write; the step
// after the last packet, or the first after cancel(), finishes the job
// without sending.

#include "data/Packet.h"
#include "transfers/core/DumpPacing.h"
#include "transfers/core/TransferJob.h"

#include <span>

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
    transfers::DumpPacing m_pacing;
};
