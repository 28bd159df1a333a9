#pragma once
// Record layouts of the data image and the encodings they share.
//
// Every packet carries one record in its 128 data bytes. The offsets below
// are data byte numbers inside a record, i.e. column j of
// Module1::SysExBuffer[packet][j]. The codecs are pure functions: they read
// and produce bytes, and never touch the image themselves.
//
// Every byte an encoder produces is below 128 (the packets are System
// Exclusive data). Encoders clamp their inputs into the field's valid range
// first, so a value decoded from an odd byte can never be written back as a
// byte of 128 or more.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varlox {

// ---- List positions above 127 ---------------------------------------------

inline constexpr int kOffPosition = 128; // "OFF"
inline constexpr int kPdlPosition = 129; // "PDL" (XPDL V.BEG only)

// ---- Preset record (packets 0..359 and the global preset, 360) ------------
// i = 0..7 selects PC1..PC8 or CC1..CC8: add i to the *Ch/*Num/... offsets.

inline constexpr int kPresetIa1 = 0;           // bits 0..5: L1..L6
inline constexpr int kPresetIa2 = 1;           // bits 0..5: OL, OR, F1, F2, B1, B2
inline constexpr int kPresetIa3 = 2;           // bits 0..5: C1..C5, VL
inline constexpr int kCombinationItems = 6;    // items per combination byte
inline constexpr int kPresetOrderRow0 = 8;     // 8 element codes, columns 0..7
inline constexpr int kPresetOrderRow1 = 20;    // 8 element codes, columns 0..7
inline constexpr int kPresetOrderColumns = 8;
inline constexpr int kPresetXpdlSel = 40;      // 0 "PST", 1 "GLB"
inline constexpr int kPresetXpdlCh = 41;       // status byte: bit 4 -> #NUM, bit 5 -> V.BEG
inline constexpr int kPresetXpdlNum = 42;
inline constexpr int kPresetXpdlBeg = 43;
inline constexpr int kPresetXpdlMax = 44;
inline constexpr int kPresetXpdlMin = 45;
inline constexpr int kPresetBpmFlags = 46;     // bit 0: tempo >= 128; bit 1: source "GLB"
inline constexpr int kPresetBpm = 47;          // tempo mod 128
inline constexpr int kPresetPcCh = 48;         // + i: status byte, bits 4/5/6 -> #NUM/MSB/LSB
inline constexpr int kPresetPcNum = 56;        // + i
inline constexpr int kPresetPcMsb = 64;        // + i
inline constexpr int kPresetPcLsb = 72;        // + i
inline constexpr int kPresetCcCh = 80;         // + i: status byte, bit 4 -> #NUM
inline constexpr int kPresetCcNum = 88;        // + i
inline constexpr int kPresetCcValue = 96;      // + i, no "OFF"
inline constexpr int kPresetTitle = 104;       // 12 bytes
inline constexpr int kPresetMessages = 8;      // PC1..PC8, CC1..CC8

// Preset tempo: the tempo is 40..209, or 210 for "OFF" (list position + 40).
inline constexpr int kPresetTempoMin = 40;
inline constexpr int kPresetTempoOff = 210;

// ---- Song record (packets 361..459) ----------------------------------------
// Slot p (0..4) occupies bytes 8p .. 8p+7.

inline constexpr int kSongSlots = 5;
inline constexpr int kSongSlotStride = 8;
inline constexpr int kSongSlotPresetHigh = 0;  // preset number / 128
inline constexpr int kSongSlotPresetLow = 1;   // preset number % 128
inline constexpr int kSongSlotTempoHigh = 2;   // 1 when the tempo value >= 128
inline constexpr int kSongSlotTempoLow = 3;    // tempo value % 128
inline constexpr int kSongTitle = 48;          // 12 bytes

// Song slot tempo value: 40..209, 210 "PST", 211 "GLB" (list position + 40).
inline constexpr int kSongTempoMin = 40;
inline constexpr int kSongTempoPst = 210;
inline constexpr int kSongTempoGlb = 211;
inline constexpr int kSongPresetMax = 359;     // a slot names one of presets 0..359

// ---- Set-list record (packets 460..499) --------------------------------------
// Byte i (0..39) holds the song index (0..98) at position i + 1.

