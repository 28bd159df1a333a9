#include "transfers/core/FirmwareSplitter.h"

#include "data/Packet.h"
#include "data/SyxFile.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace transfers {

namespace {

using Byte = std::uint8_t;

// The end message carries "0" and "1" at these two positions.
inline constexpr std::size_t kEndMarkPosition = 13;
inline constexpr Byte kEndMark0 = 0x30;
inline constexpr Byte kEndMark1 = 0x31;

// First occurrence of `b` in [from, to), or `to`.
const Byte *findByte(const Byte *from, const Byte *to, Byte b)
{
    if (from >= to)
        return to;
    const void *hit = std::memchr(from, b, static_cast<std::size_t>(to - from));
    return hit ? static_cast<const Byte *>(hit) : to;
}

// First byte of 80 hex or more in [from, to), or `to`: the F7 that ends a
// message, or a byte that has no place inside one.
const Byte *findStatusByte(const Byte *from, const Byte *to)
{
    return std::find_if(from, to, [](Byte b) { return b >= 0x80; });
}

// What a byte of 80 hex or more inside a message is.
std::string kindOf(Byte b)
{
    if (b == varlox::kSysExStart)
        return "a second F0";
    return b >= 0xF8 ? "a real-time byte" : "a status byte";
}

std::string hex(Byte b)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 0xF]};
}

// Only the message's own bytes count: a message too short to hold both
// positions is never the end message.
bool isEndMessage(std::span<const Byte> message)
{
    return message.size() > kEndMarkPosition + 1 && message[kEndMarkPosition] == kEndMark0 &&
           message[kEndMarkPosition + 1] == kEndMark1;
}

FirmwareSplit refused(FirmwareSplit::Status status, std::string reason)
{
    FirmwareSplit r;
    r.status = status;
    r.error = std::move(reason);
    return r;
}

std::string quoted(const std::filesystem::path &file) { return "\"" + file.string() + "\""; }

// What one walk over the file found.
struct Walk {
    FirmwareSplit::Status status = FirmwareSplit::Status::Ok;
    std::size_t messages = 0;
    bool endMessage = false;
    std::size_t strayBytes = 0;
    std::size_t trailingBytes = 0;
    std::size_t refusedAt = 0;     // MessageTooLong, BrokenMessage: where the message starts in the file
    std::size_t refusedLength = 0; // MessageTooLong: its length
    std::size_t brokenAt = 0;      // BrokenMessage: where the byte that breaks it stands in the file
    Byte brokenByte = 0;           // BrokenMessage: that byte
};

// Walks the file's messages in order, handing each to `take`, until the end
// message, the end of the file, or the first message beyond the bounds
// (which is not handed over).
template <class Take>
Walk walkMessages(std::span<const Byte> file, Take &&take)
{
    Walk w;
    const Byte *const begin = file.data();
    const Byte *const end = begin + file.size();
    const Byte *pos = begin;
    while (pos < end) {
        const Byte *const start = findByte(pos, end, varlox::kSysExStart);
        const Byte *const stop = start == end ? end : findStatusByte(start + 1, end);
        const Byte *const last =
            stop == end || *stop == varlox::kSysExEnd ? stop : findByte(stop, end, varlox::kSysExEnd);
        if (last == end) {
            // No complete message is left. Runs up to the last F7 are stray;
            // what follows it is an unfinished message.
            const auto rest = std::make_reverse_iterator(pos);
            const auto lastEnd = std::find(std::make_reverse_iterator(end), rest, varlox::kSysExEnd);
            const Byte *const after = lastEnd == rest ? pos : lastEnd.base();
            w.strayBytes += static_cast<std::size_t>(after - pos);
            w.trailingBytes = static_cast<std::size_t>(end - after);
            break;
        }
        if (stop != last) {
            // The library would cut such a message at that byte or change it
            // on the wire: it must not go out at all.
            w.status = FirmwareSplit::Status::BrokenMessage;
            w.refusedAt = static_cast<std::size_t>(start - begin);
            w.brokenAt = static_cast<std::size_t>(stop - begin);
            w.brokenByte = *stop;
            break;
        }
        const std::span<const Byte> message(start, static_cast<std::size_t>(last - start) + 1);
        if (message.size() > static_cast<std::size_t>(kFirmwareMaxMessageBytes)) {
            w.status = FirmwareSplit::Status::MessageTooLong;
            w.refusedAt = static_cast<std::size_t>(start - begin);
            w.refusedLength = message.size();
            break;
        }
        if (w.messages == static_cast<std::size_t>(kFirmwareMaxMessages)) {
            w.status = FirmwareSplit::Status::TooManyMessages;
            break;
        }
        w.strayBytes += static_cast<std::size_t>(start - pos);
        take(w.messages++, message);
        pos = last + 1;
        if (isEndMessage(message)) {
            w.endMessage = true;
            break;
        }
    }
    if (w.status == FirmwareSplit::Status::Ok && w.messages == 0)
        w.status = FirmwareSplit::Status::NoMessage;
    return w;
}

