/*
 * Sends the copied image packet by packet. The pacing object decides which packet is due, or
 * whether the job has ended.
 */
#include "transfers/DataDumpJob.h"

#include "midi/MidiKit.h"
#include "midi/core/SysEx.h"

DataDumpJob::DataDumpJob(MidiKitStream &output, std::span<const std::uint8_t, varlox::kImageSize> image)
    : m_output(output), m_image(image.begin(), image.end())
{
}

void DataDumpJob::step()
{
    if (const auto n = m_pacing.next()) {
        // Packet n starts at n * kPacketSize, so packet 2 covers bytes 2 * kPacketSize up to 3 *
        // kPacketSize - 1.
        const auto packet = std::span(m_image).subspan(std::size_t(*n) * varlox::kPacketSize, varlox::kPacketSize);
        m_output.WriteSysEx(0, midi::makeSendBuffer(packet));
    }
}