inline constexpr int kSetPositions = 40;

// ---- Global MIDI record (packet 510) ------------------------------------------
// Target t (0..19: L1..L6, VL, OL, OR, F1, F2, B1, B2, C1..C5, Xpdl, MT)
// occupies bytes 4t .. 4t+3.

inline constexpr int kGlobalTargets = 20;
inline constexpr int kGlobalTargetStride = 4;
inline constexpr int kGlobalCh = 0;            // status byte: bits 4/5/6 -> number/on/off
inline constexpr int kGlobalCcNum = 1;
inline constexpr int kGlobalValueOn = 2;       // Xpdl: V.MAX
inline constexpr int kGlobalValueOff = 3;      // Xpdl: V.MIN
inline constexpr int kGlobalMidiInCh = 120;    // 0..15 "1".."16", 16 "--"
inline constexpr int kGlobalMidiOutThru = 121; // 0 "OUT", 1 "THRU"

// ---- Utility record (packet 511) -------------------------------------------------
// Byte k (0..18) is the list position of utility selector k.

inline constexpr int kUtilitySettings = 19;
inline constexpr int kUtilityLp5Return = 12;    // "LP5 RETURN": 0 "MONO", 1 "STEREO"
inline constexpr int kUtilityLp6Return = 13;    // "LP6 RETURN": likewise
inline constexpr int kUtilityLp6SendSplit = 14; // "LP6 SEND.R SPLIT": 0 "OFF", 1 "ON"

// ---- Titles ------------------------------------------------------------------------

inline constexpr int kTitleLength = 12;
inline constexpr std::uint8_t kTitleBlank = 32;

// ---- Status byte ---------------------------------------------------------------------

/// A channel position brought into the channel list: it keeps the low four
/// bits that name a channel (0..15); bits above belong to no field.
constexpr std::int64_t ChannelBits(std::int64_t p)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(p) & 15u);
}

/// A status byte and up to three value bytes it governs, decoded into list
/// positions: `channel` is the channel list position (0..15 for "1".."16"),
/// `values[n]` the list position of governed value n (128 "OFF", 129 "PDL").
struct StatusGroup {
    int channel = 0;
    std::array<int, 3> values{};
    friend bool operator==(const StatusGroup &, const StatusGroup &) = default;
};

/// The bytes of an encoded status group: the status byte and the governed
/// value bytes (only the first `governed` of `values` are meaningful).
struct StatusBytes {
    std::uint8_t status = 0;
    std::array<std::uint8_t, 3> values{};
    friend bool operator==(const StatusBytes &, const StatusBytes &) = default;
};

/// Encodes a channel and `governed` (1..3) values. Bit 4, 5, 6 of the status
/// byte belongs to value 0, 1, 2: a value of 128 or more is stored less 128
/// with its bit set. The channel is clamped to 0..15 and each value to
/// 0..129, so every byte produced is below 128. Values past `governed` are
/// ignored and come out as 0 with their bit clear.
/// Example: channel 2, values OFF, 0, OFF (governed 3) -> 82; 0, 0, 0.
StatusBytes EncodeStatus(int channel, const std::array<int, 3> &values, int governed);

/// Decodes a status byte and its governed value bytes. For bit 4, then 5,
/// then 6 (only the first `governed` of them): when the bit is set and the
/// governed byte is below 128, the bit is removed from the status byte and
/// the value becomes that byte + 128. What remains of the status byte is the
/// channel position; it lies outside 0..15 when the byte holds bits no value
/// accounts for (the caller shows that as no selection). Value bytes past
/// `governed` are returned as read.
StatusGroup DecodeStatus(std::uint8_t status, const std::array<std::uint8_t, 3> &values, int governed);

// ---- Bits ----------------------------------------------------------------------------

/// True when bit `bit` (0..7) of `value` is set.
constexpr bool TestBit(std::int64_t value, int bit) { return ((value >> bit) & 1) != 0; }

/// Combination byte from the on/off state of its six items (bit k = item k).
std::uint8_t EncodeCombination(const std::array<bool, kCombinationItems> &items);
/// On/off state of the six items of a combination byte (bits 6 and 7 ignored).
std::array<bool, kCombinationItems> DecodeCombination(std::uint8_t byte);

// ---- Preset tempo (bytes 46, 47) -----------------------------------------------------

