// The built-in defaults: the image the program starts with and File New restores.
#include "data/Module1.h"
#include "data/Records.h"

#include <algorithm>
#include <string_view>

namespace varlox {

namespace {

using DataRow = Module1::DataRow;

void PutText(DataRow &d, int at, std::string_view text) {
    std::copy(text.begin(), text.end(), d.begin() + at);
}

char Digit(int n) { return static_cast<char>('0' + n); }

void PresetDefaults(DataRow &d, int k) {
    d[kPresetIa1] = 0;
    d[kPresetIa2] = 51; // OL, OR, B1, B2 on
    d[kPresetIa3] = 0;
    // Loop order row 0: L1, L2, L3, L4, BM, VL, L5, L6; row 1 empty (15).
    constexpr std::uint8_t kOrder[kPresetOrderColumns] = {0, 1, 2, 3, 7, 6, 4, 5};
    std::copy(std::begin(kOrder), std::end(kOrder), d.begin() + kPresetOrderRow0);
    std::fill_n(d.begin() + kPresetOrderRow1, kPresetOrderColumns, 15);
    // XPDL: SEL "GLB", channel 1, #NUM "OFF", V.BEG "OFF", V.MAX 127, V.MIN 0.
    d[kPresetXpdlSel] = 1;
    d[kPresetXpdlCh] = 48;
    d[kPresetXpdlNum] = 0;
    d[kPresetXpdlBeg] = 0;
    d[kPresetXpdlMax] = 127;
    d[kPresetXpdlMin] = 0;
    // Tempo 120 from the global source.
    d[kPresetBpmFlags] = 2;
    d[kPresetBpm] = 120;
    // PC1 on channel 1 sends program k for the first 128 presets; PC1 of the
    // others and PC2..PC8 (channels 2..8) are "OFF" in #NUM, MSB and LSB.
    d[kPresetPcCh] = k < 128 ? 96 : 112;
    d[kPresetPcNum] = static_cast<std::uint8_t>(k < 128 ? k : 0);
    for (int i = 1; i < kPresetMessages; ++i) d[kPresetPcCh + i] = static_cast<std::uint8_t>(112 + i);
    // CC1..CC8: channel 1, #NUM "OFF", VALUE 0.
    std::fill_n(d.begin() + kPresetCcCh, kPresetMessages, 16);

    if (k == kGlobalPresetPacket) {
        PutText(d, kPresetTitle, " GLOBAL PRST");
    } else {
        const int bank = k / kPresetsPerBank + 1;
        const char title[kTitleLength] = {' ', ' ', 'B', 'K', Digit(bank / 10), Digit(bank % 10),
                                          ' ', 'P', 'R', 'S', 'T', Digit(k % kPresetsPerBank + 1)};
        PutText(d, kPresetTitle, std::string_view(title, kTitleLength));
    }
}

void SongDefaults(DataRow &d, int k) {
    // Every slot: preset 0 (bank 1, preset 1) with tempo "GLB" (211).
    for (int p = 0; p < kSongSlots; ++p) {
        const int at = kSongSlotStride * p;
        d[at + kSongSlotPresetHigh] = 0;
        d[at + kSongSlotPresetLow] = 0;
        d[at + kSongSlotTempoHigh] = 1;
        d[at + kSongSlotTempoLow] = 83;
    }
    const int song = k - kFirstSongPacket + 1; // 1..99
    const char title[kTitleLength] = {' ', ' ', ' ', ' ', ' ', ' ', 'S', 'O', 'N', 'G',
                                      Digit(song / 10), Digit(song % 10)};
    PutText(d, kSongTitle, std::string_view(title, kTitleLength));
}

void SetDefaults(DataRow &d) {
    // Songs 1..40 in order; the unused bytes 40..127 hold their own numbers too.
    for (int i = 0; i < kDataBytes; ++i) d[i] = static_cast<std::uint8_t>(i);
}

void GlobalMidiDefaults(DataRow &d) {
    // Every target: channel 1, CC number "OFF", value on 127, value off 0.
    for (int t = 0; t < kGlobalTargets; ++t) {
        const int at = kGlobalTargetStride * t;
        d[at + kGlobalCh] = 16;
        d[at + kGlobalCcNum] = 0;
        d[at + kGlobalValueOn] = 127;
        d[at + kGlobalValueOff] = 0;
    }
}

void UtilityDefaults(DataRow &d) {
    constexpr std::uint8_t kUtility[kUtilitySettings] = {0, 1, 1, 1, 71, 1, 1, 0, 9, 0,
                                                         0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::copy(std::begin(kUtility), std::end(kUtility), d.begin());
}

} // namespace

void Module1::InitialLoad() {
    for (int k = 0; k < kPacketCount; ++k) {
        DataRow d{};
        if (IsPresetPacket(k)) PresetDefaults(d, k);
        else if (IsSongPacket(k)) SongDefaults(d, k);
        else if (IsSetPacket(k)) SetDefaults(d);
        else if (k == kGlobalMidiPacket) GlobalMidiDefaults(d);
        else if (k == kUtilityPacket) UtilityDefaults(d);
        // The reserved packets keep all-zero data.
        WritePacket(FileBufferTest[k], k, d);
    }
}

} // namespace varlox
