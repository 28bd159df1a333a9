#pragma once
// The packet format and the packet map of the unit's data image.
//
// The image is 512 packets. Each packet is one System Exclusive message of
// 138 bytes:
//
//   byte 0       F0
//   bytes 1..3   the unit's manufacturer identifier (kManufacturerId)
//   bytes 4..6   00 06 7F  (7F = data packet)
//   byte 7       packet number / 128 (0..3)
//   byte 8       packet number % 128
//   bytes 9..136 the 128 data bytes of the record
//   byte 137     F7
//
// The serialised image (the whole content of a .syx data file, and what
// DATA DUMP sends / DATA LOAD receives) is the 512 packets back to back,
// packet 0 first: 70656 bytes, no header, trailer or checksum.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace varlox {

inline constexpr int kPacketCount = 512;       // packets in the image
inline constexpr int kPacketSize = 138;        // bytes per packet, F0..F7
inline constexpr int kDataBytes = 128;         // data bytes per packet
inline constexpr int kDataOffset = 9;          // packet byte of data byte 0
inline constexpr int kImageSize = kPacketCount * kPacketSize; // 70656

// The unit's three-byte MIDI manufacturer identifier. One constant, used by
// the built-in defaults, by the validation of incoming data and by the dump
// request of DATA LOAD.
inline constexpr std::array<std::uint8_t, 3> kManufacturerId{0x00, 0x7F, 0x7E};

inline constexpr std::uint8_t kSysExStart = 0xF0;
inline constexpr std::uint8_t kSysExEnd = 0xF7;
// Bytes 4 and 5 of every packet and of the dump request.
inline constexpr std::uint8_t kDeviceByte = 0x00;
inline constexpr std::uint8_t kModelByte = 0x06;
// Byte 6: the command byte.
inline constexpr std::uint8_t kCommandDataPacket = 0x7F;
inline constexpr std::uint8_t kCommandDumpRequest = 0x10;

// Packet byte positions.
inline constexpr int kPacketStartByte = 0;
inline constexpr int kPacketIdByte = 1;        // bytes 1..3
inline constexpr int kPacketDeviceByte = 4;
inline constexpr int kPacketModelByte = 5;
inline constexpr int kPacketCommandByte = 6;
inline constexpr int kPacketNumberHighByte = 7;
inline constexpr int kPacketNumberLowByte = 8;
inline constexpr int kPacketEndByte = kPacketSize - 1; // 137

// The seven header bytes every packet starts with: F0, identifier, 00 06 7F.
inline constexpr std::array<std::uint8_t, 7> kPacketHeader{
    kSysExStart, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2],
    kDeviceByte, kModelByte, kCommandDataPacket};

// The dump request with which DATA LOAD asks the unit for its image.
inline constexpr std::array<std::uint8_t, 8> kDumpRequest{
    kSysExStart, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2],
    kDeviceByte, kModelByte, kCommandDumpRequest, kSysExEnd};

/// High 7 bits of packet number k (byte 7 of the packet).
constexpr std::uint8_t PacketNumberHigh(int k) { return static_cast<std::uint8_t>(k / 128); }
/// Low 7 bits of packet number k (byte 8 of the packet).
constexpr std::uint8_t PacketNumberLow(int k) { return static_cast<std::uint8_t>(k % 128); }

/// Writes packet k whole: the header, the packet number, the 128 data bytes
/// of `data` and the closing F7.
constexpr void WritePacket(std::span<std::uint8_t, kPacketSize> out, int k,
                           std::span<const std::uint8_t, kDataBytes> data) {
    std::copy(kPacketHeader.begin(), kPacketHeader.end(), out.begin());
    out[kPacketNumberHighByte] = PacketNumberHigh(k);
    out[kPacketNumberLowByte] = PacketNumberLow(k);
    std::copy(data.begin(), data.end(), out.begin() + kDataOffset);
    out[kPacketEndByte] = kSysExEnd;
}

/// True when a packet starts with the seven header bytes and ends in F7
/// (its packet number and data bytes are not looked at).
constexpr bool HasPacketFraming(std::span<const std::uint8_t, kPacketSize> p) {
    return std::equal(kPacketHeader.begin(), kPacketHeader.end(), p.begin()) && p[kPacketEndByte] == kSysExEnd;
}

// ---- The packet map -------------------------------------------------------

inline constexpr int kPresetPacketCount = 360;   // packets 0..359: 72 banks x 5
inline constexpr int kPresetsPerBank = 5;
inline constexpr int kBankCount = 72;
inline constexpr int kGlobalPresetPacket = 360;  // a preset record too
inline constexpr int kFirstSongPacket = 361;     // songs 1..99 in 361..459
inline constexpr int kSongCount = 99;
inline constexpr int kFirstSetPacket = 460;      // set lists 1..40 in 460..499
inline constexpr int kSetCount = 40;
inline constexpr int kFirstReservedPacket = 500; // 500..509: no editor uses them
inline constexpr int kReservedPacketCount = 10;
inline constexpr int kGlobalMidiPacket = 510;
inline constexpr int kUtilityPacket = 511;

/// Packet of preset `preset` (1..5) of bank `bank` (1..72).
constexpr int PresetPacket(int bank, int preset) { return kPresetsPerBank * (bank - 1) + (preset - 1); }
/// Packet of the song with index `song` (0..98; song 1 is index 0).
constexpr int SongPacket(int song) { return kFirstSongPacket + song; }
/// Packet of the set list with index `set` (0..39; set list 1 is index 0).
constexpr int SetPacket(int set) { return kFirstSetPacket + set; }

/// True for the packets that hold a preset record (the 360 presets and the global preset).
constexpr bool IsPresetPacket(int k) { return k >= 0 && k <= kGlobalPresetPacket; }
/// True for the song packets.
constexpr bool IsSongPacket(int k) { return k >= kFirstSongPacket && k < kFirstSongPacket + kSongCount; }
/// True for the set-list packets.
constexpr bool IsSetPacket(int k) { return k >= kFirstSetPacket && k < kFirstSetPacket + kSetCount; }
/// True for the reserved packets 500..509.
constexpr bool IsReservedPacket(int k) { return k >= kFirstReservedPacket && k < kFirstReservedPacket + kReservedPacketCount; }

} // namespace varlox
