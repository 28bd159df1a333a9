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

struct SelectorList {
    std::string name; // the selector control's name
    ListKind kind;
};

// Every selector of the main window with its list kind (169 entries).
std::span<const SelectorList> selectorLists();

// The list kind of a selector by name; nullptr for an unknown name.
const ListKind *kindOf(std::string_view selectorName);

} // namespace valuelists
