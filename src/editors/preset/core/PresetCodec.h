#pragma once
// The fields of one preset record (128 data bytes) as the preset page shows
// them: program changes, control changes, XPDL settings, tempo, combination
// and title. Decoding gives the selectors' list positions ("OFF" = 128,
// "PDL" = 129; the tempo as the BPM itself); encoding writes only the bytes
// of the field group it is given, and never a byte of 128 or more.
//
// Values decoded from bytes that no editor writes can lie outside their
// value list. Display code tests them with inList() and shows no selection.
// When such a value is written back (because another field of the same
// group was edited), the encoder first brings it into its list: a channel
// keeps its low four bits, every other value is clamped to its list's range.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace preset {

using Record = std::span<std::uint8_t, 128>;
using ConstRecord = std::span<const std::uint8_t, 128>;

inline constexpr int kPresetRows = 361;   // 360 presets + the global preset
inline constexpr int kGlobalPresetRow = 360;
inline constexpr int kEntries = 8;        // PC1..PC8, CC1..CC8
inline constexpr std::int64_t kOff = 128; // list position of "OFF"
inline constexpr std::int64_t kPdl = 129; // list position of "PDL" (XPDL V.BEG)
inline constexpr std::int64_t kBpmOffset = 40;  // BPM = list position + 40
inline constexpr std::int64_t kBpmOff = 210;    // the BPM of "OFF"

// Row counts of the value lists, per field of each group.
inline constexpr std::array<int, 4> kPcListRows{16, 129, 129, 129};      // CH, #NUM, MSB, LSB
inline constexpr std::array<int, 3> kCcListRows{16, 129, 128};           // CH, #NUM, VALUE
inline constexpr std::array<int, 6> kXpdlListRows{2, 16, 129, 130, 128, 128}; // SEL, CH, #NUM, V.BEG, V.MAX, V.MIN
inline constexpr std::array<int, 2> kTempoListRows{2, 171};              // SEL, BPM (list position = BPM - 40)

// Decoded copies, as list positions (the tempo's second element is the BPM).
using PcEntry = std::array<std::int64_t, 4>;
using CcEntry = std::array<std::int64_t, 3>;
using XpdlFields = std::array<std::int64_t, 6>;
using TempoFields = std::array<std::int64_t, 2>;

// True when position p is a row of a list of `rows` rows.
constexpr bool inList(std::int64_t p, int rows) { return p >= 0 && p < rows; }

// Status byte: a channel in bits 0-3 and up to three governed values, whose
// flag (bit 4, 5, 6) says "list position 128 or more, stored less 128".
struct StatusGroup {
    std::uint8_t status = 0;
    std::array<std::uint8_t, 3> values{};
};
// channel 0-15 and governed positions 0-255 (caller has clamped them).
StatusGroup encodeStatus(std::int64_t channel, std::span<const std::int64_t> governed);
// Folds each set flag whose governed byte is below 128 into that value.
// `channel` receives what remains of the status byte.
void decodeStatus(std::uint8_t status, std::span<const std::uint8_t> governedBytes,
                  std::int64_t &channel, std::span<std::int64_t> governed);

// Program change i (0-7): bytes 48+i (status), 56+i, 64+i, 72+i.
PcEntry decodePc(ConstRecord rec, int i);
// Writes the four bytes of entry i; returns the entry as written (in list range).
PcEntry encodePc(Record rec, int i, PcEntry entry);

// Control change i (0-7): bytes 80+i (status), 88+i, 96+i.
CcEntry decodeCc(ConstRecord rec, int i);
CcEntry encodeCc(Record rec, int i, CcEntry entry);

// XPDL: bytes 40-45 (41 is the status byte of #NUM and V.BEG).
XpdlFields decodeXpdl(ConstRecord rec);
XpdlFields encodeXpdl(Record rec, XpdlFields fields);

// Tempo: byte 46 (bit 0: BPM 128 or more, bit 1: source "GLB"), byte 47.
TempoFields decodeTempo(ConstRecord rec);
TempoFields encodeTempo(Record rec, TempoFields fields);

// Combination byte g (0-2): bit k = item k of the row on; bits 6, 7 clear.
std::uint8_t combinationByte(const std::array<bool, 6> &items);
bool combinationItem(std::uint8_t byte, int k);

// Title: bytes 104-115.
inline constexpr int kTitleFirst = 104;
inline constexpr int kTitleLength = 12;
// Stores up to 12 UTF-16 units of `text` (a unit outside 32-125 as a blank)
// and fills the rest of the 12 bytes with blanks.
void storeTitle(Record rec, std::u16string_view text);
// The 12 displayed characters: a byte outside 32-125 shows as a blank.
std::string displayedTitle(ConstRecord rec);
// The same without trailing blanks (what the title field shows).
std::string trimmedTitle(ConstRecord rec);

// Row texts of the preset lists. Row 0-359: " BK0<b> PRST<p> : " (banks 1-9)
// or " BK<b> PRST<p> : "; row 360: " GLOB PRST  : ". Always 14 characters.
std::string presetRowPrefix(int row);
// Slot k (0-4) of the song shown: " PRST<k+1> : ".
std::string slotRowPrefix(int slot);
// "<n> / 12 ".
std::string titleCounter(int characters);

// Copies all 128 bytes of one preset record onto another (may be the same).
void copyRecord(ConstRecord from, Record to);

} // namespace preset