std::string reason(const Walk &w)
{
    switch (w.status) {
    case FirmwareSplit::Status::NoMessage:
        return "it holds no complete System Exclusive message (F0 through F7)";
    case FirmwareSplit::Status::MessageTooLong:
        return "message " + std::to_string(w.messages + 1) + " (from byte " + std::to_string(w.refusedAt) +
               " of the file) is " + std::to_string(w.refusedLength) +
               " bytes long; a firmware message may hold at most " + std::to_string(kFirmwareMaxMessageBytes) +
               " bytes";
    case FirmwareSplit::Status::BrokenMessage:
        return "message " + std::to_string(w.messages + 1) + " (from byte " + std::to_string(w.refusedAt) +
               " of the file) is broken: byte " + std::to_string(w.brokenAt) + " of the file is " +
               hex(w.brokenByte) + " hex, " + kindOf(w.brokenByte) +
               ", before the message's F7. Between its F0 and its F7 a firmware message may hold only bytes "
               "below 80 hex; a broken one would not reach the unit as it stands in the file";
    case FirmwareSplit::Status::TooManyMessages:
        return "it holds more than " + std::to_string(kFirmwareMaxMessages) + " messages; at most " +
               std::to_string(kFirmwareMaxMessages) + " can be sent";
    default:
        return {};
    }
}

} // namespace

FirmwareSplit splitFirmware(std::span<const std::uint8_t> file)
{
    // The first walk finds the bounds and every refusal before anything is
    // allocated; the second fills rows of exactly the size needed.
    const Walk counted = walkMessages(file, [](std::size_t, std::span<const Byte>) {});
    if (counted.status != FirmwareSplit::Status::Ok)
        return refused(counted.status, reason(counted));

    FirmwareSplit r;
    r.status = FirmwareSplit::Status::Ok;
    r.endMessage = counted.endMessage;
    r.strayBytes = counted.strayBytes;
    r.trailingBytes = counted.trailingBytes;
    r.messages.rows.resize(counted.messages);
    r.messages.ends.resize(counted.messages);
    walkMessages(file, [&r](std::size_t k, std::span<const Byte> message) {
        std::copy(message.begin(), message.end(), r.messages.rows[k].begin());
        r.messages.ends[k] = static_cast<std::int64_t>(message.size()) - 1;
    });
    return r;
}

FirmwareSplit readFirmwareFile(const std::filesystem::path &file)
{
    using Read = varlox::FileReadResult::Status;
    varlox::FileReadResult f = varlox::ReadFileBytes(file, 0, kFirmwareMaxFileBytes);
    switch (f.status) {
    case Read::NotFound:
        return refused(FirmwareSplit::Status::NotFound, {});
    case Read::Unreadable:
        return refused(FirmwareSplit::Status::Unreadable, std::move(f.error));
    case Read::SizeRefused:
        return refused(FirmwareSplit::Status::FileTooLarge,
                       "Cannot use the firmware file " + quoted(file) + ": it is " + std::to_string(f.size) +
                           " bytes long; a firmware file may be at most " + std::to_string(kFirmwareMaxFileBytes) +
                           " bytes");
    case Read::Ok:
        break;
    }
    FirmwareSplit r = splitFirmware(f.bytes);
    if (!r.ok())
        r.error = "Cannot use the firmware file " + quoted(file) + ": " + r.error;
    return r;
}

void storeFirmware(varlox::Module1 &m, FirmwareMessages &&messages)
{
    m.FirmwareLine = messages.line();
    m.FirmwareBuffer = std::move(messages.rows);
    m.FirmwareRow = std::move(messages.ends);
}

} // namespace transfers
