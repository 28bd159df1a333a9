#include "transfers/DataLoadJob.h"

#include "midi/MidiKit.h"

DataLoadJob::DataLoadJob(MidiKitStream &input, MidiKitStream &output) : m_input(input), m_output(output)
{
}

void DataLoadJob::step()
{
    if (finished())
        return;
    if (!m_requestSent) {
        if (m_stop)
            m_outcome = Outcome::Cancelled;
        else
            sendRequest();
        return;
    }
    const bool overflowed = drain();
    if (m_assembler.full())
        m_outcome = Outcome::Received;
    else if (m_stop)
        m_outcome = Outcome::Cancelled;
    else if (overflowed)
        m_outcome = Outcome::Overflowed;
}

void DataLoadJob::sendRequest()
{
    m_output.WriteSysEx(0, midi::makeSendBuffer(varlox::kDumpRequest));
    m_requestSent = true;
}

// Reads until the input itself says there is nothing more: a poll would say
// 0 once the kept events are read although an overflow behind them is still
// unreported, and until a read reports it the input loses every new event.
// True when the input reports that its queue overflowed.
bool DataLoadJob::drain()
{
    MidiKitEvent event;
    for (int n = 0; n < transfers::kLoadReadsPerTick && !m_assembler.full(); ++n) {
        const std::int64_t result = m_input.Read(event);
        if (result != 1)
            return result == midi::kErrorBufferOverflow;
        m_assembler.add(event.bytes());
    }
    return false;
}