/// A preset's tempo: `source` 0 "PST" / 1 "GLB"; `bpm` 40..209, 210 "OFF".
struct PresetTempo {
    int source = 0;
    int bpm = 0;
    friend bool operator==(const PresetTempo &, const PresetTempo &) = default;
};

/// Bytes 46 (flags) and 47 (tempo mod 128). The source is clamped to 0..1
/// and the tempo to 40..210.
/// Examples: 128 "PST" -> 1, 0; 210 "OFF" with "GLB" -> 3, 82.
std::array<std::uint8_t, 2> EncodePresetTempo(const PresetTempo &tempo);

/// Reads bytes 46 and 47: the tempo is byte 47 + 128 when bit 0 of byte 46 is
/// set and byte 47 is below 128; the source is bit 1 of byte 46. The tempo is
/// returned as stored, possibly outside 40..210 for data from outside.
PresetTempo DecodePresetTempo(std::uint8_t flags, std::uint8_t low);

// ---- Two-byte numbers ------------------------------------------------------------------

/// Joins a high and a low byte: high * 128 + low.
constexpr int JoinTwoBytes(std::uint8_t high, std::uint8_t low) { return high * 128 + low; }

// ---- Song slots (bytes 8p .. 8p+3) -------------------------------------------------------

/// One preset slot of a song: `preset` 0..359 (its packet), `tempo` 40..209,
/// 210 "PST", 211 "GLB".
struct SongSlot {
    int preset = 0;
    int tempo = 0;
    friend bool operator==(const SongSlot &, const SongSlot &) = default;
};

/// The four bytes of a slot: preset / 128, preset % 128, tempo high
/// (1 when >= 128), tempo % 128. The preset is clamped to 0..359 and the
/// tempo to 40..211. Example: preset 300, "GLB" -> 2, 44, 1, 83.
std::array<std::uint8_t, 4> EncodeSongSlot(const SongSlot &slot);
/// Encodes only the preset bytes (slot bytes 0, 1) of a slot.
std::array<std::uint8_t, 2> EncodeSongSlotPreset(int preset);
/// Encodes only the tempo bytes (slot bytes 2, 3) of a slot.
std::array<std::uint8_t, 2> EncodeSongSlotTempo(int tempo);

/// Reads the four bytes of a slot (high * 128 + low for both numbers), as
/// stored, possibly outside the valid ranges for data from outside.
SongSlot DecodeSongSlot(std::span<const std::uint8_t, 4> bytes);

// ---- Titles ----------------------------------------------------------------------------

/// True for a byte that a title can show and store as itself (32..125).
constexpr bool IsTitleChar(std::uint32_t code) { return code >= 32 && code <= 125; }

/// The byte a title stores for a character: its code when 32..125, else a
/// blank (32) -- control characters, '~', DEL and every code above 127.
constexpr std::uint8_t TitleByte(std::uint32_t code) {
    return IsTitleChar(code) ? static_cast<std::uint8_t>(code) : kTitleBlank;
}

/// The twelve title bytes for a text given as Unicode code points: character
/// i goes to byte i as TitleByte(); the bytes after the text's last
/// character are blanks; characters past the twelfth are ignored.
/// Example: U"ABCD~EFGH" -> "ABCD EFGH   ".
std::array<std::uint8_t, kTitleLength> EncodeTitle(std::u32string_view text);

/// The twelve characters a title shows: a byte of 32..125 as itself, any
/// other byte as a blank. Untrimmed (list rows show it so).
std::string DecodeTitle(std::span<const std::uint8_t, kTitleLength> bytes);

/// EncodeTitle() written into a record: the twelve bytes from byte `offset` on
/// (a preset's title is at kPresetTitle, a song's at kSongTitle).
void StoreTitleAt(std::span<std::uint8_t> record, int offset, std::u32string_view text);
/// DecodeTitle() of the twelve bytes of a record from byte `offset` on.
std::string DecodeTitleAt(std::span<const std::uint8_t> record, int offset);

/// A shown title with its trailing blanks removed (title text fields show it so).
std::string TrimTitle(std::string_view shown);

/// The counter beside a title field for a title of `characters` characters:
/// "<n> / 12 ".
std::string TitleCounter(int characters);

} // namespace varlox
