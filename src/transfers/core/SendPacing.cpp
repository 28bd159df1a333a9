/*
 * Hands out indices 0 to count - 1, one per next() call, until all are out or cancel() is called.
 */
#include "transfers/core/SendPacing.h"

#include <utility>

namespace transfers {

SendPacing::SendPacing(int count, ProgressOf progressOf, Cancel cancel)
    : m_count(count), m_progressOf(std::move(progressOf)), m_cancel(cancel)
{
}

std::optional<int> SendPacing::next()
{
    if (m_finished || m_stop || m_sent >= m_count) {
        m_finished = true;
        return std::nullopt;
    }
    return m_sent++;
}

void SendPacing::cancel()
{
    m_stop = true;
    // Before anything is handed out, AtOnceBeforeFirst finishes without waiting for the next
    // next() call.
    if (m_cancel == Cancel::AtOnceBeforeFirst && m_sent == 0)
        m_finished = true;
}

} // namespace transfers
