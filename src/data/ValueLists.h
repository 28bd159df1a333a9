#pragma once
// The value lists of the record fields: which values each field can take,
// as the rows its selector offers, in order. A row's place in its list
// (counted from 0) is the value the editors store in the data image, so every
// text and order here is part of the data format.
//
// Each list kind is generated once, on first use, and shared by every field
// of that kind. The kinds of each record's fields are listed here once, for
// the codecs and for the selectors alike.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace valuelists {

enum class ListKind {
    Source,          // "PST", "GLB"
    NumberOff,       // "0".."127", "OFF"
    ProgramNumber,   // "1".."128", "OFF"
    Number,          // "0".."127"
    StartValue,      // "0".."127", "OFF", "PDL"
    Channel,         // "1".."16"
    InputChannel,    // "1".."16", "--"
    OutputMode,      // "OUT", "THRU"
    PresetTempo,     // "40".."209", "OFF"
    SongTempo,       // "40".."209", "PST", "GLB"
    // Utility settings, one list each (some lists are shared by two settings).
    OperateMode,     // "PRESET", "SONG", "SET 01".."SET 40"
    Clickless,
    HoldBankDown,
    MutePosition,
    MaxBankNum,      // "1".."72"
    DupPcSend,
    TempoSyncWith,
    TempoSyncTime,
    XpdlRate,        // "1 ms".."50 ms"
    FuncSwitch,      // FUNC. SWITCH1 and 2
    IsoOutSource,
    LoopReturn,      // LP5 RETURN and LP6 RETURN
    OffOn,           // LP6 SEND.R SPLIT, BPM DISPLAY
    GlobalPreset,
    LpOnMute,
    GroupSelect,
    // Copy targets.
    PresetCopy,      // " BK01 PRST1".." BK72 PRST5", " GLOB PRST"
    SongCopy,        // " SONG 01".." SONG 99"
    SetCopy,         // " SET 01".." SET 40"
};

// The rows of a list kind, built on first use.
const std::vector<std::string> &rows(ListKind kind);

// The number of rows of a list kind, without building its texts: the byte
// codecs bring stored values into their lists with it.
constexpr int rowCount(ListKind kind)
{
    switch (kind) {
    case ListKind::Source: return 2;
    case ListKind::NumberOff: return 129;
    case ListKind::ProgramNumber: return 129;
    case ListKind::Number: return 128;
    case ListKind::StartValue: return 130;
    case ListKind::Channel: return 16;
    case ListKind::InputChannel: return 17;
    case ListKind::OutputMode: return 2;
    case ListKind::PresetTempo: return 171;
    case ListKind::SongTempo: return 172;
    case ListKind::OperateMode: return 42;
    case ListKind::Clickless: return 3;
    case ListKind::HoldBankDown: return 2;
    case ListKind::MutePosition: return 3;
    case ListKind::MaxBankNum: return 72;
    case ListKind::DupPcSend: return 2;
    case ListKind::TempoSyncWith: return 4;
    case ListKind::TempoSyncTime: return 3;
    case ListKind::XpdlRate: return 50;
    case ListKind::FuncSwitch: return 3;
    case ListKind::IsoOutSource: return 4;
    case ListKind::LoopReturn: return 2;
    case ListKind::OffOn: return 2;
    case ListKind::GlobalPreset: return 2;
    case ListKind::LpOnMute: return 7;
    case ListKind::GroupSelect: return 5;
    case ListKind::PresetCopy: return 361;
    case ListKind::SongCopy: return 99;
    case ListKind::SetCopy: return 40;
    }
    return 0;
}

// True when position p is a row of the list.
constexpr bool inList(std::int64_t p, ListKind kind) { return p >= 0 && p < rowCount(kind); }

// Position p brought into the list: below the first row gives the first,
// past the last the last. With `first`, the rows stand for the values first,
// first + 1, ... (a tempo list of BPMs) and p is such a value.
constexpr std::int64_t clampToList(std::int64_t p, ListKind kind, std::int64_t first = 0)
{
    return std::clamp<std::int64_t>(p, first, first + rowCount(kind) - 1);
}

// ---- The list of each record field, in the field order of its decoded copy ----

// Program change: CH, #NUM, MSB, LSB.
inline constexpr std::array<ListKind, 4> kPcLists{ListKind::Channel, ListKind::ProgramNumber, ListKind::NumberOff,
                                                  ListKind::NumberOff};
// Control change: CH, #NUM, VALUE.
inline constexpr std::array<ListKind, 3> kCcLists{ListKind::Channel, ListKind::NumberOff, ListKind::Number};
// XPDL: SEL, CH, #NUM, V.BEG, V.MAX, V.MIN.
inline constexpr std::array<ListKind, 6> kXpdlLists{ListKind::Source,    ListKind::Channel,
                                                    ListKind::NumberOff, ListKind::StartValue,
                                                    ListKind::Number,    ListKind::Number};
// Preset tempo: SEL, BPM (list position = BPM - 40).
inline constexpr std::array<ListKind, 2> kTempoLists{ListKind::Source, ListKind::PresetTempo};
// Global MIDI target: CH, #NUM, V.ON, V.OFF. The XPDL target's last two are
// V.MAX and V.MIN, without "OFF".
inline constexpr std::array<ListKind, 4> kGlobalLists{ListKind::Channel, ListKind::NumberOff, ListKind::NumberOff,
                                                      ListKind::NumberOff};
inline constexpr std::array<ListKind, 4> kGlobalXpdlLists{ListKind::Channel, ListKind::NumberOff, ListKind::Number,
                                                          ListKind::Number};
inline constexpr int kGlobalXpdlTarget = 18;
constexpr const std::array<ListKind, 4> &globalLists(int target)
{
    return target == kGlobalXpdlTarget ? kGlobalXpdlLists : kGlobalLists;
}
// The unit's MIDI settings (global MIDI record bytes 120, 121).
inline constexpr ListKind kMidiInChList = ListKind::InputChannel;
inline constexpr ListKind kMidiOutThruList = ListKind::OutputMode;
// The utility settings, by utility record byte 0..18.
inline constexpr std::array<ListKind, 19> kUtilityLists{
    ListKind::OperateMode,   ListKind::Clickless,     ListKind::HoldBankDown, ListKind::MutePosition,
    ListKind::MaxBankNum,    ListKind::DupPcSend,     ListKind::TempoSyncWith, ListKind::TempoSyncTime,
    ListKind::XpdlRate,      ListKind::FuncSwitch,    ListKind::FuncSwitch,   ListKind::IsoOutSource,
    ListKind::LoopReturn,    ListKind::LoopReturn,    ListKind::OffOn,        ListKind::GlobalPreset,
    ListKind::LpOnMute,      ListKind::OffOn,         ListKind::GroupSelect};
// Song slot tempo (list position = tempo value - 40).
inline constexpr ListKind kSongTempoList = ListKind::SongTempo;

} // namespace valuelists
