#include "editors/preset/core/PresetCodec.h"

#include <algorithm>
#include <cstring>

namespace preset {

namespace {

constexpr int kPcStatus = 48;   // PC status bytes 48-55, values at +8, +16, +24
constexpr int kCcStatus = 80;   // CC status bytes 80-87, #NUM at +8, VALUE at +16
constexpr int kFieldStride = 8;
constexpr int kXpdlFirst = 40;  // SEL, status, #NUM, V.BEG, V.MAX, V.MIN
constexpr int kTempoFlags = 46;
constexpr int kTempoValue = 47;

std::int64_t clampTo(std::int64_t p, int rows) { return std::clamp<std::int64_t>(p, 0, rows - 1); }
std::int64_t channelBits(std::int64_t p) { return static_cast<std::int64_t>(static_cast<std::uint64_t>(p) & 15u); }

} // namespace

StatusGroup encodeStatus(std::int64_t channel, std::span<const std::int64_t> governed)
{
    StatusGroup g;
    std::int64_t status = channelBits(channel);
    for (std::size_t k = 0; k < governed.size() && k < g.values.size(); ++k) {
        std::int64_t v = governed[k];
        if (v >= 128) {
            status += std::int64_t{16} << k;
            v -= 128;
        }
        g.values[k] = static_cast<std::uint8_t>(v & 127);
    }
    g.status = static_cast<std::uint8_t>(status & 127);
    return g;
}

void decodeStatus(std::uint8_t status, std::span<const std::uint8_t> governedBytes,
                  std::int64_t &channel, std::span<std::int64_t> governed)
{
    std::int64_t st = status;
    for (std::size_t k = 0; k < governedBytes.size() && k < governed.size(); ++k) {
        const std::int64_t flag = std::int64_t{16} << k;
        governed[k] = governedBytes[k];
        if ((st & flag) == flag && governed[k] < 128) {
            st -= flag;
            governed[k] += 128;
        }
    }
    channel = st;
}

PcEntry decodePc(ConstRecord rec, int i)
{
    const std::array<std::uint8_t, 3> bytes{rec[kPcStatus + kFieldStride + i],
                                            rec[kPcStatus + 2 * kFieldStride + i],
                                            rec[kPcStatus + 3 * kFieldStride + i]};
    PcEntry e{};
    decodeStatus(rec[kPcStatus + i], bytes, e[0], std::span<std::int64_t>(e).subspan(1));
    return e;
}

PcEntry encodePc(Record rec, int i, PcEntry e)
{
    e[0] = channelBits(e[0]);
    for (int f = 1; f < 4; ++f)
        e[f] = clampTo(e[f], kPcListRows[f]);
    const StatusGroup g = encodeStatus(e[0], std::span<const std::int64_t>(e).subspan(1));
    rec[kPcStatus + i] = g.status;
    for (int f = 0; f < 3; ++f)
        rec[kPcStatus + (f + 1) * kFieldStride + i] = g.values[f];
    return e;
}

CcEntry decodeCc(ConstRecord rec, int i)
{
    const std::array<std::uint8_t, 1> number{rec[kCcStatus + kFieldStride + i]};
    CcEntry e{};
    decodeStatus(rec[kCcStatus + i], number, e[0], std::span<std::int64_t>(e).subspan(1, 1));
    e[2] = rec[kCcStatus + 2 * kFieldStride + i];
    return e;
}

CcEntry encodeCc(Record rec, int i, CcEntry e)
{
    e[0] = channelBits(e[0]);
    e[1] = clampTo(e[1], kCcListRows[1]);
    e[2] = clampTo(e[2], kCcListRows[2]);
    const StatusGroup g = encodeStatus(e[0], std::span<const std::int64_t>(e).subspan(1, 1));
    rec[kCcStatus + i] = g.status;
    rec[kCcStatus + kFieldStride + i] = g.values[0];
    rec[kCcStatus + 2 * kFieldStride + i] = static_cast<std::uint8_t>(e[2]);
    return e;
}

XpdlFields decodeXpdl(ConstRecord rec)
{
    XpdlFields x{};
    for (int k = 0; k < 6; ++k)
        x[k] = rec[kXpdlFirst + k];
    if (x[0] > 1) // a source above "GLB" shows as "GLB"
        x[0] = 1;
    const std::array<std::uint8_t, 2> bytes{rec[kXpdlFirst + 2], rec[kXpdlFirst + 3]};
    decodeStatus(rec[kXpdlFirst + 1], bytes, x[1], std::span<std::int64_t>(x).subspan(2, 2));
    return x;
}

XpdlFields encodeXpdl(Record rec, XpdlFields x)
{
    x[1] = channelBits(x[1]);
    for (int k : {0, 2, 3, 4, 5})
        x[k] = clampTo(x[k], kXpdlListRows[k]);
    const StatusGroup g = encodeStatus(x[1], std::span<const std::int64_t>(x).subspan(2, 2));
    rec[kXpdlFirst + 0] = static_cast<std::uint8_t>(x[0]);
    rec[kXpdlFirst + 1] = g.status;
    rec[kXpdlFirst + 2] = g.values[0];
    rec[kXpdlFirst + 3] = g.values[1];
    rec[kXpdlFirst + 4] = static_cast<std::uint8_t>(x[4]);
    rec[kXpdlFirst + 5] = static_cast<std::uint8_t>(x[5]);
    return x;
}

TempoFields decodeTempo(ConstRecord rec)
{
    std::int64_t flags = rec[kTempoFlags];
    std::int64_t bpm = rec[kTempoValue];
    if ((flags & 1) == 1 && bpm < 128) {
        flags -= 1;
        bpm += 128;
    }
    return {(flags & 2) == 2 ? 1 : 0, bpm};
}

TempoFields encodeTempo(Record rec, TempoFields t)
{
    t[0] = clampTo(t[0], kTempoListRows[0]);
    t[1] = std::clamp<std::int64_t>(t[1], kBpmOffset, kBpmOff);
    std::int64_t flags = t[0] == 1 ? 2 : 0;
    std::int64_t low = t[1];
    if (low >= 128) {
        flags += 1;
        low -= 128;
    }
    rec[kTempoFlags] = static_cast<std::uint8_t>(flags);
    rec[kTempoValue] = static_cast<std::uint8_t>(low);
    return t;
}

std::uint8_t combinationByte(const std::array<bool, 6> &items)
{
    std::uint8_t b = 0;
    for (int k = 0; k < 6; ++k)
        if (items[k])
            b = static_cast<std::uint8_t>(b | (1u << k));
    return b;
}

bool combinationItem(std::uint8_t byte, int k) { return (byte >> k) & 1u; }

void storeTitle(Record rec, std::u16string_view text)
{
    for (int i = 0; i < kTitleLength; ++i) {
        char16_t c = i < static_cast<int>(text.size()) ? text[i] : u' ';
        if (c < 32 || c > 125)
            c = u' ';
        rec[kTitleFirst + i] = static_cast<std::uint8_t>(c);
    }
}

std::string displayedTitle(ConstRecord rec)
{
    std::string s(kTitleLength, ' ');
    for (int i = 0; i < kTitleLength; ++i) {
        const std::uint8_t b = rec[kTitleFirst + i];
        if (b >= 32 && b <= 125)
            s[i] = static_cast<char>(b);
    }
    return s;
}

std::string trimmedTitle(ConstRecord rec)
{
    std::string s = displayedTitle(rec);
    s.erase(s.find_last_not_of(' ') + 1); // npos + 1 == 0: all blanks
    return s;
}

std::string presetRowPrefix(int row)
{
    if (row == kGlobalPresetRow)
        return " GLOB PRST  : ";
    const int bank = row / 5 + 1;
    const int number = row % 5 + 1;
    return (bank < 10 ? " BK0" : " BK") + std::to_string(bank) + " PRST" + std::to_string(number) + " : ";
}

std::string slotRowPrefix(int slot) { return " PRST" + std::to_string(slot + 1) + " : "; }

std::string titleCounter(int characters) { return std::to_string(characters) + " / 12 "; }

void copyRecord(ConstRecord from, Record to)
{
    std::memmove(to.data(), from.data(), to.size()); // the same record is allowed
}

} // namespace preset
