#pragma once
// The name parts of the main window's families of like controls, each list
// once, in the index order of its control array (which is the order of the
// record fields they show). A control's full name is built from its family's
// pattern, e.g. Pc<row><column>_CmbBox. Plain C++, no Qt.

#include <array>

namespace controlnames {

// Combination check boxes <item>ChkBox: index 6g + k is bit k of combination
// byte g (row IA1: L1..L6; IA2: OL, OR, F1, F2, B1, B2; IA3: C1..C5, VL).
inline constexpr std::array<const char *, 18> kCombinationItems{
    "L1", "L2", "L3", "L4", "L5", "L6", "OL", "OR", "F1", "F2", "B1", "B2", "C1", "C2", "C3", "C4", "C5", "VL"};

// Program-change selectors Pc<1..8><column>_CmbBox: CH, #NUM, MSB, LSB.
inline constexpr std::array<const char *, 4> kPcColumns{"Ch", "Num", "Msb", "Lsb"};
// Control-change selectors Cc<1..8><column>_CmbBox: CH, #NUM, VALUE.
inline constexpr std::array<const char *, 3> kCcColumns{"Ch", "Num", "Val"};
// XPDL selectors XpdlP<field>_CmbBox in preset record order: SEL, CH, #NUM, V.BEG, V.MAX, V.MIN.
inline constexpr std::array<const char *, 6> kXpdlFields{"Sel", "Ch", "Num", "Beg", "Max", "Min"};
// Preset tempo selectors BpmP<field>_CmbBox: SEL, BPM.
inline constexpr std::array<const char *, 2> kTempoFields{"Sel", "Bpm"};

// Global MIDI selectors Cc<target><column>_CmbBox, targets in record order.
inline constexpr std::array<const char *, 20> kGlobalTargets{
    "L1", "L2", "L3", "L4", "L5", "L6", "VL", "OL", "OR", "F1",
    "F2", "B1", "B2", "C1", "C2", "C3", "C4", "C5", "Xpdl", "MT"};
inline constexpr std::array<const char *, 4> kGlobalColumns{"Ch", "Num", "VOn", "VOff"};

// Utility selectors Util<setting>_CmbBox by utility record byte 0..18.
inline constexpr std::array<const char *, 19> kUtilitySettings{
    "OpMode",   "Clickless",    "HoldBankDown", "MutePosition", "MaxBankNum", "DupPcSend",    "TempoSyncWith",
    "TempoSyncTime", "XpdlRate", "Fs1",         "Fs2",          "IsoOutSource", "Lp8Return",  "Lp9Return",
    "Lp9SendSprit", "GlobalPreset", "LpOnMute", "BpmDisplay",   "Groupselect"};

} // namespace controlnames
