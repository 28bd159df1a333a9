#include "transfers/DataDumpJob.h"

#include "midi/MidiKit.h"

DataDumpJob::DataDumpJob(MidiKitStream &output, std::span<const std::uint8_t, varlox::kImageSize> image)
    : m_output(output), m_pacing(image)
{
}

void DataDumpJob::step()
{
    if (const auto packet = m_pacing.next())
        m_output.WriteSysEx(0, *packet);
}
