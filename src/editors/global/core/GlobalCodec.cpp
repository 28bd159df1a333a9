/*
 * Converts the global MIDI record's target groups and the utility record's settings between stored
 * bytes and list positions. Decoders return values as stored. Each encoder brings its input into
 * the field's value list, writes only that field's bytes, and returns what it wrote so callers can
 * compare it with what they passed.
 */
#include "editors/global/core/GlobalCodec.h"

#include <algorithm>

namespace global {

using namespace varlox;

namespace {

// Byte of column field within target t. With the four-byte stride the header describes, target 2's
// V.ON is byte 10.
constexpr int targetByte(int t, int field) { return kGlobalTargetStride * t + field; }

// A value of target t's column c (1-3) brought into its list.
std::int64_t valueInList(int t, int c, std::int64_t p)
{
    const ListKind kind = targetList(t, c);
    // A Number list has no "OFF" row, so a flagged value decoded as 128 plus the stored byte (133
    // for byte 5) drops the flag back to 5 before clamping.
    if (kind == ListKind::Number && p >= kOffPosition && p < 2 * kOffPosition)
        p -= kOffPosition; // a flag this list cannot show: keep the stored byte
    return valuelists::clampToList(p, kind);
}

std::int64_t writeByte(Record rec, int byte, std::int64_t position, ListKind kind)
{
    const std::int64_t p = valuelists::clampToList(position, kind);
    rec[byte] = static_cast<std::uint8_t>(p);
    return p;
}

} // namespace

TargetEntry decodeTarget(ConstRecord rec, int t)
{
    const StatusGroup g = DecodeStatus(
        rec[targetByte(t, kGlobalCh)],
        {rec[targetByte(t, kGlobalCcNum)], rec[targetByte(t, kGlobalValueOn)], rec[targetByte(t, kGlobalValueOff)]}, 3);
    return {g.channel, g.values[0], g.values[1], g.values[2]};
}

TargetEntry encodeTarget(Record rec, int t, TargetEntry e)
{
    // The loop below starts at column 1 because the channel, column 0, keeps only its low four
    // bits instead of being clamped.
    e[0] = ChannelBits(e[0]);
    for (int c = 1; c < kColumns; ++c)
        e[c] = valueInList(t, c, e[c]);
    const StatusBytes b = EncodeStatus(static_cast<int>(e[0]),
                                       {static_cast<int>(e[1]), static_cast<int>(e[2]), static_cast<int>(e[3])}, 3);
    rec[targetByte(t, kGlobalCh)] = b.status;
    rec[targetByte(t, kGlobalCcNum)] = b.values[0];
    rec[targetByte(t, kGlobalValueOn)] = b.values[1];
    rec[targetByte(t, kGlobalValueOff)] = b.values[2];
    return e;
}

std::int64_t decodeMidiInCh(ConstRecord rec) { return rec[kGlobalMidiInCh]; }
std::int64_t decodeMidiOutThru(ConstRecord rec) { return rec[kGlobalMidiOutThru]; }

std::int64_t encodeMidiInCh(Record rec, std::int64_t position)
{
    return writeByte(rec, kGlobalMidiInCh, position, valuelists::kMidiInChList);
}

std::int64_t encodeMidiOutThru(Record rec, std::int64_t position)
{
    return writeByte(rec, kGlobalMidiOutThru, position, valuelists::kMidiOutThruList);
}

UtilityValues decodeUtility(ConstRecord rec)
{
    UtilityValues v{};
    std::copy_n(rec.begin(), kUtilitySettings, v.begin());
    return v;
}

std::int64_t encodeUtility(Record rec, int k, std::int64_t position)
{
    // k must satisfy isUtilitySetting: utilityList indexes its array with it, and k is also the
    // byte written.
    return writeByte(rec, k, position, utilityList(k));
}

} // namespace global
