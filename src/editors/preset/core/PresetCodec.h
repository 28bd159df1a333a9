#pragma once
// The fields of one preset record (128 data bytes) as the preset page shows
// them: program changes, control changes, XPDL settings, tempo, combination
// and title, over the shared record codecs of data/Records.h. Decoding gives
// the selectors' list positions ("OFF" = 128, "PDL" = 129; the tempo as the
// BPM itself); encoding writes only the bytes of the one field group it is
// given, and never a byte of 128 or more.
//
// Values decoded from bytes that no editor writes can lie outside their
// value list. Display code tests them with inList() and shows no selection.
// When such a value is written back (because another field of the same
// group was edited), the encoder first brings it into its list: a channel
// keeps its low four bits, every other value is clamped to its list's range.
// A group whose values all lie in their lists is written back byte for byte.

#include "data/ValueLists.h"
#include "data/Packet.h"
#include "data/Records.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace preset {

using Record = std::span<std::uint8_t, varlox::kDataBytes>;
using ConstRecord = std::span<const std::uint8_t, varlox::kDataBytes>;
using valuelists::ListKind;

// Row r of the preset list shows the record of packet r: the 360 presets,
// then the global preset.
inline constexpr int kGlobalPresetRow = varlox::kGlobalPresetPacket;
inline constexpr int kPresetRows = kGlobalPresetRow + 1;
constexpr bool isPresetRow(std::int64_t row) { return row >= 0 && row < kPresetRows; }

// The value list of each field, in the order of the decoded copies.
using valuelists::kCcLists;
using valuelists::kPcLists;
using valuelists::kTempoLists;
using valuelists::kXpdlLists;

// Decoded copies, as list positions (the tempo's second element is the BPM).
using PcEntry = std::array<std::int64_t, 4>;
using CcEntry = std::array<std::int64_t, 3>;
using XpdlFields = std::array<std::int64_t, 6>;
using TempoFields = std::array<std::int64_t, 2>;

// Rows of a value list, and whether a position is one of them.
constexpr int listRows(ListKind kind) { return valuelists::rowCount(kind); }
using valuelists::inList;
// The list position the tempo selector shows for a BPM.
constexpr std::int64_t tempoPosition(std::int64_t bpm) { return bpm - varlox::kPresetTempoMin; }

// Program change i (0-7): bytes 48+i (status), 56+i, 64+i, 72+i.
PcEntry decodePc(ConstRecord rec, int i);
// Writes the four bytes of entry i; returns the entry as written (in its lists).
PcEntry encodePc(Record rec, int i, PcEntry entry);

// Control change i (0-7): bytes 80+i (status), 88+i, 96+i.
CcEntry decodeCc(ConstRecord rec, int i);
CcEntry encodeCc(Record rec, int i, CcEntry entry);

// XPDL: bytes 40-45 (41 is the status byte of #NUM and V.BEG). A source
// above "GLB" decodes as "GLB".
XpdlFields decodeXpdl(ConstRecord rec);
XpdlFields encodeXpdl(Record rec, XpdlFields fields);

// Tempo: bytes 46 and 47.
TempoFields decodeTempo(ConstRecord rec);
TempoFields encodeTempo(Record rec, TempoFields fields);

// Title: bytes 104-115.
// Stores up to 12 characters (one outside 32-125 as a blank) and fills the
// rest of the 12 bytes with blanks.
void storeTitle(Record rec, std::u32string_view text);
// The 12 displayed characters: a byte outside 32-125 shows as a blank.
std::string displayedTitle(ConstRecord rec);
// The same without trailing blanks (what the title field shows).
std::string trimmedTitle(ConstRecord rec);

// Row texts of the preset lists. Row 0-359: " BK0<b> PRST<p> : " (banks 1-9)
// or " BK<b> PRST<p> : "; row 360: " GLOB PRST  : ". Always 14 characters.
std::string presetRowPrefix(int row);

// Copies all 128 bytes of one preset record onto another (may be the same).
void copyRecord(ConstRecord from, Record to);

} // namespace preset
