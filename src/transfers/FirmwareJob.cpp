#include "transfers/FirmwareJob.h"

#include "data/Module1.h"
#include "midi/MidiKit.h"
#include "midi/core/SysEx.h"

#include <span>

namespace {

// The messages that can be sent: rows 0 to FirmwareLine within the buffers,
// up to the first whose end lies outside its row (none of it is read).
int sendableMessages(const varlox::Module1 &m)
{
    std::size_t n = 0;
    while (std::int64_t(n) <= m.FirmwareLine && n < m.FirmwareBuffer.size() && n < m.FirmwareRow.size() &&
           m.FirmwareRow[n] >= 0 && m.FirmwareRow[n] < varlox::kFirmwareMaxMessageBytes)
        ++n;
    return int(n);
}

} // namespace

FirmwareJob::FirmwareJob(MidiKitStream &output, const varlox::Module1 &m)
    : m_output(output), m_module(m),
      m_pacing(sendableMessages(m), [line = m.FirmwareLine](int n) { return transfers::firmwareProgress(n, line); },
               transfers::SendPacing::Cancel::AtOnceBeforeFirst)
{
}

void FirmwareJob::step()
{
    if (const auto n = m_pacing.next()) {
        const auto row = std::size_t(*n);
        const auto message = std::span(m_module.FirmwareBuffer[row]).first(std::size_t(m_module.FirmwareRow[row]) + 1);
        m_output.WriteSysEx(0, midi::makeSendBuffer(message));
    }
}
