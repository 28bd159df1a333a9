#include "support/SimulatedUnit.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kTimingClock = 0xF8;

// Bytes an event puts on the cable: one for a real-time byte on its own,
// else its bytes through its F7 (the padding behind it is no part of it).
int wireBytes(std::uint32_t word)
{
    const midi::EventBytes bytes = midi::unpackEventWord(word);
    if (bytes[0] >= kTimingClock)
        return 1;
    return int(midi::sysExLength(bytes).value_or(bytes.size()));
}

} // namespace

using namespace varlox;

SimulatedUnit::SimulatedUnit() : image(kPacketCount)
{
}

void SimulatedUnit::attach(FakeMidiBackend &backend, int outputId, int inputId)
{
    backend.connect(outputId, *this);
    backend.connect(inputId, *this);
}

std::vector<std::uint8_t> SimulatedUnit::serialisedImage() const
{
    std::vector<std::uint8_t> bytes(kImageSize);
    for (int k = 0; k < kPacketCount; ++k)
        WritePacket(std::span(bytes).subspan(std::size_t(k) * kPacketSize).first<kPacketSize>(), k, image[k]);
    return bytes;
}

std::vector<std::uint8_t> SimulatedUnit::answerBytes() const
{
    std::vector<std::uint8_t> bytes;
    if (misbehave.echoRequest)
        bytes.assign(kDumpRequest.begin(), kDumpRequest.end());
    auto imageBytes = serialisedImage();
    if (misbehave.corruptPacket >= 0 && misbehave.corruptPacket < kPacketCount && misbehave.corruptAt < std::size_t(kPacketSize))
        imageBytes[std::size_t(misbehave.corruptPacket) * kPacketSize + misbehave.corruptAt] = misbehave.corruptValue;
    bytes.insert(bytes.end(), imageBytes.begin(), imageBytes.end());
    if (misbehave.surplusBytes > 0) {
        const std::size_t n = std::max<std::size_t>(misbehave.surplusBytes, 2);
        bytes.push_back(kSysExStart);
        bytes.insert(bytes.end(), n - 2, 0x55);
        bytes.push_back(kSysExEnd);
    }
    if (bytes.size() > misbehave.stopAfterBytes)
        bytes.resize(misbehave.stopAfterBytes);
    return bytes;
}

void SimulatedUnit::receive(std::span<const std::uint8_t> message)
{
    received.emplace_back(message.begin(), message.end());
    // A byte of 128 or more amid the data would end the message on a MIDI
    // cable, so such a packet never arrives whole.
    const bool isPacket = message.size() == std::size_t(kPacketSize) &&
                          HasPacketFraming(message.first<kPacketSize>()) &&
                          std::all_of(message.begin() + 1, message.begin() + kPacketEndByte,
                                      [](std::uint8_t b) { return b < 0x80; });
    if (isPacket) {
        const int k = message[kPacketNumberHighByte] * 128 + message[kPacketNumberLowByte];
        if (k < kPacketCount) {
            std::copy_n(message.begin() + kDataOffset, kDataBytes, image[k].begin());
            packetsReceived.push_back(k);
            return;
        }
    }
    if (std::equal(message.begin(), message.end(), kDumpRequest.begin(), kDumpRequest.end())) {
        ++dumpRequests;
        answerDumpRequest();
        return;
    }
    firmware.emplace_back(message.begin(), message.end());
}

void SimulatedUnit::answerDumpRequest()
{
    // Cut the answer into events as the library does: every message starts
    // a new event, the last event of a message is padded with zeros, and a
    // message cut short never delivers its incomplete last event.
    const std::vector<std::uint8_t> bytes = answerBytes();
    std::vector<std::uint32_t> words;
    SysExWordPacker packer;
    const std::size_t clockEvery = std::size_t(std::max(misbehave.realTimeInsideWords, 0));
    for (std::uint8_t b : bytes) {
        if (b == kSysExStart)
            if (const auto unfinished = packer.flush())
                words.push_back(*unfinished); // an unfinished message: its remainder goes out as is
        if (packer.size() == 1 && clockEvery > 0 && words.size() % clockEvery == clockEvery - 1)
            packer.add(kTimingClock);
        if (const auto word = packer.add(b))
            words.push_back(*word);
    }
    if (const int between = misbehave.realTimeBetweenEvents; between > 0) {
        std::vector<std::uint32_t> mixed;
        for (std::size_t i = 0; i < words.size(); ++i) {
            mixed.push_back(words[i]);
            if ((i + 1) % between == 0)
                mixed.push_back(kTimingClock);
        }
        words = std::move(mixed);
    }
    m_lateRounds = misbehave.lateRounds;
    m_failingReads = 0;
    m_answerPending = true;
    queueEvents(words);
}

void SimulatedUnit::sendAtWireSpeed(std::function<std::chrono::nanoseconds()> clock, int bytesPerSecond)
{
    m_clock = std::move(clock);
    m_byteTime = std::chrono::duration<double>(1.0 / std::max(bytesPerSecond, 1));
}

std::chrono::nanoseconds SimulatedUnit::lastArrival() const
{
    return m_wireFree;
}

void SimulatedUnit::queueEvents(std::span<const std::uint32_t> words)
{
    if (m_clock) // the unit starts sending now, or when the cable is free
        m_wireFree = std::max(m_wireFree, m_clock());
    for (const std::uint32_t word : words) {
        if (m_clock)
            m_wireFree += std::chrono::duration_cast<std::chrono::nanoseconds>(m_byteTime * wireBytes(word));
        m_queued.push_back({word, m_wireFree});
    }
}

// Moves the events that have arrived to the released ones: at wire speed
// all whose time has come, else the next batch (after the late rounds).
void SimulatedUnit::release()
{
    std::size_t n = 0;
    if (m_clock) {
        const auto now = m_clock();
        while (n < m_queued.size() && m_queued[n].arrival <= now)
            ++n;
    } else if (m_lateRounds > 0) {
        --m_lateRounds;
        return;
    } else {
        n = std::min<std::size_t>(m_queued.size(), std::size_t(std::max(eventsPerBatch, 1)));
    }
    if (n > 0 && m_answerPending) {
        m_answerPending = false;
        m_failingReads = misbehave.failingReads;
    }
    for (std::size_t i = 0; i < n; ++i)
        m_released.push_back(m_queued[i].word);
    m_queued.erase(m_queued.begin(), m_queued.begin() + std::ptrdiff_t(n));
}

void SimulatedUnit::inputOpened()
{
    if (m_clock) {
        const auto now = m_clock();
        while (!m_queued.empty() && m_queued.front().arrival <= now)
            m_queued.pop_front();
    }
    m_released.clear();
}

int SimulatedUnit::poll()
{
    if (m_clock) {
        release();
        return m_failingReads != 0 || !m_released.empty() ? 1 : 0;
    }
    if (m_failingReads != 0 || !m_released.empty())
        return 1;
    if (m_releaseOnNextPoll) {
        m_releaseOnNextPoll = false;
        release();
        if (m_failingReads != 0 || !m_released.empty())
            return 1;
    }
    m_releaseOnNextPoll = true;
    return 0;
}

int SimulatedUnit::read(std::uint32_t &word)
{
    if (m_failingReads != 0) {
        if (m_failingReads > 0)
            --m_failingReads;
        return misbehave.failingReadResult;
    }
    if (m_released.empty())
        return 0;
    word = m_released.front();
    m_released.pop_front();
    return 1;
}
