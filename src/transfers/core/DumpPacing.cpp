/*
 * Hands out packets one per call from the dump's own copy. The counter only rises, and once
 * finished it keeps returning nothing.
 */
#include "transfers/core/DumpPacing.h"

namespace transfers {

DumpPacing::DumpPacing(std::span<const std::uint8_t, varlox::kImageSize> image) : m_image(image.begin(), image.end())
{
}

std::optional<midi::SendBuffer> DumpPacing::next()
{
    if (m_finished || m_stop || m_sendCnt >= varlox::kPacketCount) {
        m_finished = true;
        return std::nullopt;
    }
    // Progress is taken before counting; packet 12 shows bar 12, label 2.
    m_progress = dumpProgress(m_sendCnt);
    const auto packet = std::span(m_image).subspan(std::size_t(m_sendCnt) * varlox::kPacketSize, varlox::kPacketSize);
    ++m_sendCnt;
    return midi::makeSendBuffer(packet);
}

} // namespace transfers
