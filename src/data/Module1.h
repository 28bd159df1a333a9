#pragma once
// Module1: the program's shared data -- the unit's data image, the buffers
// through which it enters and leaves, the decoded copies of the current
// selection, the result flags and the MIDI device tables -- together with
// the operations that move or judge the image as a whole.
//
// One instance is owned by the application and handed to whoever needs it;
// each test builds a fresh one. It is large (about 420 KB): create it on the
// heap (std::make_unique<Module1>()). Every element starts at 0.
//
// Flow of the image:
//   source -> FileBufferTest (staging; InitialLoad or CheckInput)
//          -> ArrangeData -> FileBuffer (framing) + SysExBuffer (editable)
//                            + SysExBufferOld (snapshot)
//   SysExBuffer + FileBuffer -> MakeOutputFile -> OutBuffer (serialised)
// Editors change SysExBuffer only, byte by byte; SysExChange compares it
// with the snapshot.

#include "data/Packet.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace varlox {

// Firmware messages: at most this many, each at most this many bytes (F0..F7).
inline constexpr int kFirmwareMaxMessages = 100001;
inline constexpr int kFirmwareMaxMessageBytes = 141;

inline constexpr int kMidiDeviceTableSize = 101; // rows of each port pop-up's device table

struct Module1 {
    using Packet = std::array<std::uint8_t, kPacketSize>;
    using DataRow = std::array<std::uint8_t, kDataBytes>;
    using FirmwareMessage = std::array<std::uint8_t, kFirmwareMaxMessageBytes>;

    // ---- The four image buffers ------------------------------------------------

    /// Staging image: [k][b] is byte b of packet k, framing included.
    std::array<Packet, kPacketCount> FileBufferTest{};
    /// Accepted image as whole packets; bytes 0..6 and 137 of each packet are
    /// the framing that serialisation writes.
    std::array<Packet, kPacketCount> FileBuffer{};
    /// Editable data image: [k][j] is data byte j of packet k (packet byte 9 + j).
    std::array<DataRow, kPacketCount> SysExBuffer{};
    /// Snapshot of SysExBuffer taken at the last acceptance.
    std::array<DataRow, kPacketCount> SysExBufferOld{};

    // ---- Transfer buffers ---------------------------------------------------------

    /// Incoming serialised image (a .syx file, or a completed DATA LOAD).
    std::array<std::uint8_t, kImageSize> InBuffer{};
    /// The serialised image written by MakeOutputFile.
    std::array<std::uint8_t, kImageSize> OutBuffer{};

    // ---- Firmware buffers (used only by the firmware update) -----------------------

    /// Row n = firmware message n, from its F0 through its F7. Filled afresh
    /// for each firmware file, never beyond kFirmwareMaxMessages rows.
    std::vector<FirmwareMessage> FirmwareBuffer;
    /// For each message n, the position of its F7 in its row.
    std::vector<std::int64_t> FirmwareRow;
    /// Index of the last complete message (-1 when the file held none).
    std::int64_t FirmwareLine = 0;

    // ---- Flags (0 or 1) ------------------------------------------------------------

    std::int64_t ChangeCheck = 0;   ///< image differed from the snapshot at the last SysExChange
    std::int64_t SysExType = 0;     ///< image was last replaced by a DATA LOAD
    std::int64_t ErrorCheck = 0;    ///< last validation of incoming data failed
    std::int64_t BitTestReturn = 0; ///< the bit asked of the last BitTest is set

    // ---- Decoded copies of the current selection (list positions) ------------------

