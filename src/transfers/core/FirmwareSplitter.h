#pragma once
// The firmware file of the Update Firmware command, split into the System
// Exclusive messages that the update sends one by one.
//
// A message runs from an F0 through the next F7. Bytes that belong to no
// such message -- before the first F0, between an F7 and the next F0, or a
// run that reaches an F7 without any F0 -- are dropped and counted: the MIDI
// output refuses a write that does not start with F0, so they could never
// reach the unit. Bytes after the last F7 (an unfinished message) are not
// sent either. The end message is the first message whose bytes 13 and 14
// (counted from its F0, and only when the message has them) are "0" and "1"
// (30 and 31 hex); it is the last one taken, and nothing after it is looked at.
// Nothing else is tested: not the identifier, not a length, not a checksum.
//
// The split builds a fresh value, sized to the file, and refuses a file
// beyond the firmware buffers' bounds (kFirmwareMaxMessages messages of at
// most kFirmwareMaxMessageBytes bytes), one without any complete message,
// and one with a broken message: a second F0, a status byte or a real-time
// byte between a message's F0 and its F7. The MIDI library stops at such a
// status byte and leaves the message without its F7, and does not pass a
// real-time byte inside a message through unchanged, so the unit would get
// a damaged firmware.
// Only a file that was split whole is stored into Module1, so a refused file
// leaves the firmware buffers as they were.

#include "data/Module1.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace transfers {

using varlox::kFirmwareMaxMessageBytes;
using varlox::kFirmwareMaxMessages;
using FirmwareMessage = varlox::Module1::FirmwareMessage;

// A firmware file longer than this is refused before it is read. The longest
// file that can be sent is kFirmwareMaxMessages full messages (about 14 MB);
// the rest is room for bytes between the messages and after the end message.
inline constexpr std::uintmax_t kFirmwareMaxFileBytes = 64u * 1024u * 1024u;

/// The messages of one firmware file, in the shape of Module1's firmware
/// buffers: row k holds message k from its F0 through its F7, zero bytes
/// after it; ends[k] is the position of its F7 in the row (its length less one).
struct FirmwareMessages {
    std::vector<FirmwareMessage> rows;
    std::vector<std::int64_t> ends;

    /// Index of the last message (FirmwareLine): the number of messages less one.
    std::int64_t line() const { return static_cast<std::int64_t>(rows.size()) - 1; }
};

/// The outcome of splitting (or reading and splitting) a firmware file.
struct FirmwareSplit {
    enum class Status {
        Ok,              ///< `messages` holds at least one message
        NoMessage,       ///< no complete message (F0 through F7) at all
        MessageTooLong,  ///< a message is longer than kFirmwareMaxMessageBytes
        BrokenMessage,   ///< a byte of 80 hex or more stands between a message's F0 and its F7
        TooManyMessages, ///< more than kFirmwareMaxMessages messages before the end message
        NotFound,        ///< (reading) no file of that name: nothing to report
        FileTooLarge,    ///< (reading) longer than kFirmwareMaxFileBytes; nothing was read
        Unreadable,      ///< (reading) the file exists but cannot be read
    };
    Status status = Status::NoMessage;
    /// The messages to send; empty unless ok().
    FirmwareMessages messages;
    /// True when the split stopped at the end message.
    bool endMessage = false;
    /// Dropped bytes that belong to no message: before a message's F0, and
    /// runs that reach an F7 without an F0.
    std::size_t strayBytes = 0;
    /// Dropped bytes after the last F7 that was looked at (an unfinished message).
    std::size_t trailingBytes = 0;
    /// When refused: from splitFirmware, the reason ("it holds ..."); from
    /// readFirmwareFile, a sentence naming the file and the reason. Empty
    /// for Ok and NotFound.
    std::string error;

    bool ok() const { return status == Status::Ok; }
};

/// Splits a firmware file's bytes into its messages.
FirmwareSplit splitFirmware(std::span<const std::uint8_t> file);

/// Reads a firmware file whole (refusing one longer than
/// kFirmwareMaxFileBytes unread) and splits it. Every refusal but NotFound
/// carries a sentence naming the file and the reason.
FirmwareSplit readFirmwareFile(const std::filesystem::path &file);

/// Moves the messages into Module1's FirmwareBuffer, FirmwareRow and
/// FirmwareLine, replacing what an earlier file left there.
void storeFirmware(varlox::Module1 &m, FirmwareMessages &&messages);

} // namespace transfers
