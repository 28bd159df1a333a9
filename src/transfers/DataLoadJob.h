#pragma once
// DATA LOAD as a job. Its first step sends the dump request on the output;
// every later step drains the input (at most transfers::kLoadReadsPerTick
// reads) into the load's own buffer. The job finishes:
//   - Received: at the first step that leaves the whole image (70656 bytes)
//     in the buffer, also when cancel() came after the last bytes arrived;
//     the bytes are then the caller's to validate;
//   - Cancelled: at the first step after cancel() (before the request went
//     out, no request is sent);
//   - Overflowed: when the input reports that its queue overflowed, since
//     bytes are then lost.
// A drain reads until a read gives no event; a read that fails ends that
// step's drain (the next step tries again).

#include "data/Packet.h"
#include "transfers/core/SysExAssembler.h"
#include "transfers/core/TransferJob.h"

#include <array>
#include <cstdint>
#include <span>

class MidiKitStream;

class DataLoadJob final : public transfers::TransferJob {
public:
    enum class Outcome { Running, Received, Cancelled, Overflowed };

    // The streams stay the caller's; the input passes System Exclusive only.
    DataLoadJob(MidiKitStream &input, MidiKitStream &output);

    void step() override;
    void cancel() override { m_stop = true; }
    bool finished() const override { return m_outcome != Outcome::Running; }
    transfers::TransferProgress progress() const override { return transfers::loadProgress(m_assembler.size()); }

    Outcome outcome() const { return m_outcome; }
    bool requestSent() const { return m_requestSent; }
    // The bytes collected so far, in arrival order (the whole image once Received).
    std::span<const std::uint8_t> received() const { return m_assembler.bytes(); }

private:
    void sendRequest();
    bool drain();

    MidiKitStream &m_input;
    MidiKitStream &m_output;
    std::array<std::uint8_t, varlox::kImageSize> m_buffer{};
    transfers::SysExAssembler m_assembler{m_buffer};
    bool m_requestSent = false;
    bool m_stop = false;
    Outcome m_outcome = Outcome::Running;
};
