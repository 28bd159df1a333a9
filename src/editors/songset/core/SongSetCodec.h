#pragma once
// The song records (packets 361-459) and set-list records (packets 460-499)
// as the SONG / SET page shows them, over the shared record codecs of
// data/Records.h. The row texts of the page's lists are in SongSetRows.h.
//
// Song record: slot p (0-4) holds its preset number in bytes 8p, 8p+1
// (high * 128 + low) and its tempo value in bytes 8p+2, 8p+3 (40-209 a
// tempo, 210 "PST", 211 "GLB"); the title is bytes 48-59. Set-list record:
// byte i (0-39) holds the song index (0-98) at position i.
//
// Data from a file or from the unit may hold values no editor writes (a slot
// preset of 16000, a tempo value of 5, a song index of 120). Such a value
// decodes to kNoRow: the page shows a blank title and no selection for it,
// never uses it as an index, and leaves its bytes as they are until the user
// edits that very slot or position. The encoders write only the bytes of the
// one field they are given, each below 128.

#include "data/Packet.h"
#include "data/Records.h"
#include "data/ValueLists.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace songset {

using Record = std::span<std::uint8_t, varlox::kDataBytes>;
using ConstRecord = std::span<const std::uint8_t, varlox::kDataBytes>;
using Image = std::array<std::array<std::uint8_t, varlox::kDataBytes>, varlox::kPacketCount>;

inline constexpr std::int64_t kNoRow = -1;

// Row counts of the page's lists.
inline constexpr int kSongRows = varlox::kSongCount;                 // List_Song, List_AvSong
inline constexpr int kSlotRows = varlox::kSongSlots;                 // List_PresetInSong
inline constexpr int kAvailablePresetRows = varlox::kPresetPacketCount; // List_AvPreset: no global preset
inline constexpr int kSetRows = varlox::kSetCount;                   // List_Set
inline constexpr int kPositionRows = varlox::kSetPositions;          // List_SongInSet
inline constexpr auto kTempoList = valuelists::kSongTempoList;       // BpmSBpm_CmbBox

constexpr bool isSongRow(std::int64_t s) { return s >= 0 && s < kSongRows; }
constexpr bool isSlotRow(std::int64_t p) { return p >= 0 && p < kSlotRows; }
constexpr bool isAvailablePresetRow(std::int64_t n) { return n >= 0 && n < kAvailablePresetRows; }
constexpr bool isSetRow(std::int64_t t) { return t >= 0 && t < kSetRows; }
constexpr bool isPositionRow(std::int64_t i) { return i >= 0 && i < kPositionRows; }

// ---- Song slots ---------------------------------------------------------------

// The preset number and tempo value of slot p, as stored.
varlox::SongSlot storedSlot(ConstRecord song, int p);

// The List_AvPreset row a stored preset number names, or kNoRow.
constexpr std::int64_t presetRow(std::int64_t preset) { return isAvailablePresetRow(preset) ? preset : kNoRow; }
// The tempo selector position a stored tempo value names (value - 40), or kNoRow.
constexpr std::int64_t tempoPosition(std::int64_t tempo)
{
    const std::int64_t position = tempo - varlox::kSongTempoMin;
    return valuelists::inList(position, kTempoList) ? position : kNoRow;
}

// Writes the preset bytes of slot p (8p, 8p+1); the preset is clamped to 0-359.
void storeSlotPreset(Record song, int p, std::int64_t preset);
// Writes the tempo bytes of slot p (8p+2, 8p+3) for a tempo selector
// position (tempo value = position + 40); the position is clamped to the list.
void storeSlotTempo(Record song, int p, std::int64_t position);

// ---- Song title (bytes 48-59) -------------------------------------------------

// Stores up to 12 characters (one outside 32-125 as a blank) and fills the
// rest of the 12 bytes with blanks.
void storeTitle(Record song, std::u32string_view text);
// The 12 displayed characters: a byte outside 32-125 shows as a blank.
std::string displayedTitle(ConstRecord song);
// The same without trailing blanks (what the title field shows).
std::string trimmedTitle(ConstRecord song);

// ---- Set lists ------------------------------------------------------------------

// The song index at position i (0-39), as stored.
std::int64_t storedSong(ConstRecord set, int i);
// The List_AvSong row a stored song index names, or kNoRow.
constexpr std::int64_t songRow(std::int64_t song) { return isSongRow(song) ? song : kNoRow; }
// Writes byte i of a set-list record; the song index is clamped to 0-98.
void storeSong(Record set, int i, std::int64_t song);

} // namespace songset
