/*
 * Each encoder clamps its inputs first and then splits a value of 128 or more into a flag bit plus
 * a 7-bit remainder, and each decoder reverses that split on raw bytes without clamping. Only the
 * small helpers below are shared; the functions keep no state and can be called in any order.
 */
#include "data/Records.h"

#include <algorithm>

namespace varlox {

namespace {
// Value n of a status group owns bit 4 + n, so at most three values fit above the four channel
// bits.
constexpr int kStatusFirstFlagBit = 4; // bits 4, 5, 6 flag values 0, 1, 2
constexpr int kChannelMax = 15;
// 129 ("PDL") is the highest position a governed value can take, so 129 encodes as 1 with its flag
// set.
constexpr int kStatusValueMax = kPdlPosition;

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }
// Keeps loops within the three-element value arrays: a governed count of 0 or less encodes only
// the channel, and one above 3 acts as 3.
int GovernedCount(int governed) { return std::clamp(governed, 0, 3); }
} // namespace

StatusBytes EncodeStatus(int channel, const std::array<int, 3> &values, int governed) {
    StatusBytes out;
    // The clamped channel fills bits 0..3; flag bits are added on top of it, so they never
    // collide.
    int status = std::clamp(channel, 0, kChannelMax);
    for (int n = 0; n < GovernedCount(governed); ++n) {
        int p = std::clamp(values[n], 0, kStatusValueMax);
        if (p >= 128) {
            status += 1 << (kStatusFirstFlagBit + n);
            p -= 128;
        }
        out.values[n] = Byte(p);
    }
    out.status = Byte(status);
    return out;
}

StatusGroup DecodeStatus(std::uint8_t status, const std::array<std::uint8_t, 3> &values, int governed) {
    StatusGroup out;
    int s = status;
    for (int n = 0; n < 3; ++n) out.values[n] = values[n];
    for (int n = 0; n < GovernedCount(governed); ++n) {
        const int flag = 1 << (kStatusFirstFlagBit + n);
        // The bit is removed only when the value byte is below 128. Example: status 18 with value
        // byte 5 (governed 1) gives value 133 and channel 2, but with value byte 200 bit 4 stays
        // and the channel comes out as 18.
        if ((s & flag) != 0 && values[n] < 128) {
            s -= flag;
            out.values[n] = values[n] + 128;
        }
    }
    out.channel = s;
    return out;
}

std::uint8_t EncodeCombination(const std::array<bool, kCombinationItems> &items) {
    int byte = 0;
    for (int k = 0; k < kCombinationItems; ++k)
        if (items[k]) byte |= 1 << k;
    return Byte(byte);
}

std::array<bool, kCombinationItems> DecodeCombination(std::uint8_t byte) {
    std::array<bool, kCombinationItems> items{};
    for (int k = 0; k < kCombinationItems; ++k) items[k] = TestBit(byte, k);
    return items;
}

std::array<std::uint8_t, 2> EncodePresetTempo(const PresetTempo &tempo) {
    const int source = std::clamp(tempo.source, 0, 1);
    const int bpm = std::clamp(tempo.bpm, kPresetTempoMin, kPresetTempoOff);
    // Example: 150 with "GLB" gives flags 2 + 1 = 3 and low byte 22.
    return {Byte(2 * source + (bpm >= 128 ? 1 : 0)), Byte(bpm % 128)};
}

PresetTempo DecodePresetTempo(std::uint8_t flags, std::uint8_t low) {
    PresetTempo out;
    out.bpm = low;
    if (TestBit(flags, 0) && low < 128) out.bpm += 128;
    out.source = TestBit(flags, 1) ? 1 : 0;
    return out;
}

std::array<std::uint8_t, 2> EncodeSongSlotPreset(int preset) {
    const int n = std::clamp(preset, 0, kSongPresetMax);
    // Example: preset 359 gives 2, 103.
    return {Byte(n / 128), Byte(n % 128)};
}

std::array<std::uint8_t, 2> EncodeSongSlotTempo(int tempo) {
    const int v = std::clamp(tempo, kSongTempoMin, kSongTempoGlb);
    // Example: 210 "PST" gives 1, 82.
    return {Byte(v >= 128 ? 1 : 0), Byte(v % 128)};
}

std::array<std::uint8_t, 4> EncodeSongSlot(const SongSlot &slot) {
    const auto p = EncodeSongSlotPreset(slot.preset);
    const auto t = EncodeSongSlotTempo(slot.tempo);
    return {p[0], p[1], t[0], t[1]};
}

SongSlot DecodeSongSlot(std::span<const std::uint8_t, 4> bytes) {
    return {JoinTwoBytes(bytes[kSongSlotPresetHigh], bytes[kSongSlotPresetLow]),
            JoinTwoBytes(bytes[kSongSlotTempoHigh], bytes[kSongSlotTempoLow])};
}

std::array<std::uint8_t, kTitleLength> EncodeTitle(std::u32string_view text) {
    std::array<std::uint8_t, kTitleLength> out;
    out.fill(kTitleBlank);
    const std::size_t n = std::min<std::size_t>(text.size(), kTitleLength);
    for (std::size_t i = 0; i < n; ++i) out[i] = TitleByte(text[i]);
    return out;
}

std::string DecodeTitle(std::span<const std::uint8_t, kTitleLength> bytes) {
    std::string out(kTitleLength, ' ');
    for (int i = 0; i < kTitleLength; ++i)
        if (IsTitleChar(bytes[i])) out[i] = static_cast<char>(bytes[i]);
    return out;
}

void StoreTitleAt(std::span<std::uint8_t> record, int offset, std::u32string_view text) {
    const auto bytes = EncodeTitle(text);
    std::copy(bytes.begin(), bytes.end(), record.begin() + offset);
}

std::string DecodeTitleAt(std::span<const std::uint8_t> record, int offset) {
    // The record needs at least offset + 12 bytes for this fixed-size view.
    return DecodeTitle(record.subspan(static_cast<std::size_t>(offset)).first<kTitleLength>());
}

std::string TrimTitle(std::string_view shown) {
    const auto end = shown.find_last_not_of(' ');
    // A title that is all blanks, or empty, trims to an empty string.
    return end == std::string_view::npos ? std::string() : std::string(shown.substr(0, end + 1));
}

// Example: 5 gives "5 / 12 ", trailing blank included.
std::string TitleCounter(int characters) { return std::to_string(characters) + " / 12 "; }

} // namespace varlox
