#include "data/Module1.h"

#include "data/Records.h"

#include <algorithm>
#include <cstring>

namespace varlox {

namespace {

// Packet bytes of the title of a packet's record, or an empty range for
// records without a title.
struct TitleSpan {
    int first = 0;
    int count = 0;
};

TitleSpan TitleBytesOf(int k) {
    if (IsPresetPacket(k)) return {kDataOffset + kPresetTitle, kTitleLength};
    if (IsSongPacket(k)) return {kDataOffset + kSongTitle, kTitleLength};
    return {};
}

bool FramingOk(const Module1::Packet &p, int k) {
    if (!HasPacketFraming(p)) return false;
    // Only the packet number counts, not whether each byte is below 128.
    return 128 * p[kPacketNumberHighByte] + p[kPacketNumberLowByte] == k;
}

bool DataBytesOk(const Module1::Packet &p) {
    return std::all_of(p.begin() + kDataOffset, p.begin() + kDataOffset + kDataBytes,
                       [](std::uint8_t b) { return b < 128; });
}

} // namespace

void Module1::CheckInput() {
    ErrorCheck = 0;
    for (int k = 0; k < kPacketCount; ++k)
        std::memcpy(FileBufferTest[k].data(), InBuffer.data() + k * kPacketSize, kPacketSize);

    for (int k = 0; k < kPacketCount; ++k) {
        const TitleSpan t = TitleBytesOf(k);
        for (int b = t.first; b < t.first + t.count; ++b)
            FileBufferTest[k][b] = TitleByte(FileBufferTest[k][b]);
    }

    // Data bytes of 128 or more could never have come from the unit and
    // would corrupt a dump on the wire: they are refused like bad framing.
    for (int k = 0; k < kPacketCount; ++k) {
        if (!FramingOk(FileBufferTest[k], k) || !DataBytesOk(FileBufferTest[k])) {
            ErrorCheck = 1;
            return;
        }
    }
}

void Module1::ArrangeData() {
    FileBuffer = FileBufferTest;
    for (int k = 0; k < kPacketCount; ++k) {
        std::memcpy(SysExBuffer[k].data(), FileBufferTest[k].data() + kDataOffset, kDataBytes);
    }
    SysExBufferOld = SysExBuffer;
}

void Module1::MakeOutputFile() {
    std::uint8_t *out = OutBuffer.data();
    for (int k = 0; k < kPacketCount; ++k) {
        const Packet &framing = FileBuffer[k];
        std::memcpy(out, framing.data(), kPacketNumberHighByte);
        out[kPacketNumberHighByte] = PacketNumberHigh(k);
        out[kPacketNumberLowByte] = PacketNumberLow(k);
        // Only 7-bit data ever leaves the program, whatever an editor stored.
        for (int j = 0; j < kDataBytes; ++j) out[kDataOffset + j] = SysExBuffer[k][j] & 0x7F;
        out[kPacketEndByte] = framing[kPacketEndByte];
        out += kPacketSize;
    }
}

void Module1::SysExChange() {
    ChangeCheck = 0;
    if (SysExBuffer != SysExBufferOld) ChangeCheck = 1;
}

void Module1::BitTest(std::int64_t value, std::int64_t bit) {
    BitTestReturn = (bit >= 0 && bit <= 7 && TestBit(value, static_cast<int>(bit))) ? 1 : 0;
}

bool Module1::AcceptIncoming(std::span<const std::uint8_t> bytes) {
    ErrorCheck = 0;
    if (bytes.size() != static_cast<std::size_t>(kImageSize)) {
        ErrorCheck = 1;
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), InBuffer.begin());
    CheckInput();
    if (ErrorCheck != 0) return false;
    ArrangeData();
    return true;
}

} // namespace varlox
