/*
 * Reads and writes one preset record's field groups: program changes, control changes, XPDL, tempo
 * and title. Status-byte groups go through the shared DecodeStatus and EncodeStatus. Each encoder
 * reduces the channel with ChannelBits, clamps every other field to its value list, writes that
 * group's bytes and returns the clamped copy. The editor compares that copy with its input to
 * decide whether to redraw.
 */
#include "editors/preset/core/PresetCodec.h"

#include <algorithm>
#include <cstring>

namespace preset {

using namespace varlox;

namespace {

// Bounds a 64-bit position to -1..65536 before the cast to int, so a value such as 1<<40 becomes
// 65536 instead of wrapping.
int narrow(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1, 1 << 16)); }

} // namespace

PcEntry decodePc(ConstRecord rec, int i)
{
    const StatusGroup g = DecodeStatus(rec[kPresetPcCh + i],
                                       {rec[kPresetPcNum + i], rec[kPresetPcMsb + i], rec[kPresetPcLsb + i]}, 3);
    return {g.channel, g.values[0], g.values[1], g.values[2]};
}

PcEntry encodePc(Record rec, int i, PcEntry e)
{
    e[0] = ChannelBits(e[0]);
    for (int f = 1; f < 4; ++f)
        e[f] = valuelists::clampToList(e[f], kPcLists[f]);
    const StatusBytes b = EncodeStatus(narrow(e[0]), {narrow(e[1]), narrow(e[2]), narrow(e[3])}, 3);
    rec[kPresetPcCh + i] = b.status;
    rec[kPresetPcNum + i] = b.values[0];
    rec[kPresetPcMsb + i] = b.values[1];
    rec[kPresetPcLsb + i] = b.values[2];
    return e;
}

CcEntry decodeCc(ConstRecord rec, int i)
{
    // Only #NUM shares the status byte's flag. The value byte is read raw, and the two unused
    // slots are passed as zero.
    const StatusGroup g = DecodeStatus(rec[kPresetCcCh + i], {rec[kPresetCcNum + i], 0, 0}, 1);
    return {g.channel, g.values[0], rec[kPresetCcValue + i]};
}

CcEntry encodeCc(Record rec, int i, CcEntry e)
{
    e[0] = ChannelBits(e[0]);
    e[1] = valuelists::clampToList(e[1], kCcLists[1]);
    e[2] = valuelists::clampToList(e[2], kCcLists[2]);
    const StatusBytes b = EncodeStatus(narrow(e[0]), {narrow(e[1]), 0, 0}, 1);
    rec[kPresetCcCh + i] = b.status;
    rec[kPresetCcNum + i] = b.values[0];
    rec[kPresetCcValue + i] = static_cast<std::uint8_t>(e[2]);
    return e;
}

XpdlFields decodeXpdl(ConstRecord rec)
{
    const StatusGroup g = DecodeStatus(rec[kPresetXpdlCh], {rec[kPresetXpdlNum], rec[kPresetXpdlBeg], 0}, 2);
    // A source byte of 2 or more decodes as 1, per the header the "GLB" row.
    return {std::min<std::int64_t>(rec[kPresetXpdlSel], 1), g.channel, g.values[0], g.values[1],
            rec[kPresetXpdlMax], rec[kPresetXpdlMin]};
}

XpdlFields encodeXpdl(Record rec, XpdlFields x)
{
    x[1] = ChannelBits(x[1]);
    // Index 1 is the channel, already reduced above, so the loop clamps only the other five
    // fields.
    for (int k : {0, 2, 3, 4, 5})
        x[k] = valuelists::clampToList(x[k], kXpdlLists[k]);
    const StatusBytes b = EncodeStatus(narrow(x[1]), {narrow(x[2]), narrow(x[3]), 0}, 2);
    rec[kPresetXpdlSel] = static_cast<std::uint8_t>(x[0]);
    rec[kPresetXpdlCh] = b.status;
    rec[kPresetXpdlNum] = b.values[0];
    rec[kPresetXpdlBeg] = b.values[1];
    rec[kPresetXpdlMax] = static_cast<std::uint8_t>(x[4]);
    rec[kPresetXpdlMin] = static_cast<std::uint8_t>(x[5]);
    return x;
}

TempoFields decodeTempo(ConstRecord rec)
{
    const PresetTempo t = DecodePresetTempo(rec[kPresetBpmFlags], rec[kPresetBpm]);
    return {t.source, t.bpm};
}

TempoFields encodeTempo(Record rec, TempoFields t)
{
    t[0] = valuelists::clampToList(t[0], kTempoLists[0]);
    // The decoded copy holds the BPM itself, so its list is clamped with the kPresetTempoMin
    // offset that tempoPosition subtracts for display.
    t[1] = valuelists::clampToList(t[1], kTempoLists[1], kPresetTempoMin);
    const auto bytes = EncodePresetTempo({static_cast<int>(t[0]), static_cast<int>(t[1])});
    rec[kPresetBpmFlags] = bytes[0];
    rec[kPresetBpm] = bytes[1];
    return t;
}

void storeTitle(Record rec, std::u32string_view text) { StoreTitleAt(rec, kPresetTitle, text); }

std::string displayedTitle(ConstRecord rec) { return DecodeTitleAt(rec, kPresetTitle); }

std::string trimmedTitle(ConstRecord rec) { return TrimTitle(displayedTitle(rec)); }

std::string presetRowPrefix(int row)
{
    if (row == kGlobalPresetRow)
        return " GLOB PRST  : ";
    const int bank = row / kPresetsPerBank + 1;
    const int number = row % kPresetsPerBank + 1;
    // Row 0 gives bank 1, preset 1: " BK01 PRST1 : ".
    return (bank < 10 ? " BK0" : " BK") + std::to_string(bank) + " PRST" + std::to_string(number) + " : ";
}

void copyRecord(ConstRecord from, Record to)
{
    // memmove rather than memcpy because from and to may be the same record, and memcpy on
    // overlapping memory is undefined.
    std::memmove(to.data(), from.data(), to.size()); // the same record is allowed
}

} // namespace preset
