#include "transfers/core/SysExAssembler.h"

#include "data/Packet.h"

namespace transfers {

namespace {
constexpr std::uint8_t kFirstRealTime = 0xF8;
constexpr std::uint8_t kFirstStatus = 0x80;
} // namespace

void SysExAssembler::add(const midi::EventBytes &event)
{
    if (event[0] >= kFirstRealTime || (!m_inMessage && event[0] != varlox::kSysExStart))
        return;
    for (const std::uint8_t b : event) {
        if (b == varlox::kSysExStart) {
            m_inMessage = true;
            store(b);
        } else if (!m_inMessage || b >= kFirstRealTime) {
            continue; // after the message's end, or real-time amid it
        } else if (b == varlox::kSysExEnd) {
            store(b);
            m_inMessage = false;
            return; // the rest of the event is padding
        } else if (b >= kFirstStatus) {
            m_inMessage = false; // broken off
            return;
        } else {
            store(b);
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
