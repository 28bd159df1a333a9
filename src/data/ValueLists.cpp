/*
 * Builds the row texts of every value list and hands out shared references to them. On its first
 * call, rows() fills one table holding all kinds, in enum order, by calling build for each kind.
 * Later calls only index that table, so a returned reference stays valid for the rest of the
 * program. build composes each list from decimal runs, two-digit padded numbers and fixed words.
 */
#include "data/ValueLists.h"

#include <array>
#include <cstdio>

namespace valuelists {
namespace {

using Rows = std::vector<std::string>;

// Appends the decimal texts first..last (both included), each followed by suffix.
void appendRun(Rows &r, int first, int last, const char *suffix = "")
{
    for (int n = first; n <= last; ++n)
        r.push_back(std::to_string(n) + suffix);
}

// A number in a two-digit field: below 10 with one leading "0".
std::string twoDigits(int n)
{
    char buf[8];
    // For example, 7 gives "07" and 40 gives "40".
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

Rows build(ListKind kind)
{
    Rows r;
    // Each case must yield exactly rowCount(kind) rows. For example, PresetTempo has 40..209,
    // which is 170 rows, plus "OFF", giving 171.
    switch (kind) {
    case ListKind::Source: return {"PST", "GLB"};
    case ListKind::NumberOff: appendRun(r, 0, 127); r.push_back("OFF"); return r;
    case ListKind::ProgramNumber: appendRun(r, 1, 128); r.push_back("OFF"); return r;
    case ListKind::Number: appendRun(r, 0, 127); return r;
    case ListKind::StartValue: appendRun(r, 0, 127); r.push_back("OFF"); r.push_back("PDL"); return r;
    case ListKind::Channel: appendRun(r, 1, 16); return r;
    case ListKind::InputChannel: appendRun(r, 1, 16); r.push_back("--"); return r;
    case ListKind::OutputMode: return {"OUT", "THRU"};
    case ListKind::PresetTempo: appendRun(r, 40, 209); r.push_back("OFF"); return r;
    case ListKind::SongTempo: appendRun(r, 40, 209); r.push_back("PST"); r.push_back("GLB"); return r;
    case ListKind::OperateMode:
        r = {"PRESET", "SONG"};
        for (int s = 1; s <= 40; ++s)
            r.push_back("SET " + twoDigits(s));
        return r;
    case ListKind::Clickless: return {"OFF", "BI CHANGE", "ALWAYS ON"};
    case ListKind::HoldBankDown: return {"MUTE", "BANK DOWN"};
    case ListKind::MutePosition: return {"VL.SEND", "OUT.L/R", "NO ASSIGN"};
    case ListKind::MaxBankNum: appendRun(r, 1, 72); return r;
    case ListKind::DupPcSend: return {"NO SEND", "SEND"};
    case ListKind::TempoSyncWith: return {"OFF", "MTC", "F1", "MTC+F1"};
    case ListKind::TempoSyncTime: return {"1 BAR", "2 BARS", "CONTINUE"};
    case ListKind::XpdlRate: appendRun(r, 1, 50, " ms"); return r;
    case ListKind::FuncSwitch: return {"LATCHED", "MOMENTARY", "REV LATCH"};
    case ListKind::IsoOutSource: return {"VL.SEND", "OUT.L", "OUT.R", "POST.VL"};
    case ListKind::LoopReturn: return {"MONO", "STEREO"};
    case ListKind::OffOn: return {"OFF", "ON"};
    case ListKind::GlobalPreset: return {"DISABLE", "ENABLE"};
    case ListKind::LpOnMute: return {"NO ASSIGN", "LOOP1", "LOOP2", "LOOP3", "LOOP4", "LOOP5", "LOOP6"};
    case ListKind::GroupSelect: return {"NO ASSIGN", "C1 TO C2", "C1 TO C3", "C1 TO C4", "C1 TO C5"};
    case ListKind::PresetCopy:
        // There are 72 banks of 5 presets each, which gives 360 rows; " GLOB PRST" makes 361, at
        // position 360.
        for (int bank = 1; bank <= 72; ++bank)
            for (int preset = 1; preset <= 5; ++preset)
                r.push_back(" BK" + twoDigits(bank) + " PRST" + std::to_string(preset));
        r.push_back(" GLOB PRST");
        return r;
    case ListKind::SongCopy:
        for (int s = 1; s <= 99; ++s)
            r.push_back(" SONG " + twoDigits(s));
        return r;
    case ListKind::SetCopy:
        for (int s = 1; s <= 40; ++s)
            r.push_back(" SET " + twoDigits(s));
        return r;
    }
    // This is reached only for a value outside the declared kinds, which yields an empty list.
    return r;
}

// This relies on SetCopy being the last kind and on the kinds being numbered from 0 without gaps.
constexpr int kKindCount = static_cast<int>(ListKind::SetCopy) + 1;

} // namespace

const std::vector<std::string> &rows(ListKind kind)
{
    // A function-local static is initialised once, even under concurrent first calls, so every
    // kind is built together on first use.
    static const auto all = [] {
        std::array<Rows, kKindCount> a;
        for (int k = 0; k < kKindCount; ++k)
            a[k] = build(static_cast<ListKind>(k));
        return a;
    }();
    // The kind must be a declared enumerator, because its number indexes the table directly.
    return all[static_cast<int>(kind)];
}

} // namespace valuelists
