#include "data/ValueLists.h"

#include <array>
#include <cstdio>
#include <unordered_map>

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
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

Rows build(ListKind kind)
{
    Rows r;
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
    return r;
}

constexpr int kKindCount = static_cast<int>(ListKind::SetCopy) + 1;

std::vector<SelectorList> buildTable()
{
    std::vector<SelectorList> t;
    t.reserve(169);
    auto add = [&](std::string name, ListKind kind) { t.push_back({std::move(name), kind}); };

    // PRESET SETTING page.
    add("BpmPSel_CmbBox", ListKind::Source);
    add("BpmPBpm_CmbBox", ListKind::PresetTempo);
    add("XpdlPSel_CmbBox", ListKind::Source);
    add("XpdlPCh_CmbBox", ListKind::Channel);
    add("XpdlPNum_CmbBox", ListKind::NumberOff);
    add("XpdlPBeg_CmbBox", ListKind::StartValue);
    add("XpdlPMax_CmbBox", ListKind::Number);
    add("XpdlPMin_CmbBox", ListKind::Number);
    for (int n = 1; n <= 8; ++n) {
        const std::string pc = "Pc" + std::to_string(n);
        add(pc + "Ch_CmbBox", ListKind::Channel);
        add(pc + "Num_CmbBox", ListKind::ProgramNumber);
        add(pc + "Msb_CmbBox", ListKind::NumberOff);
        add(pc + "Lsb_CmbBox", ListKind::NumberOff);
    }
    for (int n = 1; n <= 8; ++n) {
        const std::string cc = "Cc" + std::to_string(n);
        add(cc + "Ch_CmbBox", ListKind::Channel);
        add(cc + "Num_CmbBox", ListKind::NumberOff);
        add(cc + "Val_CmbBox", ListKind::Number);
    }
    add("PresetCopy_CmbBox", ListKind::PresetCopy);

    // GLOBAL SETTING page: the global MIDI assignments, target by target.
    for (const char *target : globalTargets) {
        const std::string cc = std::string("Cc") + target;
        // The XPDL row's last two columns are V.MAX / V.MIN: no "OFF".
        const ListKind value = std::string_view(target) == "Xpdl" ? ListKind::Number : ListKind::NumberOff;
        add(cc + "Ch_CmbBox", ListKind::Channel);
        add(cc + "Num_CmbBox", ListKind::NumberOff);
        add(cc + "VOn_CmbBox", value);
        add(cc + "VOff_CmbBox", value);
    }
    add("MidiInCh_CmbBox", ListKind::InputChannel);
    add("MidiOutThru_CmbBox", ListKind::OutputMode);

    // The utility settings, in utility record order.
    add("UtilOpMode_CmbBox", ListKind::OperateMode);
    add("UtilClickless_CmbBox", ListKind::Clickless);
    add("UtilHoldBankDown_CmbBox", ListKind::HoldBankDown);
    add("UtilMutePosition_CmbBox", ListKind::MutePosition);
    add("UtilMaxBankNum_CmbBox", ListKind::MaxBankNum);
    add("UtilDupPcSend_CmbBox", ListKind::DupPcSend);
    add("UtilTempoSyncWith_CmbBox", ListKind::TempoSyncWith);
    add("UtilTempoSyncTime_CmbBox", ListKind::TempoSyncTime);
    add("UtilXpdlRate_CmbBox", ListKind::XpdlRate);
    add("UtilFs1_CmbBox", ListKind::FuncSwitch);
    add("UtilFs2_CmbBox", ListKind::FuncSwitch);
    add("UtilIsoOutSource_CmbBox", ListKind::IsoOutSource);
    add("UtilLp8Return_CmbBox", ListKind::LoopReturn);
    add("UtilLp9Return_CmbBox", ListKind::LoopReturn);
    add("UtilLp9SendSprit_CmbBox", ListKind::OffOn);
    add("UtilGlobalPreset_CmbBox", ListKind::GlobalPreset);
    add("UtilLpOnMute_CmbBox", ListKind::LpOnMute);
    add("UtilBpmDisplay_CmbBox", ListKind::OffOn);
    add("UtilGroupselect_CmbBox", ListKind::GroupSelect);

    // SONG / SET page.
    add("BpmSBpm_CmbBox", ListKind::SongTempo);
    add("SongCopy_CmbBox", ListKind::SongCopy);
    add("SetCopy_CmbBox", ListKind::SetCopy);
    return t;
}

} // namespace

const std::vector<std::string> &rows(ListKind kind)
{
    static const auto all = [] {
        std::array<Rows, kKindCount> a;
        for (int k = 0; k < kKindCount; ++k)
            a[k] = build(static_cast<ListKind>(k));
        return a;
    }();
    return all[static_cast<int>(kind)];
}

std::span<const SelectorList> selectorLists()
{
    static const std::vector<SelectorList> table = buildTable();
    return table;
}

const ListKind *kindOf(std::string_view selectorName)
{
    static const auto index = [] {
        std::unordered_map<std::string_view, const ListKind *> m;
        for (const SelectorList &s : selectorLists())
            m.emplace(s.name, &s.kind);
        return m;
    }();
    const auto it = index.find(selectorName);
    return it == index.end() ? nullptr : it->second;
}

} // namespace valuelists
