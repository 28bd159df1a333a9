#include "transfers/FirmwareJob.h"

#include "data/Module1.h"
#include "midi/MidiKit.h"
#include "midi/core/SysEx.h"

#include <span>

FirmwareJob::FirmwareJob(MidiKitStream &output, const varlox::Module1 &m) : m_output(output), m_module(m)
{
}

void FirmwareJob::step()
{
    if (m_finished)
        return;
    if (m_stop || !sendNext())
        m_finished = true;
}

void FirmwareJob::cancel()
{
    m_stop = true;
    if (m_sendCnt == 0)
        m_finished = true;
}

// Sends message m_sendCnt with its progress; false when there is none left.
bool FirmwareJob::sendNext()
{
    const varlox::Module1 &m = m_module;
    const auto n = static_cast<std::size_t>(m_sendCnt);
    if (m_sendCnt > m.FirmwareLine || n >= m.FirmwareBuffer.size() || n >= m.FirmwareRow.size())
        return false;
    const std::int64_t last = m.FirmwareRow[n];
    if (last < 0 || last >= varlox::kFirmwareMaxMessageBytes)
        return false;
    m_progress = transfers::firmwareProgress(m_sendCnt, m.FirmwareLine);
    const std::span<const std::uint8_t> message = std::span(m.FirmwareBuffer[n]).first(std::size_t(last) + 1);
    m_output.WriteSysEx(0, midi::makeSendBuffer(message));
    ++m_sendCnt;
    return true;
}
