#pragma once
// The global MIDI record (packet 510) and the utility record (packet 511) as
// the GLOBAL SETTING page shows them, over the shared status-byte codec of
// data/Records.h. Decoding gives the selectors' list positions ("OFF" = 128)
// exactly as stored; encoding writes only the bytes of the one target or
// setting it is given, and never a byte of 128 or more.
//
// Global MIDI record: target t (0-19) in bytes 4t (status byte: channel in
// bits 0-3, bits 4/5/6 flag #NUM / V.ON / V.OFF as "OFF"), 4t+1 (#NUM),
// 4t+2 (V.ON; XPDL: V.MAX), 4t+3 (V.OFF; XPDL: V.MIN); byte 120 MIDI IN CH
// (16 = "--"), byte 121 OUT/THRU. Bytes 80-119 and 122-127 belong to no field.
// Utility record: bytes 0-18 hold the list positions of the 19 settings;
// bytes 19-127 belong to no field.
//
// Values decoded from bytes that no editor writes can lie outside their
// value list; display code tests them with inList() and shows no selection.
// When such a value is written back because another column of the same
// target was edited, the encoder first brings it into its list: a channel
// keeps its low four bits; a value whose list ends in "OFF" is clamped to
// 0..128 (a flagged value stays "OFF"); on the XPDL row, whose V.MAX and
// V.MIN lists have no "OFF", a stray flag is dropped and the stored byte
// kept. A target whose values all lie in their lists is written back byte
// for byte.

#include "data/Packet.h"
#include "data/Records.h"
#include "data/ValueLists.h"

#include <array>
#include <cstdint>
#include <span>

namespace global {

using Record = std::span<std::uint8_t, varlox::kDataBytes>;
using ConstRecord = std::span<const std::uint8_t, varlox::kDataBytes>;
using valuelists::ListKind;
using valuelists::inList;

// ---- Global MIDI record (packet 510) -------------------------------------------

inline constexpr int kTargets = varlox::kGlobalTargets; // L1..L6, VL, OL, OR, F1, F2, B1, B2, C1..C5, Xpdl, MT
inline constexpr int kXpdlTarget = valuelists::kGlobalXpdlTarget;
inline constexpr int kColumns = 4; // CH, #NUM, V.ON, V.OFF

constexpr bool isTarget(std::int64_t t) { return t >= 0 && t < kTargets; }
constexpr bool isColumn(std::int64_t c) { return c >= 0 && c < kColumns; }

// The value list of target t's column c (the XPDL row's V.MAX and V.MIN have no "OFF").
constexpr ListKind targetList(int t, int c) { return valuelists::globalLists(t)[static_cast<std::size_t>(c)]; }

// One target decoded: list positions of CH, #NUM, V.ON, V.OFF.
using TargetEntry = std::array<std::int64_t, kColumns>;

// Target t's four bytes decoded as stored (the three flags are read on every
// row, XPDL included, so a flag the XPDL lists cannot show gives no row).
TargetEntry decodeTarget(ConstRecord rec, int t);
// Writes bytes 4t..4t+3 from the entry; returns the entry as written (in its lists).
TargetEntry encodeTarget(Record rec, int t, TargetEntry entry);

// Byte 120 (MIDI IN CH) and byte 121 (OUT/THRU), as stored.
std::int64_t decodeMidiInCh(ConstRecord rec);
std::int64_t decodeMidiOutThru(ConstRecord rec);
// Writes the one byte, the position brought into its list; returns it as written.
std::int64_t encodeMidiInCh(Record rec, std::int64_t position);
std::int64_t encodeMidiOutThru(Record rec, std::int64_t position);

// ---- Utility record (packet 511) ---------------------------------------------------

inline constexpr int kUtilitySettings = varlox::kUtilitySettings;

constexpr bool isUtilitySetting(std::int64_t k) { return k >= 0 && k < kUtilitySettings; }
// The value list of setting k.
constexpr ListKind utilityList(int k) { return valuelists::kUtilityLists[static_cast<std::size_t>(k)]; }
// True for the settings whose change redraws the routing panel ("LP5 RETURN"
// and "LP6 RETURN": the panel draws by them).
constexpr bool redrawsRouting(std::int64_t k) { return k == varlox::kUtilityLp5Return || k == varlox::kUtilityLp6Return; }

using UtilityValues = std::array<std::int64_t, kUtilitySettings>;

// Bytes 0-18, as stored.
UtilityValues decodeUtility(ConstRecord rec);
// Writes byte k only, the position brought into its list; returns it as written.
std::int64_t encodeUtility(Record rec, int k, std::int64_t position);

} // namespace global
