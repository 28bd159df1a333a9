#include "transfers/core/SysExAssembler.h"

#include "data/Packet.h"

namespace transfers {

namespace {
constexpr std::uint8_t kFirstRealTime = 0xF8;
} // namespace

void SysExAssembler::add(const midi::EventBytes &event)
{
    if (event[0] >= kFirstRealTime || (!m_inMessage && event[0] != varlox::kSysExStart))
        return;
    m_inMessage = true;
    for (const std::uint8_t b : event) {
        if (b >= kFirstRealTime)
            continue; // real-time amid the message
        store(b);
        if (b == varlox::kSysExEnd) {
            m_inMessage = false;
            return; // the rest of the event is padding
        }
    }
}

void SysExAssembler::store(std::uint8_t byte)
{
    if (full())
        return;
    m_buffer[m_count++] = byte;
}

} // namespace transfers