    /// Selected preset's PC1..PC8: [i][0] channel, [1] #NUM, [2] MSB, [3] LSB.
    std::array<std::array<std::int64_t, 4>, 8> PresetPc{};
    /// Selected preset's CC1..CC8: [i][0] channel, [1] #NUM, [2] VALUE.
    std::array<std::array<std::int64_t, 3>, 8> PresetCc{};
    /// Selected preset's XPDL: SEL, CH, #NUM, V.BEG, V.MAX, V.MIN.
    std::array<std::int64_t, 6> PresetXpdl{};
    /// Selected preset's tempo: [0] source (0 "PST", 1 "GLB"), [1] the tempo (40..210).
    std::array<std::int64_t, 2> PresetBpm{};
    /// Per global MIDI target: channel, CC number, value on, value off.
    std::array<std::array<std::int64_t, 4>, 20> GlobalCc{};
    /// The 19 utility settings.
    std::array<std::int64_t, 19> Utility{};
    /// Preset number (0..359) in each of the five slots of the song shown.
    std::array<std::int64_t, 5> PresetInSong{};
    /// Song index (0..98) at each of the 40 positions of the set list shown.
    std::array<std::int64_t, 40> SongInSet{};

    // ---- Selection numbers and single settings ----------------------------------------

    std::int64_t PresetNumber = 0; ///< selected row of the preset list (0..360)
    std::int64_t SongNumber = 0;   ///< selected song (0..98)
    std::int64_t SetNumber = 0;    ///< selected set list (0..39)
    std::int64_t SongBpm = 0;      ///< tempo of the selected song slot: 40..209, 210 "PST", 211 "GLB"
    std::int64_t MidiInCh = 0;     ///< MIDI IN CH list position (0..16)
    std::int64_t MidiOutThru = 0;  ///< 0 "OUT", 1 "THRU"

    // ---- Copy targets ------------------------------------------------------------------

    std::int64_t PresetCopy = 0; ///< target row (0..360) of the preset copy
    std::int64_t SongCopy = 0;   ///< target song (0..98) of the song copy
    std::int64_t SetCopy = 0;    ///< target set list (0..39) of the set copy

    // ---- MIDI device tables ----------------------------------------------------------------

    std::array<std::int64_t, kMidiDeviceTableSize> MidiInCnt{};  ///< MIDI IN pop-up row -> device index
    std::array<std::int64_t, kMidiDeviceTableSize> MidiOutCnt{}; ///< MIDI OUT pop-up row -> device index
    std::int64_t MidiInID = 0;  ///< device index of the chosen MIDI input
    std::int64_t MidiOutID = 0; ///< device index of the chosen MIDI output

    // ---- Operations on the whole image ------------------------------------------------------

    /// Writes the built-in defaults, all 512 packets with their framing, into
    /// FileBufferTest. Touches nothing else; ArrangeData accepts them.
    void InitialLoad();

    /// Validates InBuffer: copies it into FileBufferTest, blanks every title
    /// byte outside 32..125 (in every packet, whatever its framing), then
    /// checks packets 0..511 in order -- F0 and the manufacturer identifier,
    /// 00 06 7F and the final F7, 128 * byte 7 + byte 8 equal to the packet
    /// number, and every data byte below 128 -- and stops at the first packet
    /// that fails. ErrorCheck is 0 when all passed, else 1. Nothing but
    /// FileBufferTest and ErrorCheck changes.
    void CheckInput();

    /// Accepts the staging image: FileBuffer = FileBufferTest, and its data
    /// bytes go into SysExBuffer and the snapshot SysExBufferOld. Touches no flag.
    void ArrangeData();

    /// Serialises the image into OutBuffer: framing bytes 0..6 and 137 from
    /// FileBuffer, the packet number computed afresh, the data bytes from
    /// SysExBuffer (edits included). Snapshot and flags are untouched.
    void MakeOutputFile();

    /// ChangeCheck = 1 when any data byte of SysExBuffer differs from the
    /// snapshot, else 0.
    void SysExChange();

    /// BitTestReturn = 1 when bit `bit` (0..7) of `value` is set, else 0.
    void BitTest(std::int64_t value, std::int64_t bit);

    /// Validates and, when it passes, accepts a whole incoming serialised
    /// image (File Open, the end of DATA LOAD): `bytes` of any length other
    /// than 70656 are refused without being read; otherwise they go to
    /// InBuffer, CheckInput runs, and ArrangeData follows when it passed.
    /// ErrorCheck holds the verdict; returns true when accepted. A refusal
    /// leaves the image, FileBuffer, the snapshot and the other flags as they were.
    bool AcceptIncoming(std::span<const std::uint8_t> bytes);
};

} // namespace varlox
