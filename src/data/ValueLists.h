#pragma once
// The value lists of the main window's selectors: which rows each selector
// offers, in order. A row's place in its list (counted from 0) is the value
// the editors store in the data image, so every text and order here is part
// of the data format.
//
// Each list kind is generated once, on first use, and shared by every
// selector of that kind. selectorLists() tells which selector gets which
// kind, so filling the window is one loop.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

// The global MIDI targets in record order, as their selectors are named
// (Cc<target>Ch_CmbBox, ...Num_, ...VOn_, ...VOff_).
inline constexpr std::array<const char *, 20> globalTargets = {
    "L1", "L2", "L3", "L4", "L5", "L6", "VL", "OL", "OR", "F1",
    "F2", "B1", "B2", "C1", "C2", "C3", "C4", "C5", "Xpdl", "MT"};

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

struct SelectorList {
    std::string name; // the selector control's name
    ListKind kind;
};

// Every selector of the main window with its list kind (169 entries).
std::span<const SelectorList> selectorLists();

// The list kind of a selector by name; nullptr for an unknown name.
const ListKind *kindOf(std::string_view selectorName);

} // namespace valuelists
